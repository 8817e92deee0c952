// A document file is outside input. Reading arbitrary bytes must not crash nor take
// long, must leave a document it refuses as it was, and must read the gliders exactly
// as the element lookups taken literally read them.
#include "model/dialogs.h"
#include "model/documentfile.h"
#include "model/documenttags.h"
#include "model/documenttext.h"
#include "model/globe.h"
#include "support/literalreader.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Answers every question the same way; the answer is chosen per input, so that the
// fuzzer reaches each path of the version check.
class FixedAnswers final : public Dialogs {
public:
    Answer answer = Answer::Cancel;

    Answer Ask(const QString&, Buttons buttons, Icon) override
    {
        return buttons == Buttons::Ok ? Answer::Ok : answer;
    }
    QString ChooseOpenFile(const QStringList&) override { return {}; }
    QString ChooseSaveFile(const QStringList&, const QString&) override { return {}; }
};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Reading literally takes time of the order of the gliders times the moments times
// the text's length: beyond this length a damaged text could take minutes.
constexpr qsizetype kLongestLiteralText = 4096;

void ReadsAsTheLiteralDefinition(const QByteArray& bytes)
{
    File::Importing = false;
    // A text beyond its budget is refused, where reading it literally would exhaust
    // memory.
    if (!File::ReadAllGlidersOfFile(bytes) || bytes.size() > kLongestLiteralText)
        return;
    const auto literal = LiteralReader::ReadGliders(DocumentFile::Decode(bytes));
    Require(literal.size() == Globe::GList.size());
    for (std::size_t i = 0; i < literal.size(); ++i)
        Require(literal[i]->writeString() == Globe::GList[i]->writeString());
}

bool HoldsTagTextLiterally(const QString& text)
{
    for (int i = 0; i < DocumentTags::Count; ++i) {
        const QLatin1StringView opening = DocumentTags::OpeningText(static_cast<Tag>(i));
        const QLatin1StringView closing = DocumentTags::ClosingText(static_cast<Tag>(i));
        if (text.contains(opening, Qt::CaseInsensitive) || text.contains(closing, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FixedAnswers dialogs;
    InstallDialogs(&dialogs);
    // The input's length picks the answer and whether it is an import, so that the
    // seed documents stay whole.
    constexpr Dialogs::Answer kAnswers[] = {Dialogs::Answer::Yes, Dialogs::Answer::No,
                                            Dialogs::Answer::Cancel};
    dialogs.answer = kAnswers[size % 3];
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = DocumentFile::Decode(bytes);

    Globe::GList.clear();
    Globe::AddGlider();
    Globe::PsSettings = QStringLiteral("in force");
    const QString before = File::WriteDocument();
    File::Importing = size / 3 % 2 == 1;
    if (!File::ReadDocumentFile(bytes))
        Require(File::WriteDocument() == before);
    Require(!File::Importing);

    ReadsAsTheLiteralDefinition(bytes);
    Require(DocumentText::HoldsTagText(text) == HoldsTagTextLiterally(text));
    return 0;
}
