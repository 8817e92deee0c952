#pragma once

#include "model/documentnotifier.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>

class QPixmap;

class QLabel;
class QPushButton;

// A window that stands beside the main window for one job on the current glider:
// the moment calculator, the moment lists and the wheel-load, solver and graph
// tools. Each exists at most once and is reached through Instance; closing it ends
// it, so the next request builds it afresh from its layout. Escape does nothing: a
// tool window closes only through its own buttons or the window manager, which
// each window answers in CloseBox_Action.
//
// A window that leaves the others usable carries the program's menu bar, so that
// its commands and shortcuts reach the document while the window is in front; its
// controls stand in Content, below the bar, at their places from the content's
// top-left corner. A modal window holds the menus back with the other windows and
// has no bar.
class ToolWindow : public QDialog {
    Q_OBJECT

public:
    enum class Modality { Modeless, Modal };

    // The open window of its class, or a new one, built and opened, when none is
    // open. A second request returns the window as it stands.
    template <typename Window>
    static Window* Instance();

    // Makes the window visible and brings it to the front.
    void Show();

    // The area the window's controls stand in, `size` points large.
    QWidget* Content() const;

    // Every tool window open now.
    static QList<ToolWindow*> OpenWindows();

    // What the window wrote into the document and the user has not accepted yet:
    // taken back as its Cancel would, so that the save question before a quit or a
    // new document sees the document without it, and written again when the user
    // cancels that question and the window stays open.
    virtual void WithdrawUnaccepted() {}
    virtual void ReapplyUnaccepted() {}

protected:
    // A window of fixed content size, child of the main window, with a title bar,
    // a minimise button and a close button.
    ToolWindow(const QString& title, QSize size, Modality modality = Modality::Modeless);

    // Lets the user resize the window, its content never below `minimum`.
    void SetResizable(QSize minimum);

    // Runs once, when Instance has built the window.
    virtual void Event_Open() {}
    // Runs each time the window becomes the active window.
    virtual void Event_Activate() {}
    // Runs at once whenever the document changes, whichever window or command
    // changed it; `origin` is the window that wrote, null for a command.
    virtual void Event_DocumentChanged(DocumentChanges, const QObject*) {}
    // Runs however the window closes.
    virtual void Event_Close() {}
    // The window is closed other than by CloseWindow: by the window manager's close
    // button or its keys. Runs before Event_Close.
    virtual void CloseBox_Action() {}
    // Closes the window for one of its own buttons.
    void CloseWindow();
    // Closes a window that works on the current glider once the document holds none
    // it could show, after the change that took it is through.
    void CloseForWantOfGlider();

    // 20 points right of the main window, at its top, moved onto the screen where
    // it would stand off it: call it once the window has its final size.
    void PlaceBesideMainWindow();
    // The picture drawn behind the controls; a null picture draws none.
    void SetBackdrop(const QPixmap& picture);
    // Narrows the content to `width`. Every control keeps its distance from the
    // right edge, and so moves left, except those anchored to the left edge.
    void NarrowTo(int width, const QList<QWidget*>& leftAnchored);
    // A push button at its place in the content. Return and Space press a button
    // that has the focus; Return anywhere else presses the window's default button,
    // the one drawn as such, which a button taking the focus does not change
    // (Calculate offers Save while the focus stays where it was).
    QPushButton* PushButton(const QString& caption, const QRect& geometry);
    // A unit label of 10 points beside a field whose text row is at `top`.
    QLabel* UnitLabel(int left, int top);
    // Hands the keyboard focus back to the main window's moments list.
    static void FocusMomentsList();

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QWidget* m_content;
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
