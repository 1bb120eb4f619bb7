#include "blocs/presets.state.h"

#include "api/analytics-logging.h"
#include "utils/then-for.h"

#include <QPromise>

namespace movara {

PresetState::PresetState(Fetch fetch, QObject *parent) : QObject(parent), m_fetch(std::move(fetch)) {}

std::shared_ptr<ExercisePreset> PresetState::getCachedPreset(const std::string &id) const
{
    const auto cached = m_presetCache.find(id);
    return cached == m_presetCache.end() ? nullptr : cached->second;
}

QFuture<std::shared_ptr<ExercisePreset>> PresetState::getPreset(const std::string &id, bool overwriteCache)
{
    if (!overwriteCache) {
        if (auto cached = getCachedPreset(id))
            return QtFuture::makeReadyFuture(std::move(cached));
        if (const auto pending = m_inFlightFetches.find(id); pending != m_inFlightFetches.end())
            return join(pending->second);
    }
    const uint64_t fetch = ++m_nextFetch;
    m_inFlightFetches[id] = fetch;
    QFuture<std::shared_ptr<ExercisePreset>> result = join(fetch);
    doFetchPreset(id, overwriteCache, fetch);
    return result;
}

QFuture<std::shared_ptr<ExercisePreset>> PresetState::join(uint64_t fetch)
{
    auto waiter = std::make_shared<QPromise<std::shared_ptr<ExercisePreset>>>();
    waiter->start();
    m_waiters[fetch].push_back(waiter);
    return waiter->future();
}

void PresetState::settle(const std::string &id, uint64_t fetch,
                         const std::function<void(QPromise<std::shared_ptr<ExercisePreset>> &)> &with)
{
    if (const auto pending = m_inFlightFetches.find(id); pending != m_inFlightFetches.end() && pending->second == fetch)
        m_inFlightFetches.erase(pending);
    const auto found = m_waiters.find(fetch);
    if (found == m_waiters.end())
        return;
    const std::vector<Waiter> waiters = std::move(found->second);
    m_waiters.erase(found);
    for (const Waiter &waiter : waiters) {
        with(*waiter);
        waiter->finish();
    }
}

void PresetState::doFetchPreset(const std::string &id, bool overwriteCache, uint64_t fetch)
{
    if (overwriteCache)
        m_presetCache.erase(id);
    acquireSlot([this, id, fetch] {
        QFuture<std::optional<ExercisePreset>> read;
        try {
            read = m_fetch(id);
        } catch (...) {
            read = QtFuture::makeExceptionalFuture<std::optional<ExercisePreset>>(std::current_exception());
        }
        whenDone(
            this, analytics::measuredFuture(read, "fetch Preset (DataConnect)"),
            [this, id, fetch](const std::optional<ExercisePreset> &preset) {
                releaseSlot();
                std::shared_ptr<ExercisePreset> cached;
                // A preset that is missing is not remembered as missing: the next request asks again.
                if (preset) {
                    cached = std::make_shared<ExercisePreset>(*preset);
                    m_presetCache[cached->id] = cached;
                }
                settle(id, fetch, [&cached](auto &promise) { promise.addResult(cached); });
            },
            [this, id, fetch](const std::exception &) {
                releaseSlot();
                const std::exception_ptr error = std::current_exception();
                settle(id, fetch, [&error](auto &promise) { promise.setException(error); });
            });
    });
}

void PresetState::acquireSlot(std::function<void()> start)
{
    if (m_activeFetches < kMaxConcurrentFetches) {
        ++m_activeFetches;
        start();
        return;
    }
    m_waitQueue.push_back([this, start = std::move(start)] {
        ++m_activeFetches;
        start();
    });
}

void PresetState::releaseSlot()
{
    --m_activeFetches;
    if (m_waitQueue.empty())
        return;
    auto next = std::move(m_waitQueue.front());
    m_waitQueue.pop_front();
    next();
}

} // namespace movara
