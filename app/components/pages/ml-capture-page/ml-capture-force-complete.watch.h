#pragma once

#include "models/ml-capture-session.model.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace movara::mlcapture {

/// Whether the main device may force a stopping take complete: after 10 s in stopping. Uploads that stall
/// send no further update, so a one-shot timer checks again when the 10 s are up.
class ForceCompleteWatch {
public:
    static constexpr std::chrono::milliseconds kWait{10000};
    using SingleShot = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

    /// onChange runs when the timer finds the wait over.
    ForceCompleteWatch(std::function<int64_t()> nowMs, SingleShot singleShot, std::function<void()> onChange);

    /// The session's status as last seen: stopping starts the wait once, anything else ends it.
    void update(std::optional<MlCaptureSessionStatus> status);
    bool eligible() const;

private:
    std::function<int64_t()> m_nowMs;
    SingleShot m_singleShot;
    std::function<void()> m_onChange;
    std::optional<int64_t> m_stoppingSince;
    /// Tells the timer of the current wait apart from those of earlier ones and from a watch that is gone.
    std::shared_ptr<uint64_t> m_wait = std::make_shared<uint64_t>(0);
};

} // namespace movara::mlcapture
