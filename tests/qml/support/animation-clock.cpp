#include "support/animation-clock.h"

#include <QCoreApplication>

#include <algorithm>

namespace movara::test_support {

AnimationClock::AnimationClock(QObject *parent)
    : QAnimationDriver(parent)
{
    m_frames.setInterval(kFrameMs);
    m_frames.setTimerType(Qt::PreciseTimer);
    connect(&m_frames, &QTimer::timeout, this, [this]() { QAnimationDriver::advance(); });
    m_real.start();
}

qint64 AnimationClock::elapsed() const
{
    return m_frozen ? m_frozenMs : m_offsetMs + m_real.elapsed();
}

void AnimationClock::freeze()
{
    if (m_frozen)
        return;
    m_frozenMs = elapsed();
    m_frozen = true;
}

void AnimationClock::advanceBy(int ms)
{
    freeze();
    // An animation a click has just started is still a queued call: let it register at the current time, or it
    // would start one frame late and end short of its final value.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    for (int moved = 0; moved < ms;) {
        const int step = std::min(kFrameMs, ms - moved);
        m_frozenMs += step;
        moved += step;
        // Animations that just started reach the driver through a queued call; let it through first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (isRunning())
            QAnimationDriver::advance();
    }
}

void AnimationClock::thaw()
{
    if (!m_frozen)
        return;
    m_offsetMs = m_frozenMs - m_real.elapsed();
    m_frozen = false;
}

void AnimationClock::start()
{
    // Animation time counts from the start of the driver, as the default driver's does.
    m_real.restart();
    m_offsetMs = 0;
    m_frozenMs = 0;
    m_frames.start();
    QAnimationDriver::start();
}

void AnimationClock::stop()
{
    m_frames.stop();
    QAnimationDriver::stop();
}

} // namespace movara::test_support
