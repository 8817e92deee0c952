#include "windows/toolwindow.h"

#include "controls/fixedlayout.h"
#include "controls/pendingentry.h"
#include "menus/menubar1.h"
#include "windows/toolwindowhost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The area a tool window's controls stand in, with the picture drawn behind them.
class Backdrop final : public QWidget {
public:
    using QWidget::QWidget;

    // The same picture again draws nothing anew: a window that follows the
    // document sets its picture at every change.
    void SetPicture(const QPixmap& picture)
    {
        if (picture.cacheKey() == m_picture.cacheKey())
            return;
        m_picture = picture;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_picture.isNull())
            QPainter(this).drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

}

ToolWindow::ToolWindow(const QString& title, QSize size, Modality modality)
    : QDialog(TheToolWindowHost().MainWindow(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                  Qt::WindowCloseButtonHint),
      m_content(new Backdrop(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (modality == Modality::Modal)
        setWindowModality(Qt::ApplicationModal);
    else
        layout->setMenuBar(new MenuBar1(this));
    layout->addWidget(m_content);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_content->setFixedSize(size);
    m_content->setFont(FixedLayout::DefaultTextFont(m_content->font()));
    layout->activate();
    // A closed window waits hidden for its deferred delete, and follows nothing.
    connect(&TheDocumentNotifier(), &DocumentNotifier::Changed, this,
            [this](DocumentChanges what, const QObject* origin) {
                if (isVisible())
                    Event_DocumentChanged(what, origin);
            });
}

QWidget* ToolWindow::Content() const
{
    return m_content;
}

QList<ToolWindow*> ToolWindow::OpenWindows()
{
    QList<ToolWindow*> open;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ToolWindow*>(widget); window && window->isVisible())
            open << window;
    return open;
}

void ToolWindow::SetResizable(QSize minimum)
{
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    m_content->setMinimumSize(minimum);
    m_content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);
    layout()->activate();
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

void ToolWindow::CloseForWantOfGlider()
{
    QTimer::singleShot(0, this, [this] { CloseWindow(); });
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
    const QWidget* main = TheToolWindowHost().MainWindow();
    if (!main)
        return;
    // Before its first showing the window knows no frame of its own; the window
    // manager gives it the main window's.
    const QSize decoration = main->frameGeometry().size() - main->size();
    const QScreen* screen = main->screen();
    move(ToolWindowPosition(main->frameGeometry(), size() + decoration, screen->availableGeometry()));
}

void ToolWindow::SetBackdrop(const QPixmap& picture)
{
    static_cast<Backdrop*>(m_content)->SetPicture(picture);
}

void ToolWindow::NarrowTo(int width, const QList<QWidget*>& leftAnchored)
{
    const int shift = m_content->width() - width;
    for (QWidget* control : m_content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!leftAnchored.contains(control))
            control->move(control->x() - shift, control->y());
    m_content->setFixedSize(width, m_content->height());
    layout()->activate();
}

QPushButton* ToolWindow::PushButton(const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, m_content);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QLabel* ToolWindow::UnitLabel(int left, int top)
{
    // One point taller than its row at either edge: 16 points keep the descender of
    // "kg" whole.
    return FixedLayout::SmallLabel(m_content, QStringLiteral("un"), {left, top - 1, 34, 16});
}

void ToolWindow::FocusMomentsList()
{
    TheToolWindowHost().FocusMomentsList();
}

bool ToolWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The window that lost the activation loses its focus only afterwards, and
        // what was typed there must reach the model before this window shows it.
        CommitPendingEntry();
        Event_Activate();
    }
    return QDialog::event(event);
}

void ToolWindow::keyPressEvent(QKeyEvent* event)
{
    // The buttons are no auto-default buttons, so that focus does not move the
    // default; a focused one passes Return on to here, and is the one meant.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); enter && button) {
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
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
