#include "app/afterfirstpaint.h"

#include <QEvent>
#include <QWidget>
#include <chrono>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kLatest{1000};

}

AfterFirstPaint::AfterFirstPaint(const QList<QWidget*>& windows, std::function<void()> work)
    : QObject(windows.front()),
      m_work(std::move(work))
{
    for (QWidget* window : windows) {
        m_unpainted.insert(window);
        window->installEventFilter(this);
        // A window gone before it was painted holds nothing up.
        connect(window, &QObject::destroyed, this, [this, window] { Painted(window); });
    }
    m_latest.setSingleShot(true);
    connect(&m_latest, &QTimer::timeout, this, &AfterFirstPaint::Run);
    m_latest.start(kLatest);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && m_unpainted.contains(watched)) {
        watched->removeEventFilter(this);
        Painted(watched);
    }
    return false;
}

void AfterFirstPaint::Painted(QObject* window)
{
    // A frame goes to the screen once its paint has finished: the work waits for
    // the next turn of the event loop.
    if (m_unpainted.remove(window) && m_unpainted.isEmpty())
        QTimer::singleShot(0, this, &AfterFirstPaint::Run);
}

void AfterFirstPaint::Run()
{
    m_latest.stop();
    const std::function<void()> work = std::exchange(m_work, nullptr);
    deleteLater();
    if (work)
        work();
}
