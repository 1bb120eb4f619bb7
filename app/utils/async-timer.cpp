#include "utils/async-timer.h"

#include <stdexcept>

namespace movara {

FutureTimer::FutureTimer(std::unique_ptr<ITickSource> ticks) : m_ticks(std::move(ticks)) {}

FutureTimer &FutureTimer::instance()
{
    return Instance::get();
}

QFuture<void> FutureTimer::setTimer(bool start, Countdown countdown)
{
    m_ticks->stop();
    m_isStopwatch = false;
    if (!countdown.millis && !countdown.seconds)
        throw std::invalid_argument("setTimer needs millis or seconds");
    const int64_t millis = countdown.millis ? *countdown.millis : *countdown.seconds * 1000;
    m_remainingMillis = millis;
    m_totalMillis = millis;
    m_onTick = std::move(countdown.onTick);
    publish(millis);

    if (auto abandoned = takePendingCompletion()) {
        // Abandoned, not completed: a player still waiting on the old countdown must not take its next
        // step. Cancelling (rather than keeping it pending forever) releases its waiters.
        abandoned->future().cancel();
        abandoned->finish();
    }
    QPromise<void> promise;
    promise.start();
    QFuture<void> completion = promise.future();
    m_completion = std::move(promise);
    if (start)
        startTimer();
    return completion;
}

void FutureTimer::startTimer()
{
    if (!m_remainingMillis)
        throw std::runtime_error("Timer not set");
    m_ticks->start(tickMillis, [this]() { countdownTick(); });
}

void FutureTimer::countdownTick()
{
    if (!m_remainingMillis)
        return;
    const int64_t millis = *m_remainingMillis - tickMillis;
    m_remainingMillis = millis;
    if (millis <= 0) {
        publish(millis);
        m_ticks->stop();
        completeIfPending();
        return;
    }
    if (millis % 1000 == 0) {
        publish(millis);
        if (m_onTick)
            m_onTick(millis);
    }
}

void FutureTimer::play()
{
    if (m_isStopwatch)
        continueStopwatch();
    else
        startTimer();
}

void FutureTimer::pause()
{
    m_ticks->stop();
}

void FutureTimer::skipTimer()
{
    m_ticks->stop();
    completeIfPending();
}

void FutureTimer::startStopwatch(bool start, OnTick onTick)
{
    m_ticks->stop();
    m_isStopwatch = true;
    m_remainingMillis = 0;
    if (!start)
        return;
    m_onTick = std::move(onTick);
    m_ticks->start(tickMillis, [this, onTick = m_onTick]() { stopwatchTick(onTick); });
}

void FutureTimer::continueStopwatch()
{
    m_ticks->stop();
    m_isStopwatch = true;
    if (!m_remainingMillis)
        m_remainingMillis = 0;
    m_ticks->start(tickMillis, [this, onTick = m_onTick]() { stopwatchTick(onTick); });
}

void FutureTimer::stopwatchTick(const OnTick &onTick)
{
    // Callers clear the value only during a countdown; a stopwatch tick then has nothing to count from.
    if (!m_remainingMillis)
        return;
    const int64_t millis = *m_remainingMillis + tickMillis;
    m_remainingMillis = millis;
    if (millis % 1000 == 0) {
        if (onTick)
            onTick(millis);
        publish(millis);
    }
}

void FutureTimer::updateSecondsRemainingSubject()
{
    if (m_remainingMillis)
        publish(*m_remainingMillis);
}

void FutureTimer::publish(int64_t millis)
{
    m_secondsRemainingSubject.add(millis);
}

void FutureTimer::completeIfPending()
{
    if (auto completion = takePendingCompletion())
        completion->finish();
}

std::optional<QPromise<void>> FutureTimer::takePendingCompletion()
{
    // Waiters run inside finish() and may arm the next countdown, which replaces m_completion: the
    // promise being finished must not be the member that gets replaced.
    if (!m_completion || m_completion->future().isFinished())
        return std::nullopt;
    std::optional<QPromise<void>> taken = std::move(m_completion);
    m_completion.reset();
    return taken;
}

} // namespace movara
