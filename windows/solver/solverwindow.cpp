#include "windows/solver/solverwindow.h"

#include "controls/alertlist.h"
#include "controls/bargraph.h"
#include "controls/command.h"
#include "controls/commitfield.h"
#include "controls/fixedlayout.h"
#include "controls/indicator.h"
#include "controls/pendingentry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QWindow>

namespace {

constexpr int kWidth = 932;
constexpr int kHeight = 511;
constexpr int kRangeTextWidth = 68;  // "-99999.99" in the small text size

// A numbered badge: a blue disc that carries the step's number.
QLabel* StepBadge(QWidget* parent, const QString& number, const QRect& geometry)
{
    QLabel* badge = FixedLayout::Label(parent, number, geometry, Qt::AlignHCenter, 12, true);
    badge->setStyleSheet(QStringLiteral("QLabel { background: #A8BBFF; color: black; border: 1px solid black;"
                                        " border-radius: 13px; }"));
    return badge;
}

QComboBox* Popup(QWidget* parent, const QRect& geometry, const QString& help)
{
    auto* popup = FixedLayout::Place<QComboBox>(parent, geometry);
    popup->setToolTip(help);
    popup->setCurrentIndex(-1);
    return popup;
}

bool IsInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

}

SolverWindow::SolverWindow()
    : ToolWindow(QStringLiteral("Solver"), {kWidth, kHeight})
{
    CreateVariables();
    CreateStepBadges();
    CreateSliderRow();
    CreateResults();
    CreateButtons();
    SetTabOrder();
    BindControls();
    Indicator1_Open();
}

void SolverWindow::Indicator1_Open()
{
    Indicator1->Value(false);
}

// The group boxes go first, so that every control lies above them.
void SolverWindow::CreateVariables()
{
    GroupBox2 = FixedLayout::Place<QGroupBox>(Content(), {20, 43, 892, 218});
    GroupBox2->setTitle(QStringLiteral("Change These Variables..."));
    GroupBox1 = FixedLayout::Place<QGroupBox>(Content(), {20, 287, 892, 161});
    GroupBox1->setTitle(QStringLiteral("To get These Results"));
    Help = FixedLayout::Label(
        Content(), QStringLiteral("Step #1: select a variable from the left popup to change with the slider..."),
        {51, 63, 725, 49}, Qt::AlignLeft, 0, true);
    PopupVary = Popup(Content(), {117, 133, 186, 24}, QStringLiteral("Select the variable you want to change."));
    EditField18 = FixedLayout::Place<CommitField>(Content(), {314, 135, 80, 22});
    StaticText39 = FixedLayout::SmallLabel(Content(), QString(), {399, 138, 30, 16});
    PopupSolve =
        Popup(Content(), {539, 132, 185, 24},
              QStringLiteral("Select the variable that will be effected by the change."));
    result = FixedLayout::Label(Content(), QStringLiteral("Untitled"), {729, 134, 65, 22}, Qt::AlignRight);
    StaticText40 = FixedLayout::SmallLabel(Content(), QString(), {799, 137, 32, 16});
}

void SolverWindow::CreateStepBadges()
{
    StaticText1 = StepBadge(Content(), QStringLiteral("1"), {49, 128, 26, 27});
    StaticText4 = StepBadge(Content(), QStringLiteral("2"), {505, 128, 26, 27});
    StaticText2 = StepBadge(Content(), QStringLiteral("3"), {49, 179, 26, 27});
}

void SolverWindow::CreateSliderRow()
{
    // The ends of the range stand above the ends of the slider, where a value of five
    // whole digits, two decimals and a sign has room; between the badge and the
    // slider it had not.
    mintext = FixedLayout::SmallLabel(Content(), QStringLiteral("Min"), {117, 161, kRangeTextWidth, 20});
    SliderControl = FixedLayout::Place<QSlider>(Content(), {117, 185, 277, 20});
    SliderControl->setOrientation(Qt::Horizontal);
    SliderControl->setRange(0, 200);
    SliderControl->setSingleStep(1);
    SliderControl->setPageStep(20);
    SliderControl->setTracking(true);
    SliderControl->setTickPosition(QSlider::NoTicks);
    SliderControl->setToolTip(QStringLiteral(
        "Move the slider to change the variable selected above, and observe the results below."));
    MaxText = FixedLayout::SmallLabel(Content(), QStringLiteral("Max"),
                                      {394 - kRangeTextWidth, 161, kRangeTextWidth, 20}, Qt::AlignRight);
    ResetButton = FixedLayout::BevelButton(Content(), "ResetButton", QStringLiteral("Undo All to Change Variables"),
                                           {678, 204, 218, 33});
    ResetButton->setToolTip(QStringLiteral("Reset all changes to variables made in this window"));
    ResetButton->setEnabled(false);
    // Wide enough for its box and its whole caption at the small text size; the lamp
    // and its caption stand right of it.
    Limiter = FixedLayout::Place<QCheckBox>(Content(), {117, 218, 334, 25});
    Limiter->setText(QStringLiteral("Restrict Slider Range to avoid exceeding limits"));
    QFont small = Limiter->font();
    small.setPointSize(FixedLayout::kSmallTextSize);
    Limiter->setFont(small);
    Limiter->setToolTip(QStringLiteral(
        "Check this box to restrict the range of the slider to  values that produce no alerts."));
    Indicator1 = FixedLayout::Place<Indicator>(Content(), {454, 220, 20, 20});
    Indicator1->TrueColor = QColor::fromRgb(0xFC222B);
    Indicator1->FalseColor = QColor::fromRgb(0xEDEDED);
    StaticText9 = FixedLayout::SmallLabel(Content(), QStringLiteral("Limits Exceeded"), {480, 222, 147, 16});
}

void SolverWindow::CreateResults()
{
    StaticText5 = FixedLayout::Label(Content(), QStringLiteral("All Up Weight"), {26, 328, 130, 20}, Qt::AlignRight);
    WeightText = FixedLayout::Label(Content(), QStringLiteral("Untitled"), {163, 328, 86, 20}, Qt::AlignLeft, 0, true);
    StaticText7 = FixedLayout::Label(Content(), QStringLiteral("Center of Gravity"), {249, 328, 147, 20},
                                     Qt::AlignRight);
    CGText = FixedLayout::Label(Content(), QStringLiteral("Untitled"), {402, 328, 86, 20}, Qt::AlignLeft, 0, true);
    StaticText6 = FixedLayout::Label(Content(), QStringLiteral("Wing Loading"), {26, 352, 130, 20}, Qt::AlignRight);
    WingLoadText = FixedLayout::Label(Content(), QStringLiteral("Untitled"), {163, 352, 86, 20}, Qt::AlignLeft, 0,
                                      true);
    StaticText8 = FixedLayout::Label(Content(), QStringLiteral("CG Percent Aft"), {249, 352, 147, 20}, Qt::AlignRight);
    CGPercentText =
        FixedLayout::Label(Content(), QStringLiteral("Untitled"), {402, 352, 86, 20}, Qt::AlignLeft, 0, true);
    StaticText41 = FixedLayout::SmallLabel(Content(), QStringLiteral("Forward"), {200, 383, 53, 20}, Qt::AlignRight);
    BarGraph1 = BarGraph::PercentBar(Content(), {261, 384, 192, 20});
    StaticText42 = FixedLayout::SmallLabel(Content(), QStringLiteral("Aft"), {463, 383, 30, 20});
    AlertBox = new AlertList(Content(), {493, 328, 403, 108}, 20);
}

void SolverWindow::CreateButtons()
{
    PushButton1 = PushButton(QStringLiteral("Cancel"), {740, 471, 80, 20});
    PushButton2 = PushButton(QStringLiteral("Save"), {832, 471, 80, 20});
}

void SolverWindow::SetTabOrder()
{
    const QList<QWidget*> order{PopupVary, PopupSolve, EditField18, SliderControl, Limiter,
                                ResetButton, AlertBox, PushButton1, PushButton2};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void SolverWindow::BindControls()
{
    Command::Bind(PushButton1, [this] { PushButton1_Action(); });
    Command::Bind(PushButton2, [this] { PushButton2_Action(); });
    Command::Bind(ResetButton, [this] { ResetButton_Action(); });
    connect(PopupVary, &QComboBox::currentIndexChanged, this, [this] { PopupVary_Change(); });
    connect(PopupSolve, &QComboBox::currentIndexChanged, this, [this] { PopupSolve_Change(); });
    connect(SliderControl, &QSlider::valueChanged, this, [this] { SliderControl_ValueChanged(); });
    // The check box acts also when code clears it, as the narrowing's message path does.
    connect(Limiter, &QCheckBox::toggled, this, [this] { Limiter_Action(); });
    EditField18->SetMask(QStringLiteral("-#.##"));
    // Return limits the typed value to the range; leaving the field does not, and
    // the slider holds whatever position it is given within its ends. Return still
    // has the focus when it commits.
    EditField18->Bind([this](const QString&) {
        if (EditField18->hasFocus())
            EditField18_KeyDown();
        else
            EditField18_LostFocus();
    }, {});
    for (QWidget* control : QList<QWidget*>{PopupVary, PopupSolve, EditField18, SliderControl, Limiter})
        control->installEventFilter(this);
    // Whatever the user turns to after the window's own message box, other than this
    // window, makes the window's next activation a new start again.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        if (!m_showingOwnMessage && window && window != windowHandle())
            m_backFromOwnMessage = false;
    });
}

bool SolverWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        m_backFromOwnMessage = m_showingOwnMessage;
    return ToolWindow::event(event);
}

// The wheel reaches a window that is not active. Like a command it first commits
// what is being typed in the window in front, whose change, made elsewhere, starts
// this one again at step 1. Input that finds the window's glider changed since
// step 1 does nothing.
bool SolverWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (IsInput(event) && !isActiveWindow())
        CommitPendingEntry();
    if (IsInput(event) && GliderChanged())
        return true;
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == PopupVary)
            return PopupVary_MouseDown(at.x(), at.y());
        if (watched == SliderControl)
            return SliderControl_MouseDown(at.x(), at.y());
    }
    return ToolWindow::eventFilter(watched, event);
}

class SolverWindow* SolverWindow()
{
    return ToolWindow::Instance<class SolverWindow>();
}
