#include "windows/toolwindow.h"

#include "controls/fixedlayout.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

ToolWindow::ToolWindow(const QString& title, QSize size)
    : QDialog(::EditGliderWindow(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setFixedSize(size);
}

void ToolWindow::Show()
{
    show();
    raise();
    activateWindow();
}

void ToolWindow::CloseWindow()
{
    m_closedByButton = true;
    close();
}

QPoint ToolWindowPosition(const QRect& mainFrame, QSize frame, const QRect& screen)
{
    const int right = screen.x() + screen.width() - frame.width();
    const int bottom = screen.y() + screen.height() - frame.height();
    return {std::max(screen.x(), std::min(mainFrame.x() + 20, right)),
            std::max(screen.y(), std::min(mainFrame.y(), bottom))};
}

void ToolWindow::PlaceBesideMainWindow()
{
    const class EditGliderWindow* main = ::EditGliderWindow();
    // Before its first showing the window knows no frame of its own; the window
    // manager gives it the main window's.
    const QSize decoration = main->frameGeometry().size() - main->size();
    const QScreen* screen = main->screen();
    move(ToolWindowPosition(main->frameGeometry(), size() + decoration, screen->availableGeometry()));
}

void ToolWindow::SetBackdrop(const QPixmap& picture)
{
    m_backdrop = picture;
    update();
}

void ToolWindow::NarrowTo(int width, const QList<QWidget*>& leftAnchored)
{
    const int shift = this->width() - width;
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!leftAnchored.contains(control))
            control->move(control->x() - shift, control->y());
    setFixedSize(width, height());
}

QPushButton* ToolWindow::PushButton(const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, this);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QLabel* ToolWindow::UnitLabel(int left, int top)
{
    // One point taller than its row at either edge: 16 points keep the descender of
    // "kg" whole.
    return FixedLayout::Label(this, QStringLiteral("un"), {left, top - 1, 34, 16}, Qt::AlignLeft, 10);
}

void ToolWindow::SetWheelArmToolTips(QWidget* nose, QWidget* main, QWidget* tail)
{
    nose->setToolTip(QStringLiteral(
        "Distance from the Datum to the center of the nose wheel contact point (when blocked up properly).  "
        "Don't forget the sign, usually negative forward of the datum. Set to zero if no nose wheel."));
    tail->setToolTip(QStringLiteral(
        "Distance from the Datum to the center of the tail wheel contact point (when blocked up properly).  "
        "Don't forget the sign, usually positive aft of the datum. "));
    main->setToolTip(QStringLiteral(
        "Distance from the Datum to the center of the main wheel contact point.  "
        "Don't forget the sign, usually positive aft of the datum. "));
}

void ToolWindow::FocusMomentsList()
{
    ::EditGliderWindow()->Listbox1->setFocus();
}

void ToolWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!m_backdrop.isNull())
        QPainter(this).drawPixmap(0, 0, m_backdrop);
}

bool ToolWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QDialog::event(event);
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closedByButton)
        CloseBox_Action();
    Event_Close();
    if (m_forget)
        m_forget();
    event->accept();
}

void ToolWindow::reject()
{
    // Escape presses no button of a tool window.
}
