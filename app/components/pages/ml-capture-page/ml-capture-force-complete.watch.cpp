#include "components/pages/ml-capture-page/ml-capture-force-complete.watch.h"

#include <utility>

namespace movara::mlcapture {

ForceCompleteWatch::ForceCompleteWatch(std::function<int64_t()> nowMs, SingleShot singleShot, std::function<void()> onChange)
    : m_nowMs(std::move(nowMs)), m_singleShot(std::move(singleShot)), m_onChange(std::move(onChange))
{
}

void ForceCompleteWatch::update(std::optional<MlCaptureSessionStatus> status)
{
    if (status != MlCaptureSessionStatus::stopping) {
        if (m_stoppingSince)
            ++*m_wait;
        m_stoppingSince.reset();
        return;
    }
    if (m_stoppingSince)
        return;
    m_stoppingSince = m_nowMs();
    const uint64_t wait = ++*m_wait;
    std::weak_ptr<uint64_t> current = m_wait;
    m_singleShot(kWait, [current, wait, onChange = m_onChange] {
        const auto live = current.lock();
        if (live && *live == wait)
            onChange();
    });
}

bool ForceCompleteWatch::eligible() const
{
    return m_stoppingSince && m_nowMs() - *m_stoppingSince >= kWait.count();
}

} // namespace movara::mlcapture
