#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The start-up splash and the About box in one window. Timed, it hides itself three
// seconds after it becomes active; untimed it stays until Close or Return. It is
// only ever hidden, so the one instance lives for the whole run.
class splash : public QDialog {
    Q_OBJECT

public:
    splash();

    // Read when the window becomes active.
    bool Timed = false;

    void Show();
    void Event_Activate();
    void Timer1_Action();
    void BevelButton1_Action();
    void PushButton1_Action();

    QTimer* Timer1;
    QLabel* StaticText4;
    QWidget* Canvas1;
    QLabel* version;
    QPushButton* BevelButton1;
    QPushButton* PushButton1;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The one splash window, created (and shown) when none exists.
class splash* splash();
