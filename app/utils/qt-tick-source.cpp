#include "utils/qt-tick-source.h"

namespace movara {

QtTickSource::QtTickSource()
{
    // A coarse timer may drift by 5 % per tick; a countdown of ten ticks per second must not.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this]() {
        // The handler may restart the source; keep the callback alive while it runs.
        const auto onTick = m_onTick;
        if (onTick)
            onTick();
    });
}

void QtTickSource::start(int intervalMs, std::function<void()> onTick)
{
    m_onTick = std::move(onTick);
    m_timer.start(intervalMs);
}

void QtTickSource::stop()
{
    m_timer.stop();
}

bool QtTickSource::isActive() const
{
    return m_timer.isActive();
}

} // namespace movara
