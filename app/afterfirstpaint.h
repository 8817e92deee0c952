#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>

class QWidget;

// Runs some work once each of the windows has been painted for the first
// time, after the painted frames have gone to the screen, so that slow work keeps
// none of them blank. Windows that the platform does not paint (started minimised)
// get the work all the same, a second after it was asked for. The object belongs to
// the first window: work for a window closed before then is dropped with it.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(const QList<QWidget*>& windows, std::function<void()> work);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Painted(QObject* window);
    void Run();

    QSet<QObject*> m_unpainted;
    std::function<void()> m_work;
    QTimer m_latest;
};
