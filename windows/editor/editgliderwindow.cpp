/*
 * Builds the main editing window in code and keeps it in step with the document. The constructor
 * lays out the controls, binds their handlers and hides them until there is a glider to show.
 * Show, an activation and a change from elsewhere that goes beyond the current glider all lead to
 * InitializeWindow, which settles the glider and its units before it writes any value; smaller
 * changes take the short way through RefreshAllValues. Closing the window asks the application
 * shell to quit first.
 */
#include "windows/editor/editgliderwindow.h"

#include "controls/alertlist.h"
#include "controls/bargraph.h"
#include "controls/command.h"
#include "controls/commitfield.h"
#include "controls/committextarea.h"
#include "controls/decimalpointdelegate.h"
#include "controls/fixedlayout.h"
#include "controls/pendingentry.h"
#include "menus/menuactions.h"
#include "menus/menubar1.h"
#include "model/documentcommands.h"
#include "model/globe.h"
#include "rules/momentselection.h"
#include "windows/editor/applicationshell.h"
#include "windows/editor/editorcommands.h"
#include "windows/editor/gliderlistmodel.h"
#include "windows/editor/momentlist.h"
#include "windows/editor/tools.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QWindow>

namespace {

// The size of the content alone: the constructor adds the menu bar and toolbar to the height when
// it sizes the window.
constexpr int kWidth = 1158;
constexpr int kHeight = 496;

QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& geometry, int pointSize = 0)
{
    return FixedLayout::Label(parent, text, geometry, Qt::AlignRight, pointSize);
}

// Becomes null by itself when the window is deleted. The word class is needed because the function
// of the same name, defined at the end, hides the type.
QPointer<class EditGliderWindow> instance;

}

EditGliderWindow::EditGliderWindow()
{
    // Qt deletes the window after an accepted close, so a plain pointer to it must not be kept
    // beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    setMenuBar(new MenuBar1(this));
    // Its enabling handler runs in the updates made while it is in front.
    connect(&TheMenuActions(), &MenuActions::Enabling, this, [this] {
        if (QApplication::activeWindow() == this)
            Event_EnableMenuItems();
    });
    // With the window as context object, Qt drops the connection when the window is deleted, so a
    // later announcement cannot reach it.
    connect(&TheDocumentNotifier(), &DocumentNotifier::Changed, this,
            [this](DocumentChanges what, const QObject* origin) { Event_DocumentChanged(what, origin); });
    Tools1 = new Tools(this);
    addToolBar(Qt::TopToolBarArea, Tools1);
    auto* content = new QWidget(this);
    content->setFont(FixedLayout::DefaultTextFont(content->font()));
    content->setMinimumSize(64, 64);
    content->setMaximumWidth(kWidth);
    setCentralWidget(content);
    // The menu bar and the toolbar must exist by now, since their height hints are added to the
    // 496 of the content.
    resize(kWidth, kHeight + menuBar()->sizeHint().height() + Tools1->sizeHint().height());
    BuildTopStrip(content);
    BuildParameters(content);
    BuildMoments(content);
    BuildCalculatedValues(content);
    // The tab chain crosses the groups and the bindings connect to their controls, so all four
    // builders must have run.
    SetTabOrder();
    BindToolbar();
    BindParameterFields();
    BindMomentList();
    // Before the first document there is no glider to show, and a platform that
    // paints a window as soon as it is shown must not paint the design texts.
    HideGliderControls();
    Event_Open();
}

void EditGliderWindow::BuildTopStrip(QWidget* content)
{
    StaticText40 = MakeCaption(content, QStringLiteral("Select Glider to Edit:"), {10, 10, 160, 24});
    GliderPopup = FixedLayout::Place<QComboBox>(content, {176, 9, 320, 26});
    m_gliderRows = new GliderListModel(GliderPopup);
    // Set before the change signal is connected: Qt selects the first row of a filled model it is
    // given, which would otherwise run GliderPopup_Change in the middle of construction.
    GliderPopup->setModel(m_gliderRows);
    // A document may hold thousands of gliders: the pop-up takes its size from its
    // place and the height of one row for all, rather than measuring every row.
    GliderPopup->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The cast holds as long as the popup keeps the view Qt gives it, which is a QListView.
    qobject_cast<QListView*>(GliderPopup->view())->setUniformItemSizes(true);
    // This signal also comes for a row set in code, and RefreshGliderListPopup relies on that to
    // load the glider it selects again.
    connect(GliderPopup, &QComboBox::currentIndexChanged, this, [this] { GliderPopup_Change(); });
    // A glider the user picks is shown with the focus in its moments list; the
    // rebuilds that reselect the row in code leave the focus where the user is.
    connect(GliderPopup, &QComboBox::activated, this, [this] { Listbox1->setFocus(); });
}

// Positions are relative to the group box. A caption beside a field ends six pixels before it: 10
// + 90 = 100 with the field at 106, and 270 + 122 = 392 with the field at 398.
void EditGliderWindow::BuildParameters(QWidget* content)
{
    GroupBox1 = new QGroupBox(QStringLiteral("Glider Parameters"), content);
    GroupBox1->setGeometry(10, 46, 766, 161);
    QWidget* g = GroupBox1;
    StaticText21 = MakeCaption(g, QStringLiteral("Units"), {10, 24, 90, 24});
    PopupMenu2 = FixedLayout::Place<QComboBox>(g, {106, 23, 210, 26});
    // The row number is stored as the glider's Units, so the order of the two texts must stay.
    // They are added before BindParameterFields connects the change handler: the first item moves
    // the index from -1 to 0, which would otherwise run PopupMenu2_Change without a user's choice.
    PopupMenu2->addItems({QStringLiteral("Inch/Pound/Gallon"), QStringLiteral("Centimeter/Kilogram/Litre")});
    noseCheckBox = new QCheckBox(QStringLiteral("Glider Has Nose Wheel"), g);
    noseCheckBox->setGeometry(334, 24, 180, 24);
    StaticText28 = MakeCaption(g, QStringLiteral("Comments"), {520, 24, 80, 24});
    StaticText26 = MakeCaption(g, QStringLiteral("Glider Name"), {10, 58, 90, 24});
    NameField = FixedLayout::Place<CommitField>(g, {106, 58, 160, 24});
    StaticText27 = MakeCaption(g, QStringLiteral("Contest #"), {10, 90, 90, 24});
    CallSignField = FixedLayout::Place<CommitField>(g, {106, 90, 160, 24});
    StaticText4 = MakeCaption(g, QStringLiteral("Wing Area"), {10, 122, 90, 24});
    WingAreaField = FixedLayout::Place<CommitField>(g, {106, 122, 100, 24});
    // The text only holds the place until SetUnitLabels writes the unit in force.
    utext11 = FixedLayout::SmallLabel(g, QStringLiteral("un"), {210, 122, 50, 24});
    StaticText1 = MakeCaption(g, QStringLiteral("Forward CG limit"), {270, 58, 122, 24});
    CGFfield = FixedLayout::Place<CommitField>(g, {398, 58, 80, 24});
    CGFfield->setToolTip(QStringLiteral(
        "Distance from the Datum to the forward (nose heavy) CG limit. Usually a positive value."));
    utext = FixedLayout::SmallLabel(g, QStringLiteral("un"), {482, 58, 34, 24});
    StaticText2 = MakeCaption(g, QStringLiteral("Aft CG limit"), {270, 90, 122, 24});
    CGAfield = FixedLayout::Place<CommitField>(g, {398, 90, 80, 24});
    CGAfield->setToolTip(QStringLiteral(
        "Distance from the Datum to the rearward (tail heavy) CG limit. Usually a positive value."));
    utext1 = FixedLayout::SmallLabel(g, QStringLiteral("un"), {482, 90, 34, 24});
    StaticText3 = MakeCaption(g, QStringLiteral("Max Gross Wt."), {270, 122, 122, 24});
    MaxGrossField = FixedLayout::Place<CommitField>(g, {398, 122, 80, 24});
    utext12 = FixedLayout::SmallLabel(g, QStringLiteral("un"), {482, 122, 34, 24});
    Comments = FixedLayout::Place<CommitTextArea>(g, {520, 50, 236, 100});
    // A bar that is always there keeps the text width constant, so lines do not wrap anew when the
    // text outgrows the box.
    Comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void EditGliderWindow::BuildMoments(QWidget* content)
{
    GroupBox3 = new QGroupBox(QStringLiteral("Glider Moments"), content);
    GroupBox3->setGeometry(10, 213, 766, 263);
    QWidget* g = GroupBox3;
    using FixedLayout::BevelButton;
    BevelButton1 = BevelButton(g, "BevelButton1", QStringLiteral("Create New Moment"), {12, 24, 150, 26});
    BevelButton5 = BevelButton(g, "BevelButton5", QStringLiteral("Add list of moments"), {168, 24, 150, 26});
    CalcButton = BevelButton(g, "CalcButton", QStringLiteral("Calculate Moment"), {324, 24, 430, 26}, "#949FDE");
    Listbox1 = FixedLayout::Place<MomentList>(g, {14, 56, 738, 163});
    // Index, name, liquid, mass, arm, minimum and maximum mass, in this order. FillMomentRow and
    // the column constants of the cell editing use the same numbers, so a column moved here must
    // move there too.
    Listbox1->setColumnCount(7);
    Listbox1->verticalHeader()->hide();
    Listbox1->verticalHeader()->setDefaultSectionSize(24);
    // Whole rows, one at a time: the handlers take the current moment from the first of
    // selectedRows(), which lists only rows selected in full.
    Listbox1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Listbox1->setShowGrid(true);
    Listbox1->horizontalHeader()->setSectionsMovable(false);
    // Row i must stay moment i: RefreshMomentList fills the rows in the order of the glider's
    // moments and selects the row numbered MomentIndex.
    Listbox1->setSortingEnabled(false);
    // The value columns line up their decimal points, leaving room for the unit text.
    const int offsets[] = {-45, -45, -45, -55};
    // Column 3 takes offsets[0], which is -45, and column 6 takes offsets[3], which is -55.
    for (int column = 3; column <= 6; ++column)
        Listbox1->setItemDelegateForColumn(column, new DecimalPointDelegate(offsets[column - 3], Listbox1));
    BevelButton3 = BevelButton(g, "BevelButton3", QStringLiteral("Delete Selected Moment"), {574, 226, 178, 26},
                               "#CD9A9A");
}

void EditGliderWindow::BuildCalculatedValues(QWidget* content)
{
    GroupBox2 = new QGroupBox(QStringLiteral("Calculated Values"), content);
    GroupBox2->setGeometry(786, 46, 361, 441);
    QWidget* g = GroupBox2;
    // The text is replaced when RefreshAllValues first runs; until then the constructor has the
    // group hidden.
    const auto value = [g](const QRect& geometry) {
        return FixedLayout::Label(g, QStringLiteral("Untitled"), geometry, Qt::AlignLeft, 14, true);
    };
    StaticText7 = MakeCaption(g, QStringLiteral("Center of Gravity"), {4, 28, 244, 26}, 14);
    CGText = value({254, 28, 100, 26});
    StaticText8 = MakeCaption(g, QStringLiteral("CG Percent Aft"), {4, 58, 244, 26}, 14);
    CGPercentText = value({254, 58, 100, 26});
    StaticText38 = FixedLayout::SmallLabel(g, QStringLiteral("Forward"), {4, 97, 99, 20}, Qt::AlignRight);
    BarGraph1 = BarGraph::PercentBar(g, {107, 97, 192, 20});
    StaticText39 = FixedLayout::SmallLabel(g, QStringLiteral("Aft"), {304, 97, 50, 20});
    StaticText5 = MakeCaption(g, QStringLiteral("All Up Weight"), {4, 128, 244, 26}, 14);
    WeightText = value({254, 128, 100, 26});
    StaticText6 = MakeCaption(g, QStringLiteral("Wing Loading"), {4, 158, 244, 26}, 14);
    WingLoadText = value({254, 158, 100, 26});
    AlertBox = new AlertList(g, {8, 221, 344, 210}, 22);
}

void EditGliderWindow::SetTabOrder()
{
    const QList<QWidget*> order{NameField, CallSignField, WingAreaField, CGFfield, CGAfield, MaxGrossField,
                                PopupMenu2, noseCheckBox, Comments, Listbox1, AlertBox, GliderPopup};
    // Each call links one widget to the one before it, so the pairs must run from front to back:
    // twelve widgets make eleven calls, beginning with NameField and CallSignField.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void EditGliderWindow::BindToolbar()
{
    // Each handler keeps its own copy of the action pointer, by which Tools1_Action tells the
    // buttons apart.
    for (QAction* item : Tools1->actions())
        if (!item->isSeparator())
            Command::Bind(item, [this, item] { Tools1_Action(item); });
}

void EditGliderWindow::Tools1_Action(QAction* item)
{
    // The object name picks the command, not the text or the position, so renaming the object
    // changes what its button does.
    switch (CommandOf(item->objectName())) {
    case ToolCommand::AddGlider:
        return EditorCommands::AddGlider();
    case ToolCommand::DeleteGlider:
        return EditorCommands::DeleteGlider();
    case ToolCommand::DuplicateGlider:
        return EditorCommands::DuplicateGlider();
    case ToolCommand::Solver:
        return EditorCommands::ShowSolver();
    case ToolCommand::Graph:
        return EditorCommands::ShowGraphs();
    case ToolCommand::QuickCG:
        return EditorCommands::ShowQuickCG();
    case ToolCommand::WheelLoad:
        return EditorCommands::ShowWheelLoads();
    case ToolCommand::None:
        return;
    }
}

void EditGliderWindow::Show()
{
    // Built before it shows: a window manager paints a window before it activates
    // it, and one shown behind the splash or under a message may not be activated
    // at all, while its first frame must show the document.
    InitializeWindow();
    show();
    raise();
    // A window not on the screen yet comes up in front, and the window manager
    // activates it as it maps it. Asked for now, the activation would come again
    // once the window is mapped, over the windows shown since: the splash at start-up.
    if (windowHandle()->isExposed())
        activateWindow();
}

// Only caps the height of the content; the glider is loaded later, by InitializeWindow.
void EditGliderWindow::Event_Open()
{
    centralWidget()->setMaximumHeight(kHeight);
}

// A full rebuild, so a change that nobody announced shows at the latest when the window comes to
// the front.
void EditGliderWindow::Event_Activate()
{
    InitializeWindow();
}

// What another window or a command changed shows at once; what this window wrote
// it has shown already, and a window not on the screen is built as it shows.
void EditGliderWindow::Event_DocumentChanged(DocumentChanges what, const QObject* origin)
{
    if (origin == this || !isVisible())
        return;
    // Moments alone leaves no bit after the mask, and rewriting the values is enough. Units, alone
    // or together with Moments, leaves one, and the unit system and labels must be set again. An
    // empty list also takes the full path, because RefreshAllValues needs a current glider.
    const DocumentChanges withinTheGlider = DocumentChange::GliderValues | DocumentChange::Moments;
    if ((what & ~withinTheGlider) || Globe::GList.empty())
        InitializeWindow();
    else
        RefreshAllValues();
}

// The origin makes this window's own Event_DocumentChanged return early, so a handler that
// announces must see to its own refresh.
void EditGliderWindow::Announce(DocumentChanges what)
{
    TheDocumentNotifier().Announce(what, this);
}

// Only switches items on: with an empty list they keep the state they had when the signal came.
void EditGliderWindow::Event_EnableMenuItems()
{
    if (Globe::GList.empty())
        return;
    for (const char* name : {"GlidersDelete", "GlidersClone", "ToolsSolver", "ToolsWheelLoads", "ToolsGraphs"})
        TheMenuActions().Item(QLatin1String(name))->setEnabled(true);
}

// Quitting is asked first, because a quit under way closes the windows itself and RequestQuit
// would put the save question again. With no shell installed the answers are false and true, so
// the close goes through.
void EditGliderWindow::Event_Close(QCloseEvent* event)
{
    // On this platform the menu bar lives in the window, so a program left running
    // without it would leave the user no way to act: a cancelled quit keeps it open.
    if (!TheApplicationShell().Quitting() && !TheApplicationShell().RequestQuit()) {
        event->ignore();
        return;
    }
    event->accept();
    // Qt puts the deletion off until the event loop runs again. Clearing the pointer now makes a
    // call to EditGliderWindow() in between build a new window instead of returning the closing
    // one.
    instance.clear();
}

// Sees a press before the popup does. PopupMenu2_MouseDown returns false, so the press goes on to
// the popup after the focus has moved.
bool EditGliderWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PopupMenu2 && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        return PopupMenu2_MouseDown(at.x(), at.y());
    }
    return QMainWindow::eventFilter(watched, event);
}

bool EditGliderWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // A tool window that lost the activation loses its focus only afterwards,
        // and what was typed there must reach the model before the rebuild.
        CommitPendingEntry();
        Event_Activate();
    }
    // The base class gets the event in every case, as it passes closes, drags and drops on to
    // their own handlers.
    return QMainWindow::event(event);
}

void EditGliderWindow::closeEvent(QCloseEvent* event)
{
    Event_Close(event);
}

namespace {

// A glider document among the dropped files, or an empty text.
QString DroppedDocument(const QMimeData* data)
{
    // The first match wins and further files are ignored. Case does not matter, so "Club.WTR"
    // counts, while a remote address does not, whatever its ending.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".wtr"), Qt::CaseInsensitive))
            return url.toLocalFile();
    return {};
}

}

void EditGliderWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers no drop for a drag that was not accepted, so other files are turned away while
    // still being dragged.
    if (!DroppedDocument(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void EditGliderWindow::dropEvent(QDropEvent* event)
{
    // Searched again, since dragEnterEvent keeps nothing of what it found.
    const QString document = DroppedDocument(event->mimeData());
    if (document.isEmpty())
        return;
    event->acceptProposedAction();
    TheApplicationShell().Event_OpenDocument(document);
}

// Runs again at every activation, so it must bear repeating. Without a glider it stops before the
// lines that need Globe::Gl. Otherwise each step rests on the one before: the popup's row gives
// the glider, the glider gives the unit system, and labels and values are written in that system.
void EditGliderWindow::InitializeWindow()
{
    setWindowTitle(File::f.isEmpty() ? QStringLiteral("Edit Glider")
                                     : QStringLiteral("Edit Glider File: ") + QFileInfo(File::f).fileName());
    if (Globe::GList.empty()) {
        HideGliderControls();
        // The menu items depend on whether there is a glider, so they are updated on both ways
        // out.
        TheMenuActions().Update();
        return;
    }
    // Settles the selection before at() uses it below. With three gliders and a SelectedGlider of
    // -1 or 3, row 2 is selected, and its handler passes that row to Globe::SelectGlider.
    RefreshGliderListPopup();
    // These are the five widgets HideGliderControls hides; one missing here would stay hidden
    // after a document opens.
    for (QWidget* widget : {static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(GroupBox2),
                            static_cast<QWidget*>(GroupBox3), static_cast<QWidget*>(GliderPopup),
                            static_cast<QWidget*>(StaticText40)})
        widget->show();
    Globe::Gl = Globe::GList.at(Globe::SelectedGlider);
    Globe::U->SetSystem(Globe::Gl->Units);
    SetUnitLabels();
    // The refresh selects the row numbered MomentIndex and SetCalcCaption looks up its moment, so
    // the index must fit the list first.
    PutMomentIndexInRange(*Globe::Gl);
    // Comes before the refresh because FillMomentRow fits the mass and arm texts to the room in
    // their columns.
    SetListColumns();
    RefreshAllValues();
    SetupFormats();
    TheMenuActions().Update();
}

void EditGliderWindow::HideGroups()
{
    GroupBox1->hide();
    GroupBox2->hide();
    GroupBox3->hide();
}

// The toolbar and menu bar stay, so a glider can still be added to an empty document.
void EditGliderWindow::HideGliderControls()
{
    HideGroups();
    GliderPopup->hide();
    StaticText40->hide();
}

// Runs with every InitializeWindow, so column widths changed in between return to these.
void EditGliderWindow::SetListColumns()
{
    Listbox1->setHorizontalHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("H2O"),
                                         QStringLiteral("Mass/Volume"), QStringLiteral("Moment Arm"),
                                         QStringLiteral("Minimum Mass"), QStringLiteral("Maximum Mass")});
    QHeaderView* header = Listbox1->horizontalHeader();
    header->setStretchLastSection(true);
    // Column 6 has no entry because the last section stretches: the visible widths add up to 605,
    // which leaves it 133 of the list's 738 pixels, less frame and scroll bar.
    const int widths[] = {0, 210, 35, 120, 120, 120};
    for (int column = 0; column < 6; ++column)
        header->resizeSection(column, widths[column]);
    // Hidden rather than left out, so that the other columns keep their numbers.
    Listbox1->setColumnHidden(0, true);
}

// Reads the system in force, so SetSystem must have run for the current glider, as
// InitializeWindow and PopupMenu2_Change see to.
void EditGliderWindow::SetUnitLabels()
{
    const Units& u = *Globe::U;
    utext->setText(u.UAbbr(Units::Length));
    utext1->setText(u.UAbbr(Units::Length));
    utext12->setText(u.UAbbr(Units::Mass));
    utext11->setText(u.UAbbr(Units::Area));
    StaticText5->setText(QStringLiteral("All up Weight (") + u.UAbbr(Units::Mass) + u')');
    StaticText7->setText(QStringLiteral("Center of Gravity (") + u.UAbbr(Units::Length) + u')');
    StaticText6->setText(QStringLiteral("Wing Loading (") + u.UAbbr(Units::WingLoading) + u')');
}

void EditGliderWindow::SetupFormats()
{
    // These are the fields bound by BindNumberField; the name and contest number are plain text
    // and take no mask.
    for (CommitField* field : {CGFfield, CGAfield, MaxGrossField, WingAreaField})
        field->SetMask(QStringLiteral("-#.##"));
}

// Returns the one main window, building it at first use and again after a close. It calls the
// plain show(), which loads nothing, so the controls stay hidden until an activation or a call to
// Show.
class EditGliderWindow* EditGliderWindow()
{
    if (!instance) {
        instance = new class EditGliderWindow;
        instance->show();
    }
    return instance;
}
