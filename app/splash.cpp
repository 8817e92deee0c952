/*
 * Lays out one frameless window by fixed coordinates and shows it either as a timed splash or as
 * an About box. The accessor splash() creates and shows it on first use; after that callers set
 * Timed and call Show() to bring it back. Activation, not showing, starts or stops the timer, and
 * the timer and both buttons end in hide().
 */
#include "app/splash.h"

#include "controls/fixedlayout.h"
#include "model/version.h"
#include "pictures/pictures.h"
#include "windows/editor/editgliderwindow.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Goes null by itself if the window is ever deleted, and splash() then makes a new one.
QPointer<class splash> instance;

QString VersionLine()
{
    return QStringLiteral("Version %1.%2.%3").arg(Version::Major).arg(Version::Minor).arg(Version::Bug);
}

// The small picture beside the product name.
class IconCanvas final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QPixmap icon = CG32();
        if (!icon.isNull())
            QPainter(this).drawPixmap(0, 0, icon);
    }
};

}

splash::splash()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(774, 286);
    // Set before the children are made, as the title's font below starts from the one inherited
    // here.
    setFont(FixedLayout::DefaultTextFont(font()));
    Timer1 = new QTimer(this);
    Timer1->setInterval(3000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    StaticText4 = new QLabel(QStringLiteral("Quorvel"), this);
    StaticText4->setGeometry(149, 38, 140, 33);
    QFont title = StaticText4->font();
    title.setPointSize(24);
    title.setBold(true);
    StaticText4->setFont(title);
    Canvas1 = new IconCanvas(this);
    Canvas1->setGeometry(99, 38, 35, 32);
    Canvas1->setEnabled(false);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    // Written at once, not at the first activation: a message at start-up can come
    // up before the splash is ever active.
    version = new QLabel(VersionLine(), this);
    version->setGeometry(149, 67, 202, 17);
    for (QLabel* label : {StaticText4, version}) {
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(QStringLiteral("color: black;"));
    }
    BevelButton1 = new QPushButton(QStringLiteral("Close"), this);
    BevelButton1->setGeometry(694, 247, 60, 22);
    BevelButton1->setFocusPolicy(Qt::NoFocus);
    // An auto-default button can take over as the dialog's default, and Return would then no
    // longer go to PushButton1.
    BevelButton1->setAutoDefault(false);
    connect(BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
    // Below the window's edge, never seen: as the default button it takes Return.
    PushButton1 = new QPushButton(QStringLiteral("to hit return offscreen "), this);
    // The top at 304 lies 18 pixels below the window's height of 286.
    PushButton1->setGeometry(512, 304, 242, 20);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void splash::Show()
{
    // Placed over the main window, whose menu shows it.
    const QWidget* over = EditGliderWindow();
    // Centres the splash on the main window: with that centre at (800, 500) and this one's at
    // (386, 142), the corner goes to (414, 358).
    move(over->frameGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void splash::Event_Activate()
{
    // Starting a running timer begins its three seconds anew. The stop cancels a countdown left by
    // an earlier timed activation, which would otherwise hide the About box.
    if (Timed)
        Timer1->start();
    else
        Timer1->stop();
    version->setText(VersionLine());
}

void splash::Timer1_Action()
{
    hide();
}

void splash::BevelButton1_Action()
{
    hide();
}

void splash::PushButton1_Action()
{
    hide();
}

bool splash::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QDialog::event(event);
}

void splash::paintEvent(QPaintEvent*)
{
    const QPixmap backdrop = splash_grain();
    if (!backdrop.isNull())
        QPainter(this).drawPixmap(0, 0, backdrop);
}

// Later calls return the window as it is, hidden or not, so a caller that wants it seen must call
// Show().
class splash* splash()
{
    if (!instance) {
        instance = new class splash;
        instance->Show();
    }
    return instance;
}
