/*
 * Turns a printer's page layout and name into one line of fields and back. Write has a helper make
 * text of each part of the layout, and Join encodes and joins the results. Read goes the opposite
 * way: Split cuts the text into a table of decoded values, and LayoutOf parses them with the
 * helpers' counterparts and checks the layout they make. Each parser answers bad input with an
 * empty optional, so the printer is touched only once the whole text has been accepted.
 */
#include "print/pagesetuptext.h"

#include "numbers/numbertext.h"

#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QHash>
#include <QUrl>
#include <array>
#include <optional>

namespace PageSetupText {

namespace {

struct UnitName {
    QPageLayout::Unit unit;
    const char* name;
};

constexpr std::array<UnitName, 6> kUnits{{{QPageLayout::Millimeter, "mm"},
                                          {QPageLayout::Point, "pt"},
                                          {QPageLayout::Inch, "in"},
                                          {QPageLayout::Pica, "pica"},
                                          {QPageLayout::Didot, "didot"},
                                          {QPageLayout::Cicero, "cicero"}}};
// Units count from 0 and Cicero, 5, is the last, so the table needs 5 + 1 entries.
static_assert(kUnits.size() == QPageLayout::Cicero + 1, "every unit of a page layout has a name");

// These words are part of the stored text: changing one makes page setups already saved in
// documents unreadable.
const QString kSize = QStringLiteral("size");
const QString kOrientation = QStringLiteral("orientation");
const QString kUnit = QStringLiteral("units");
const QString kMargins = QStringLiteral("margins");
const QString kPrinter = QStringLiteral("printer");
const QString kPortrait = QStringLiteral("portrait");
const QString kLandscape = QStringLiteral("landscape");

// Pages of a standard size go by their name; others by their size in points.
QString SizeText(const QPageSize& size)
{
    // key() is the same in every language, while name() is translated.
    if (size.id() != QPageSize::Custom)
        return size.key();
    const QSize points = size.sizePoints();
    return QStringLiteral("%1x%2").arg(points.width()).arg(points.height());
}

std::optional<QPageSize> SizeOf(const QString& text)
{
    // Neither number may start with 0, and six digits at most keep toInt from overflowing.
    // ExactMatch picks a standard page only for its exact size in points, so "600x850" stays 600
    // by 850.
    static const QRegularExpression points(QStringLiteral("^([1-9][0-9]{0,5})x([1-9][0-9]{0,5})$"));
    if (const QRegularExpressionMatch match = points.match(text); match.hasMatch())
        return QPageSize(QSize(match.captured(1).toInt(), match.captured(2).toInt()), QString(),
                         QPageSize::ExactMatch);
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto standard = static_cast<QPageSize::PageSizeId>(id);
        // The custom id is passed over because its key alone gives no dimensions.
        if (standard != QPageSize::Custom && QPageSize::key(standard) == text)
            return QPageSize(standard);
    }
    return std::nullopt;
}

QString UnitText(QPageLayout::Unit unit)
{
    for (const UnitName& entry : kUnits)
        if (entry.unit == unit)
            return QLatin1String(entry.name);
    return {};
}

std::optional<QPageLayout::Unit> UnitOf(const QString& text)
{
    for (const UnitName& entry : kUnits)
        if (text == QLatin1String(entry.name))
            return entry.unit;
    return std::nullopt;
}

QString MarginsText(const QMarginsF& margins)
{
    return QStringList{NumberText::Write(margins.left()), NumberText::Write(margins.top()),
                       NumberText::Write(margins.right()), NumberText::Write(margins.bottom())}
        .join(u',');
}

std::optional<QMarginsF> MarginsOf(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    std::array<double, 4> values{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].toDouble(&ok);
        if (!ok || !(values[i] >= 0.0))
            return std::nullopt;
    }
    return QMarginsF(values[0], values[1], values[2], values[3]);
}

using Fields = QHash<QString, QString>;

// Fields are "name=value" joined by "&", each value percent-encoded, so that the
// text stays on one line whatever a printer is called.
QString Join(const QList<std::pair<QString, QString>>& fields)
{
    QStringList parts;
    // Encoding also keeps the separators unambiguous: a printer called "Front&Back" becomes
    // "printer=Front%26Back", which Split does not cut in two.
    for (const auto& [name, value] : fields)
        parts << name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return parts.join(u'&');
}

std::optional<Fields> Split(const QString& text)
{
    Fields fields;
    for (const QString& part : text.split(u'&')) {
        const qsizetype equals = part.indexOf(u'=');
        // A repeated name is refused rather than letting one value win. An empty text splits into
        // one part without "=", so it fails here too.
        if (equals < 0 || fields.contains(part.left(equals)))
            return std::nullopt;
        fields.insert(part.left(equals), QUrl::fromPercentEncoding(part.mid(equals + 1).toLatin1()));
    }
    return fields;
}

std::optional<QPageLayout> LayoutOf(const Fields& fields)
{
    const auto size = SizeOf(fields.value(kSize));
    const auto unit = UnitOf(fields.value(kUnit));
    const auto margins = MarginsOf(fields.value(kMargins));
    const QString orientation = fields.value(kOrientation);
    // A missing field comes back from the table as an empty string, which none of these checks
    // accepts.
    if (!size || !unit || !margins || (orientation != kPortrait && orientation != kLandscape))
        return std::nullopt;
    const QPageLayout layout(*size, orientation == kPortrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                             *margins, *unit);
    // Margins that leave no room on the page would leave nothing to print on.
    if (!layout.isValid() || layout.margins() != *margins || layout.paintRectPoints().isEmpty())
        return std::nullopt;
    return layout;
}

}

QString Write(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    return Join({{kSize, SizeText(layout.pageSize())},
                 {kOrientation, layout.orientation() == QPageLayout::Portrait ? kPortrait : kLandscape},
                 {kUnit, UnitText(layout.units())},
                 {kMargins, MarginsText(layout.margins())},
                 {kPrinter, printer.printerName()}});
}

bool Read(const QString& text, QPrinter& printer)
{
    const auto fields = Split(text);
    const auto layout = fields ? LayoutOf(*fields) : std::nullopt;
    if (!layout || !fields->contains(kPrinter))
        return false;
    const QString printerName = fields->value(kPrinter);
    // The printer field must be present but may be empty, which keeps the current printer. The
    // layout is set last, so that it prevails over page settings that a change of printer brings.
    if (!printerName.isEmpty())
        printer.setPrinterName(printerName);
    return printer.setPageLayout(*layout);
}

}
