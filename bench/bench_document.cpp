// Times writing, reading and the unsaved-changes check of the document text against
// Qt's XML stream writer and reader handling the same content, in the same run, and
// prints the ratios; times reading crafted damaged documents against reading a sound
// one. Exits with 1 when any figure is missed.
#include "clubdocument.h"
#include "crafteddocuments.h"
#include "xmldocument.h"

#include "model/documentcommands.h"
#include "model/documentfile.h"
#include "model/documenttext.h"
#include "model/globe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <tuple>
#include <cstdio>

namespace {

template <typename Work>
double MillisecondsOf(Work& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// The best of several rounds of each work in milliseconds: the least disturbed by the
// machine. The works take turns, so that whatever else a shared machine does slows
// them alike, and three seconds of rounds outlast most of it.
template <typename... Work>
std::array<double, sizeof...(Work)> Milliseconds(Work... work)
{
    std::array<double, sizeof...(Work)> best;
    best.fill(1e300);
    QElapsedTimer total;
    total.start();
    for (int round = 0; round < 5 || (round < 400 && total.elapsed() < 3000); ++round) {
        std::size_t index = 0;
        ((best[index] = std::min(best[index], MillisecondsOf(work)), ++index), ...);
    }
    return best;
}

struct Figures {
    double write, xmlWrite, read, xmlRead, check;
    QByteArray bytes;
};

Figures Measure(int gliders, int moments)
{
    ClubDocument::Make(gliders, moments);
    const XmlDocument::Gliders original = Globe::GList;
    Figures figures{};
    QByteArray xml;
    std::tie(figures.write, figures.xmlWrite) = std::tuple_cat(Milliseconds(
        [&] { figures.bytes = File::WriteDocumentUtf8(); },
        [&] { xml = XmlDocument::Write(original, Globe::PsSettings); }));
    File::LastSaved = figures.bytes;
    // Each read leaves the document as it was written, so the check finds nothing to save.
    std::tie(figures.read, figures.xmlRead, figures.check) = std::tuple_cat(Milliseconds(
        [&] { File::ReadDocumentFile(figures.bytes); },
        [&] {
            QString pageSetup;
            Globe::GList = XmlDocument::Read(xml, pageSetup);
        },
        [] {
            if (File::NeedToSave())
                std::abort();
        }));
    if (File::WriteDocumentUtf8() != figures.bytes)
        std::abort();
    return figures;
}

double Megabytes(qsizetype bytes)
{
    return bytes / 1e6;
}

bool MeetsSoundFigures(const Figures& f)
{
    return f.xmlWrite >= 10 * f.write && f.xmlRead >= 10 * f.read && f.check < f.xmlRead / 20;
}

// Writes the documents measured into the folder, for measuring the program on them.
void Save(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

}

// With a folder as its argument, also saves every document it measures there.
int main(int argc, char** argv)
{
    const QString saveFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTextStream out(stdout);
    out << "gliders x moments      MB    write ms  xml write ms  xml/ours     read ms  xml read ms"
           "  xml/ours    check ms  check/xml read\n";
    bool met = true;
    QByteArray sound;  // the 1000 x 20 document, whose reading the crafted ones are held to
    for (const auto& [gliders, moments] :
         {std::pair{10, 10}, {100, 20}, {1000, 20}, {10000, 20}}) {
        const Figures f = Measure(gliders, moments);
        out << QStringLiteral("%1 x %2").arg(gliders, 5).arg(moments, -2)
            << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                   .arg(Megabytes(f.bytes.size()), 14, 'f', 2)
                   .arg(f.write, 11, 'f', 3).arg(f.xmlWrite, 13, 'f', 3)
                   .arg(f.xmlWrite / f.write, 9, 'f', 1).arg(f.read, 11, 'f', 3)
                   .arg(f.xmlRead, 12, 'f', 3).arg(f.xmlRead / f.read, 9, 'f', 1)
                   .arg(f.check, 11, 'f', 3).arg(f.check / f.xmlRead, 15, 'f', 3);
        if (gliders >= 1000)
            met = MeetsSoundFigures(f) && met;
        if (gliders == 1000)
            sound = f.bytes;
        if (!saveFolder.isEmpty() && gliders == 10000)
            Save(saveFolder, QStringLiteral("gliders-10000x20.wtr"), File::WriteDocumentUtf8());
    }
    out << "\ncrafted document                           MB     read ms   ms per MB  per MB/sound per MB\n";
    int index = 0;
    for (const CraftedDocuments::Document& crafted : CraftedDocuments::All()) {
        const auto [read, soundRead] = Milliseconds([&] { File::ReadDocumentFile(crafted.bytes); },
                                                     [&] { File::ReadDocumentFile(sound); });
        const double perMegabyte = read / Megabytes(crafted.bytes.size());
        const double soundReadPerMegabyte = soundRead / Megabytes(sound.size());
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(crafted.name, -38).arg(Megabytes(crafted.bytes.size()), 6, 'f', 2)
                   .arg(read, 11, 'f', 3).arg(perMegabyte, 11, 'f', 3)
                   .arg(perMegabyte / soundReadPerMegabyte, 20, 'f', 2);
        met = perMegabyte <= 3 * soundReadPerMegabyte && met;
        if (!saveFolder.isEmpty())
            Save(saveFolder, QStringLiteral("crafted-%1.wtr").arg(++index), crafted.bytes);
    }
    out << "\n1000 x 20 and 10000 x 20: write and read at least 10 times faster than XML, check "
           "under 1/20 of the XML read;\ncrafted documents: read per MB at most 3 times a sound "
           "document's (1000 x 20): "
        << (met ? "met" : "NOT MET") << '\n';
    return met ? 0 : 1;
}
