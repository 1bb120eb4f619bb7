#pragma once

#include "utils/latest-value.h"
#include "utils/static-instance.h"
#include "utils/tick-source.h"

#include <QFuture>
#include <QPromise>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace movara {

/// The one countdown and stopwatch of the App: paces every timed step of a running workout in ticks of
/// 100 ms and publishes its value to listeners on whole seconds only.
class FutureTimer {
public:
    using OnTick = std::function<void(int64_t millis)>;

    /// The starting value of a countdown: millis wins over seconds; one of them is needed.
    struct Countdown {
        std::optional<int64_t> millis;
        std::optional<int64_t> seconds;
        OnTick onTick;
    };

    static constexpr int tickMillis = 100;

    explicit FutureTimer(std::unique_ptr<ITickSource> ticks);
    FutureTimer(const FutureTimer &) = delete;
    FutureTimer &operator=(const FutureTimer &) = delete;

    using Instance = StaticInstance<FutureTimer>;
    /// The one instance of the process, which the composition root installs; throws std::logic_error
    /// when none is installed.
    static FutureTimer &instance();

    /// Arms a new countdown and returns its completion. The completion of a previous countdown that is
    /// still pending is abandoned: it is cancelled, so whatever waits on it never continues.
    /// Throws std::invalid_argument when neither millis nor seconds is given.
    QFuture<void> setTimer(bool start, Countdown countdown);
    /// Resumes counting up in stopwatch mode, else the countdown (which may throw "Timer not set").
    void play();
    void pause();
    /// Ends the current countdown at once: its completion completes, nothing is published.
    void skipTimer();
    void startStopwatch(bool start, OnTick onTick = {});
    void updateSecondsRemainingSubject();

    const std::optional<int64_t> &remainingMillis() const { return m_remainingMillis; }
    void setRemainingMillis(std::optional<int64_t> millis) { m_remainingMillis = millis; }
    const std::optional<int64_t> &totalMillis() const { return m_totalMillis; }
    const OnTick &onTick() const { return m_onTick; }
    void setOnTick(OnTick onTick) { m_onTick = std::move(onTick); }
    bool isStopwatch() const { return m_isStopwatch; }
    bool isRunning() const { return m_ticks->isActive(); }
    LatestValue<int64_t> &secondsRemainingSubject() { return m_secondsRemainingSubject; }

private:
    void startTimer();
    void continueStopwatch();
    void countdownTick();
    void stopwatchTick(const OnTick &onTick);
    void publish(int64_t millis);
    void completeIfPending();
    std::optional<QPromise<void>> takePendingCompletion();

    std::unique_ptr<ITickSource> m_ticks;
    std::optional<QPromise<void>> m_completion;
    std::optional<int64_t> m_remainingMillis;
    std::optional<int64_t> m_totalMillis;
    OnTick m_onTick;
    LatestValue<int64_t> m_secondsRemainingSubject;
    bool m_isStopwatch = false;
};

} // namespace movara
