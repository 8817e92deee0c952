/*
 * Builds the graph window, keeps its controls in place as it is resized, and keeps the two axis
 * pop-ups in step with the current glider. Activation, a change to the document, and the pointer
 * or the Tab key reaching a pop-up all lead to RebuildPopups, which relists both axes, remembers
 * the moments those rows stand for and then plots once. The m_rebuilding flag covers that whole
 * run, so nested calls return and an axis without a range stays silent. Resizing works from the
 * geometry each control had when it was made, held in m_anchored.
 */
#include "windows/graphs/graphwindow.h"

#include "controls/command.h"
#include "controls/fixedlayout.h"
#include "controls/graph.h"
#include "model/globe.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <tuple>

namespace {

// The design size. The rectangles in the Create methods are laid out for it and resizeEvent
// measures growth from it, so the two must change together: the chart ends at 284 + 619 = 903, 20
// short of the right edge.
constexpr int kWidth = 923;
constexpr int kHeight = 602;
// At this width dx is 728 - 923 = -195, which leaves the chart 619 - 195 = 424 wide.
constexpr int kMinimumWidth = 728;

const QStringList kInstructions{
    QStringLiteral("1) Select Y (vertical) axis below."),
    QStringLiteral("2) Select X (Horizontal) axis below"),
    QStringLiteral("3) Print graphs directly from this screen"),
    QString(),
    QStringLiteral("Suggested Interesting Graphs:"),
    QString(),
    QStringLiteral("   CG VS Forward Ballast"),
    QStringLiteral("   CG VS Wing tank"),
    QStringLiteral("   Wing Tank VS Tail Tank"),
    QStringLiteral("   Pilot VS Forward Ballast"),
    QString(),
    QStringLiteral("Note:"),
    QString(),
    QStringLiteral("For Moment VS Moment graphs, the CG will be held as a constant.  To adjust CG, use Solver or "
                   "vary mass in main edit window.  Red dot indicates current values (shown below)"),
    QString(),
};

}

GraphWindow::GraphWindow()
    : ToolWindow(QStringLiteral("Graph"), {kWidth, kHeight})
{
    SetResizable({kMinimumWidth, kHeight});
    CreateInstructions();
    CreateAxisChoice();
    CreateCurrentValues();
    CreateChart();
    CreateButtons();
    // Comes last, since it links pop-ups and buttons that the calls above must have created.
    SetTabOrder();
}

void GraphWindow::CreateChart()
{
    Graph1 = FixedLayout::Place<Graph>(Content(), {284, 14, 619, 536});
    Keep(Graph1, Anchor::AllSides);
    Graph1->TitleMargin = 40;
    Graph1->XAxisMargin = 50;
    Graph1->YAxisMargin = 80;
    Graph1->GraphTitle = QStringLiteral("Graph Title");
    Graph1->XTitle = QStringLiteral("X Axis");
    Graph1->YTitle = QStringLiteral("Y Axis");
    Graph1->FrameColor = QColor::fromRgb(0x000000);
    Graph1->BackgroundColor = QColor::fromRgb(0xFFFFFF);
    Graph1->GridColor = QColor::fromRgb(0xC5C5C5);
    Graph1->SubColor = QColor::fromRgb(0xE4E4E4);
    Graph1->IncludeSubdivisions = true;
    Graph1->Subdivisions = 10;
    Graph1->setFocusPolicy(Qt::NoFocus);
}

void GraphWindow::CreateInstructions()
{
    // The box and the text area are siblings, both placed in the content's coordinates. The text
    // area is made second so that it lies on top of the box.
    GroupBox1 = new QGroupBox(QStringLiteral("Instructions:"), Content());
    GroupBox1->setGeometry(20, 35, 242, 365);
    Keep(GroupBox1, Anchor::TopLeft);
    TextArea1 = FixedLayout::Place<QPlainTextEdit>(Content(), {32, 68, 221, 324});
    Keep(TextArea1, Anchor::TopLeft);
    TextArea1->setPlainText(kInstructions.join(u'\n'));
    TextArea1->setEnabled(false);
    TextArea1->setFrameShape(QFrame::NoFrame);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->document()->setDocumentMargin(0);
    // Read, not edited: black on the window's grey, though the field is disabled.
    QPalette palette = TextArea1->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, QColor::fromRgb(0x000000));
        palette.setColor(group, QPalette::Base, QColor::fromRgb(0xEDEDED));
    }
    TextArea1->setPalette(palette);
}

void GraphWindow::CreateAxisChoice()
{
    StaticText4 = Label(QStringLiteral("Y Axis:"), {20, 424, 58, 20}, Qt::AlignRight, Anchor::TopLeft);
    PopupY = FixedLayout::Place<QComboBox>(Content(), {82, 424, 180, 20});
    Keep(PopupY, Anchor::TopLeft);
    StaticText3 = Label(QStringLiteral("X Axis:"), {20, 456, 58, 20}, Qt::AlignRight, Anchor::TopLeft);
    PopupX = FixedLayout::Place<QComboBox>(Content(), {82, 457, 180, 19});
    Keep(PopupX, Anchor::TopLeft);
    for (QComboBox* popup : {PopupX, PopupY}) {
        popup->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Without the filter the window would not see the pop-ups' Enter and FocusIn events, and
        // their lists would not be refreshed before they are opened.
        popup->installEventFilter(this);
    }
    // The signal also fires when code sets the index, as NoRange does with -1, and not just on the
    // user's choice.
    connect(PopupX, &QComboBox::currentIndexChanged, this, [this] { PopupX_Change(); });
    connect(PopupY, &QComboBox::currentIndexChanged, this, [this] { PopupY_Change(); });
}

void GraphWindow::CreateCurrentValues()
{
    GroupBox2 = new QGroupBox(QStringLiteral("Current Values (red dot)"), Content());
    GroupBox2->setGeometry(20, 504, 242, 72);
    Keep(GroupBox2, Anchor::BottomLeft);
    StaticText1 = Label(QStringLiteral("Vertical Axis:"), {37, 524, 100, 20}, Qt::AlignRight, Anchor::BottomLeft);
    YValue = Label(QStringLiteral("Untitled"), {136, 524, 62, 20}, Qt::AlignRight, Anchor::BottomLeft);
    YUnitsText = Label(QStringLiteral("Y Units"), {203, 524, 59, 20}, Qt::AlignLeft, Anchor::BottomLeft);
    StaticText2 = Label(QStringLiteral("Horizontal Axis:"), {29, 545, 107, 20}, Qt::AlignRight, Anchor::BottomLeft);
    XValue = Label(QStringLiteral("Untitled"), {136, 547, 62, 18}, Qt::AlignRight, Anchor::BottomLeft);
    XUnitsText = Label(QStringLiteral("X Units"), {204, 547, 58, 18}, Qt::AlignLeft, Anchor::BottomLeft);
}

void GraphWindow::CreateButtons()
{
    PrintButton = PushButton(QStringLiteral("Print Graph"), {704, 562, 95, 20});
    Keep(PrintButton, Anchor::BottomRight);
    PushButton2 = PushButton(QStringLiteral("Close"), {823, 562, 80, 20});
    Keep(PushButton2, Anchor::BottomRight);
    PushButton2->setDefault(true);
    Command::Bind(PrintButton, [this] { PrintButton_Action(); });
    Command::Bind(PushButton2, [this] { PushButton2_Action(); });
}

void GraphWindow::SetTabOrder()
{
    // Each call places its second control right after its first, so the calls must run in chain
    // order: X axis, Y axis, Close, Print.
    setTabOrder(PopupX, PopupY);
    setTabOrder(PopupY, PushButton2);
    setTabOrder(PushButton2, PrintButton);
}

QLabel* GraphWindow::Label(const QString& text, const QRect& geometry, Qt::Alignment alignment, Anchor anchor)
{
    QLabel* label = FixedLayout::Label(Content(), text, geometry, alignment);
    Keep(label, anchor);
    return label;
}

// Records the control's geometry as its design place, so it must be called after the control is
// positioned and before any resize.
void GraphWindow::Keep(QWidget* control, Anchor anchor)
{
    m_anchored.append({control, control->geometry(), anchor});
}

void GraphWindow::resizeEvent(QResizeEvent* event)
{
    // The layout has sized the content before the window hears of its new size.
    const int dx = Content()->width() - kWidth;
    // Both differences are taken from the design size, not the previous size, so repeated resizing
    // adds up no drift. With content of 1023 by 652, dx is 100 and dy is 50: the Print button
    // moves from (704, 562) to (804, 612) and the chart grows from 619 by 536 to 719 by 586.
    const int dy = Content()->height() - kHeight;
    for (const Anchored& item : m_anchored) {
        switch (item.anchor) {
        case Anchor::TopLeft:
            break;
        case Anchor::BottomLeft:
            item.control->setGeometry(item.design.translated(0, dy));
            break;
        case Anchor::BottomRight:
            item.control->setGeometry(item.design.translated(dx, dy));
            break;
        case Anchor::AllSides:
            item.control->setGeometry(item.design.adjusted(0, 0, dx, dy));
            break;
        }
    }
    ToolWindow::resizeEvent(event);
}

void GraphWindow::Event_Open()
{
    PlaceBesideMainWindow();
}

void GraphWindow::Event_Activate()
{
    RebuildPopups();
}

// An axis left without a choice shows no current value: the one it showed was of
// the document as it stood, perhaps of another glider in other units.
void GraphWindow::Event_DocumentChanged(DocumentChanges, const QObject*)
{
    RebuildPopups();
    // Runs after the rebuild because its plot may itself drop a choice, when NoRange sets the
    // pop-up to -1; that axis is then blanked here too.
    for (const auto& [popup, value, unit] :
         {std::tuple{PopupX, XValue, XUnitsText}, std::tuple{PopupY, YValue, YUnitsText}}) {
        if (popup->currentIndex() != -1)
            continue;
        value->clear();
        unit->clear();
    }
}

void GraphWindow::PopupX_MouseEnter()
{
    RebuildPopups();
}

void GraphWindow::PopupY_MouseEnter()
{
    RebuildPopups();
}

// Either list depends on the other's choice and on the glider's moments, so both are
// rebuilt, quietly, before a single plot: a plot between the two would read a choice
// naming a moment the glider may no longer have.
void GraphWindow::RebuildPopups()
{
    // Plotting can change a pop-up's index and so run the change handlers; a rebuild asked for
    // from inside this one ends here.
    if (m_rebuilding)
        return;
    m_rebuilding = true;
    {
        // The blockers last just for this inner block. Signals are live again during the plot
        // below, where m_rebuilding alone marks the rebuild.
        const QSignalBlocker quietX(PopupX);
        const QSignalBlocker quietY(PopupY);
        BuildXPopup();
        BuildYPopup();
    }
    const std::shared_ptr<Glider> glider = Globe::GliderAtSelection();
    // Replaced only after both pop-ups are built, because until then the old rows' tags are
    // indexes into the old list. Holding shared pointers keeps the listed moments alive, so a new
    // moment cannot take the address of a deleted one and pass for it. Without a glider the list
    // is empty.
    m_listed = glider ? glider->M : std::vector<std::shared_ptr<Moment>>{};
    // One chosen axis is enough: Plot then shows its title, range and value, and draws a curve
    // only when both are usable.
    if (PopupX->currentIndex() != -1 || PopupY->currentIndex() != -1) {
        Plot();
        Graph1->update();
    }
    // Cleared after the plot, since NoRange reads the flag to decide whether to show its message.
    m_rebuilding = false;
}

void GraphWindow::PushButton2_Action()
{
    CloseWindow();
}

// The pointer entering a pop-up, or the Tab key reaching it, is the moment before
// the user looks at its list.
bool GraphWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first, which makes the casts to QFocusEvent valid. Focus gained by a
    // click, or returning as a list closes, has another reason and does not count.
    const bool tabbedIn = event->type() == QEvent::FocusIn &&
        (static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason ||
         static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason);
    if (event->type() == QEvent::Enter || tabbedIn) {
        if (watched == PopupX)
            PopupX_MouseEnter();
        else if (watched == PopupY)
            PopupY_MouseEnter();
    }
    // The event is passed on and not swallowed, so the pop-up still reacts to it as usual.
    return ToolWindow::eventFilter(watched, event);
}

// The function shares its name with the class and hides it, so the type has to be written with the
// class keyword here and in the template argument.
class GraphWindow* GraphWindow()
{
    return ToolWindow::Instance<class GraphWindow>();
}
