#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>

class QLabel;
class QPushButton;

// A window that stands beside the main window for one job on the current glider:
// the moment calculator, the moment lists and the wheel-load, solver and graph
// tools. Each exists at most once and is reached through Instance; closing it ends
// it, so the next request builds it afresh from its layout. Escape does nothing: a
// tool window closes only through its own buttons or the window manager, which
// each window answers in CloseBox_Action.
class ToolWindow : public QDialog {
    Q_OBJECT

public:
    // The open window of its class, or a new one, built and opened, when none is
    // open. A second request returns the window as it stands.
    template <typename Window>
    static Window* Instance();

    // Makes the window visible and brings it to the front.
    void Show();

protected:
    // A window of fixed content size, child of the main window, with a title bar
    // and a close button.
    ToolWindow(const QString& title, QSize size);

    // Runs once, when Instance has built the window.
    virtual void Event_Open() {}
    // Runs each time the window becomes the active window.
    virtual void Event_Activate() {}
    // Runs however the window closes.
    virtual void Event_Close() {}
    // The window is closed other than by CloseWindow: by the window manager's close
    // button or its keys. Runs before Event_Close.
    virtual void CloseBox_Action() {}
    // Closes the window for one of its own buttons.
    void CloseWindow();

    // 20 points right of the main window, at its top, moved onto the screen where
    // it would stand off it: call it once the window has its final size.
    void PlaceBesideMainWindow();
    // The picture drawn behind the controls; a null picture draws none.
    void SetBackdrop(const QPixmap& picture);
    // Narrows the content to `width`. Every control keeps its distance from the
    // right edge, and so moves left, except those anchored to the left edge.
    void NarrowTo(int width, const QList<QWidget*>& leftAnchored);
    // A push button at its place. Return presses the window's default button
    // wherever the focus is, never the focused button: the default is the one that
    // shows as such, and it changes (Calculate offers Save) while the focus stays.
    QPushButton* PushButton(const QString& caption, const QRect& geometry);
    // A unit label of 10 points beside a field whose text row is at `top`.
    QLabel* UnitLabel(int left, int top);
    // The hints on the three wheel-arm fields of the windows that weigh on wheels.
    static void SetWheelArmToolTips(QWidget* nose, QWidget* main, QWidget* tail);
    // Hands the keyboard focus back to the main window's moments list.
    static void FocusMomentsList();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QPixmap m_backdrop;
    // Clears Instance's pointer: a window closed with WA_DeleteOnClose lives on
    // until its deferred delete, and must not be returned meanwhile.
    std::function<void()> m_forget;
    bool m_closedByButton = false;
};

// Where a tool window's frame goes: 20 right of the main window's frame, at its top,
// then moved left and up as far as needed to lie on the available screen area,
// though never past its left or top edge.
QPoint ToolWindowPosition(const QRect& mainFrame, QSize frame, const QRect& screen);

template <typename Window>
Window* ToolWindow::Instance()
{
    static QPointer<Window> instance;
    if (!instance) {
        instance = new Window;
        ToolWindow* window = instance;
        window->m_forget = [] { instance.clear(); };
        window->Event_Open();
    }
    return instance;
}
