#pragma once

#include "blocs/preset-cache.interface.h"

#include <QFuture>
#include <QObject>
#include <QPromise>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The process-wide holder of exercise presets, read by id: each preset is fetched once and then shared by
/// every reader. Requests for the same id share one fetch, and at most six fetches run at once (a screen of
/// preset cards asks for all of its presets together); the others wait their turn in arrival order. It
/// outlives every account change, as the catalogue does not depend on who is signed in.
class PresetState : public QObject, public PresetCache {
    Q_OBJECT
public:
    /// Reads one preset; none when it does not exist or cannot be read.
    using Fetch = std::function<QFuture<std::optional<ExercisePreset>>(const std::string &id)>;

    static constexpr int kMaxConcurrentFetches = 6;

    explicit PresetState(Fetch fetch, QObject *parent = nullptr);

    QFuture<std::shared_ptr<ExercisePreset>> getPreset(const std::string &id) override { return getPreset(id, false); }
    /// With overwriteCache the cached copy is dropped and the preset fetched anew, never joining another fetch.
    QFuture<std::shared_ptr<ExercisePreset>> getPreset(const std::string &id, bool overwriteCache);
    std::shared_ptr<ExercisePreset> getCachedPreset(const std::string &id) const override;

    /// The fetches that hold a slot now.
    int activeFetches() const { return m_activeFetches; }

private:
    using Waiter = std::shared_ptr<QPromise<std::shared_ptr<ExercisePreset>>>;

    /// A future for one more caller of the fetch: a Qt future takes one continuation, so every caller gets
    /// its own, all settled together with the same preset object or the same failure.
    QFuture<std::shared_ptr<ExercisePreset>> join(uint64_t fetch);
    void doFetchPreset(const std::string &id, bool overwriteCache, uint64_t fetch);
    /// Settles the callers of the fetch and forgets it.
    void settle(const std::string &id, uint64_t fetch, const std::function<void(QPromise<std::shared_ptr<ExercisePreset>> &)> &with);
    void acquireSlot(std::function<void()> start);
    void releaseSlot();

    Fetch m_fetch;
    std::map<std::string, std::shared_ptr<ExercisePreset>> m_presetCache;
    /// The pending fetch of each id; a fetch with overwriteCache takes the id over from the one before.
    std::map<std::string, uint64_t> m_inFlightFetches;
    /// The callers of every pending fetch, also of one that was taken over.
    std::map<uint64_t, std::vector<Waiter>> m_waiters;
    uint64_t m_nextFetch = 0;
    int m_activeFetches = 0;
    std::deque<std::function<void()>> m_waitQueue;
};

} // namespace movara
