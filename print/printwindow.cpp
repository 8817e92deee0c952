#include "print/printwindow.h"

#include "controls/celltextdelegate.h"
#include "controls/command.h"
#include "controls/decimalpointdelegate.h"
#include "controls/fixedlayout.h"
#include "menus/menubar1.h"
#include "model/documentnotifier.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 590;
constexpr int kHeight = 740;
// Text sizes of the sheet, in points of the page: the page prints one window point
// to one page unit, so a size given in pixels is the size on paper.
constexpr int kTitleSize = 16;
constexpr int kSmallSize = 10;
constexpr int kRowHeight = 14;

enum Look { Plain = 0, Bold = 1, Underlined = 2 };

QFont FontOf(const QFont& base, int look, int pixelSize)
{
    QFont font = base;
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setBold(look & Bold);
    font.setUnderline(look & Underlined);
    return font;
}

// Every text of the sheet is plain text: a glider's name or comments are shown as
// typed, never read as markup.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment,
                  int look = Plain, int pixelSize = 0)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    label->setFont(FontOf(label->font(), look, pixelSize));
    return label;
}

QLabel* Caption(QWidget* parent, const QString& text, const QRect& geometry)
{
    return MakeLabel(parent, text, geometry, Qt::AlignRight | Qt::AlignVCenter);
}

QLabel* Heading(QWidget* parent, const QString& text, const QRect& geometry)
{
    return MakeLabel(parent, text, geometry, Qt::AlignLeft | Qt::AlignVCenter, Underlined);
}

QLabel* Value(QWidget* parent, const QRect& geometry, const QString& text = QStringLiteral("Untitled"))
{
    return MakeLabel(parent, text, geometry, Qt::AlignLeft | Qt::AlignVCenter, Bold);
}

QTableWidget* MakeList(QWidget* parent, const QRect& geometry, int columns)
{
    auto* list = new QTableWidget(0, columns, parent);
    list->setGeometry(geometry);
    list->setFont(FontOf(list->font(), Plain, kSmallSize));
    // The heading row takes the list's size only when told.
    list->horizontalHeader()->setFont(list->font());
    list->verticalHeader()->hide();
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A list shows whole rows only, its last saying how many are left off: the
    // sheet is one page, where a scroll bar scrolls nothing.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setSectionsClickable(false);
    list->horizontalHeader()->setStretchLastSection(true);
    return list;
}

// The name shortened at its end so that it fits `room` with the suffix after it;
// the whole text shortened at its end when even the suffix does not fit.
QString Shortened(const QString& name, const QString& suffix, const QFontMetrics& metrics, int room)
{
    if (metrics.horizontalAdvance(name + suffix) <= room)
        return name + suffix;
    for (int nameRoom = room - metrics.horizontalAdvance(suffix); nameRoom > 0; --nameRoom) {
        const QString shortName = metrics.elidedText(name, Qt::ElideRight, nameRoom);
        if (shortName.isEmpty())
            break;
        if (metrics.horizontalAdvance(shortName + suffix) <= room)
            return shortName + suffix;
    }
    return metrics.elidedText(name + suffix, Qt::ElideRight, room);
}

QPointer<class PrintWindow> instance;

}

PrintWindow::PrintWindow()
    : m_page(new QWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A sheet has no close box: the preview closes through its own button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" "));
    // The menus reach the document while the preview is in front, as from every
    // window that leaves the others usable; the page below them is what prints.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(new MenuBar1(this));
    layout->addWidget(m_page);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_page->setFixedSize(kWidth, kHeight);
    // Every text has its size and family on the page, whatever the desktop's text has.
    m_page->setFont(FixedLayout::DefaultTextFont(m_page->font()));
    BuildHeading();
    BuildParameters();
    BuildCondition();
    BuildLists();
    BuildComments();
    Listbox1_Open();
    layout->activate();
    connect(&TheDocumentNotifier(), &DocumentNotifier::Changed, this, [this] { Event_DocumentChanged(); });
}

QWidget* PrintWindow::Page() const
{
    return m_page;
}

void PrintWindow::BuildHeading()
{
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    StaticText6 = MakeLabel(m_page, QStringLiteral("Weight and Balance for"), {37, 20, 502, 20}, centred);
    NameField = MakeLabel(m_page, QStringLiteral("Untitled"), {90, 39, 397, 20}, centred, Bold, kTitleSize);
    datetext = MakeLabel(m_page, QStringLiteral("the date"), {156, 59, 264, 18}, centred);
    CloseButton1 = new QPushButton(QStringLiteral("Close"), m_page);
    // Right of the heading's label, which a long name fills to its end: over it,
    // the button would cover the contest number in the preview.
    CloseButton1->setGeometry(NameField->geometry().right() + 4, 27, 80, 20);
    CloseButton1->setDefault(true);
    CloseButton1->hide();
    Command::Bind(CloseButton1, [this] { CloseButton1_Action(); });
}

// The values are wider than their design boxes, up to the next column, so that
// long numbers show whole.
void PrintWindow::BuildParameters()
{
    StaticText12 = Heading(m_page, QStringLiteral("Aircraft Parameters:"), {86, 95, 132, 20});
    StaticText5 = Caption(m_page, QStringLiteral("Wing Area"), {41, 125, 115, 18});
    WingAreaField = Value(m_page, {168, 126, 105, 18});
    StaticText4 = Caption(m_page, QStringLiteral("Max Gross Wt."), {41, 143, 115, 18});
    MaxGrossField = Value(m_page, {168, 144, 105, 18});
    StaticText2 = Caption(m_page, QStringLiteral("Forward CG limit"), {41, 161, 115, 18});
    CGFfield = Value(m_page, {168, 162, 105, 18});
    StaticText3 = Caption(m_page, QStringLiteral("Aft CG limit"), {41, 180, 115, 18});
    CGAfield = Value(m_page, {168, 180, 105, 18});
    StaticText15 = Caption(m_page, QStringLiteral("Main Wheel Arm"), {41, 198, 115, 18});
    MainArm = Value(m_page, {168, 198, 105, 18});
    StaticText16 = Caption(m_page, QStringLiteral("Tail Wheel Arm"), {41, 216, 115, 18});
    TailArm = Value(m_page, {168, 216, 105, 18});
    StaticText17 = Caption(m_page, QStringLiteral("Nose Wheel Arm"), {41, 235, 115, 18});
    NoseArm = Value(m_page, {168, 235, 105, 18});
}

void PrintWindow::BuildCondition()
{
    StaticText13 = Heading(m_page, QStringLiteral("As Flown Condition:"), {320, 96, 132, 20});
    StaticText9 = Caption(m_page, QStringLiteral("Wing Loading"), {278, 126, 126, 18});
    WingLoadText = Value(m_page, {412, 126, 158, 18});
    StaticText8 = Caption(m_page, QStringLiteral("All Up Weight"), {278, 144, 126, 18});
    WeightText = Value(m_page, {412, 144, 158, 18});
    StaticText10 = Caption(m_page, QStringLiteral("Center of Gravity"), {278, 162, 126, 18});
    CGText = Value(m_page, {412, 162, 158, 18});
    StaticText11 = Caption(m_page, QStringLiteral("CG Percent Aft"), {278, 180, 126, 18});
    CGPercentText = Value(m_page, {412, 180, 158, 18});
    StaticText18 = Caption(m_page, QStringLiteral("Main Wheel Weight"), {278, 198, 126, 18});
    Main = Value(m_page, {412, 198, 158, 18}, QString());
    StaticText19 = Caption(m_page, QStringLiteral("Tail Wheel Weight"), {278, 216, 126, 18});
    Tail = Value(m_page, {412, 216, 158, 18}, QString());
    StaticText20 = Caption(m_page, QStringLiteral("Nose Wheel Weight"), {278, 235, 126, 18});
    Nose = Value(m_page, {412, 235, 158, 18}, QString());
}

void PrintWindow::BuildLists()
{
    StaticText14 = Heading(m_page, QStringLiteral("Moments:"), {45, 262, 132, 20});
    Listbox1 = MakeList(m_page, {45, 294, 486, 186}, 5);
    Listbox1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The style's minimum row is higher than the sheet's rows.
    Listbox1->verticalHeader()->setMinimumSectionSize(kRowHeight);
    Listbox1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    Listbox1->setShowGrid(true);
    Listbox1->setColumnHidden(0, true);
    // Until the sheet is filled its heading row is empty, not Qt's column numbers.
    Listbox1->setHorizontalHeaderLabels(QStringList(Listbox1->columnCount(), QString()));
    AlertBox = MakeList(m_page, {45, 492, 486, 97}, 1);
    AlertBox->setHorizontalHeaderLabels({QStringLiteral("Alerts")});
    AlertBox->setShowGrid(false);
    // Rows as high as their text needs, where the style's default would show three.
    AlertBox->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    AlertBox->verticalHeader()->setDefaultSectionSize(AlertBox->fontMetrics().height() + 4);
}

void PrintWindow::BuildComments()
{
    StaticText1 = Heading(m_page, QStringLiteral("Comments"), {45, 597, 100, 20});
    // Broken into the lines that fit it whole when it is filled.
    StaticText21 = MakeLabel(m_page, QStringLiteral("Untitled"), {45, 617, 486, 45}, Qt::AlignLeft | Qt::AlignTop,
                             Plain, kSmallSize);
    TextArea1 = new QPlainTextEdit(m_page);
    TextArea1->setGeometry(41, 678, 498, 50);
    TextArea1->setFont(FontOf(TextArea1->font(), Plain, kSmallSize));
    TextArea1->setFrameShape(QFrame::NoFrame);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without the document's own margin the disclaimer fits its box whole.
    TextArea1->document()->setDocumentMargin(0);
    QPalette palette = TextArea1->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    TextArea1->setPalette(palette);
}

void PrintWindow::Listbox1_Open()
{
    Listbox1->setItemDelegateForColumn(1, new CellTextDelegate(Qt::AlignRight, Listbox1));
    SetDecimalColumn(2, -16);
    SetDecimalColumn(3, -16);
}

// Each filling sets the columns' offsets again; one that stands as it is keeps its
// delegate, so that the list is not drawn again for nothing.
void PrintWindow::SetDecimalColumn(int column, int offset)
{
    QAbstractItemDelegate* previous = Listbox1->itemDelegateForColumn(column);
    if (const auto* decimal = qobject_cast<DecimalPointDelegate*>(previous); decimal && decimal->Offset() == offset)
        return;
    Listbox1->setItemDelegateForColumn(column, new DecimalPointDelegate(offset, Listbox1));
    delete previous;
}

// A centred text too wide for its label would be cut at both ends. It is shown
// whole at a smaller size, down to the lists' size, and beyond that the name is
// shortened at its end: " - " and the contest number stay whole, since they tell
// one glider of a type from another.
void PrintWindow::ShowName(const QString& name, const QString& contest)
{
    const QString suffix = QStringLiteral(" - ") + contest;
    const int room = NameField->contentsRect().width();
    QFont font = NameField->font();
    for (int size = kTitleSize; size >= kSmallSize; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(name + suffix) <= room)
            break;
    }
    NameField->setFont(font);
    NameField->setText(Shortened(name, suffix, QFontMetrics(font), room));
}

void PrintWindow::Event_DocumentChanged()
{
    if (isVisible())
        Event_Activate();
}

void PrintWindow::CloseButton1_Action()
{
    CloseButton1->hide();
    close();
}

bool PrintWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(event);
}

void PrintWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    instance.clear();
}

// The Close button is the default button: Return closes the preview.
void PrintWindow::keyPressEvent(QKeyEvent* event)
{
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (returnKey && CloseButton1->isVisible())
        CloseButton1->click();
    else
        QWidget::keyPressEvent(event);
}

class PrintWindow* PrintWindow()
{
    if (!instance) {
        instance = new class PrintWindow();
        instance->show();
    }
    return instance;
}
