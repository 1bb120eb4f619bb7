#pragma once

#include "blocs/preset-cache.interface.h"
#include "models/json.h"
#include "utils/latest-value.h"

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
#include <utility>
#include <vector>

namespace movara {

/// The process-wide holder of exercise presets, read by id: each preset is fetched once and then shared by
/// every reader. Requests for the same id share one fetch, and at most six fetches run at once (a screen of
/// preset cards asks for all of its presets together); the others wait their turn in arrival order. Presets
/// asked for together are fetched in one request where the back end reads several at once, so that a page
/// naming many presets does not wait for them in turns. The
/// preset editor saves and deletes through it, and the cache changes only once the back end has. It
/// outlives every account change, as the catalogue does not depend on who is signed in.
class PresetState : public QObject, public PresetCache {
    Q_OBJECT
public:
    /// Reads one preset; none when it does not exist or cannot be read.
    using Fetch = std::function<QFuture<std::optional<ExercisePreset>>(const std::string &id)>;
    /// Reads several presets in one request: those of the ids that exist and can be read, in any order; the
    /// others are missing from it.
    using FetchSeveral = std::function<QFuture<std::vector<ExercisePreset>>(const std::vector<std::string> &ids)>;

    using Presets = std::vector<std::shared_ptr<ExercisePreset>>;

    /// The preset operations of the relational database, where presets live whatever the back end of the
    /// other content.
    struct Services {
        Fetch fetchPreset;
        std::function<QFuture<std::optional<std::vector<ExercisePreset>>>(const std::string &ability)> fetchPresetsByAbility;
        std::function<QFuture<void>(const ExercisePreset &preset)> pushPreset;
        std::function<QFuture<void>(const std::string &id)> deletePreset;
        /// An analytics event; the default sends it through the one analytics entry point.
        std::function<void(const std::string &name, const Json &properties)> logEvent;
        /// None: presets asked for together are fetched one by one.
        FetchSeveral fetchPresets;
    };

    static constexpr int kMaxConcurrentFetches = 6;
    /// The most ids one request of several asks for; more go in further requests.
    static constexpr size_t kMaxPresetsPerFetch = 100;

    explicit PresetState(Services services, QObject *parent = nullptr);
    explicit PresetState(Fetch fetch, QObject *parent = nullptr);

    QFuture<std::shared_ptr<ExercisePreset>> getPreset(const std::string &id) override { return getPreset(id, false); }
    /// With overwriteCache the cached copy is dropped and the preset fetched anew, never joining another fetch.
    QFuture<std::shared_ptr<ExercisePreset>> getPreset(const std::string &id, bool overwriteCache);
    std::shared_ptr<ExercisePreset> getCachedPreset(const std::string &id) const override;
    /// Each id as getPreset would answer it; the ids neither cached nor being fetched are fetched together,
    /// holding one slot per request.
    std::vector<QFuture<std::shared_ptr<ExercisePreset>>> getPresets(const std::vector<std::string> &ids) override;

    /// The fetches that hold a slot now.
    int activeFetches() const { return m_activeFetches; }

    /// The presets of the ability, fetched and not cached; none when there are none (or the read failed).
    QFuture<std::optional<std::vector<ExercisePreset>>> fetchPresetsForAbility(const std::string &ability);
    /// Writes the preset, then caches it and publishes the list. finalizePreset turns a provisional working copy
    /// into the final preset: its id loses the "provisional-" prefix and the provisional record is deleted.
    /// Fails with the write's failure, leaving the cache as it was.
    QFuture<std::shared_ptr<ExercisePreset>> addOrUpdatePreset(ExercisePreset preset, bool finalizePreset = false);
    /// Caches a preset that is already stored (one the server made) as provisional; nothing is written.
    void addPresetLocally(ExercisePreset preset);
    /// Deletes the preset in the back end, then from the cache; a failed delete leaves the cache as it was.
    QFuture<void> deletePreset(const std::string &id);
    /// Every cached preset in the order it was first cached, published at each change of the list.
    LatestValue<Presets> &presetsSubject() { return m_presetsSubject; }

private:
    using Waiter = std::shared_ptr<QPromise<std::shared_ptr<ExercisePreset>>>;

    /// A future for one more caller of the fetch: a Qt future takes one continuation, so every caller gets
    /// its own, all settled together with the same preset object or the same failure.
    QFuture<std::shared_ptr<ExercisePreset>> join(uint64_t fetch);
    void doFetchPreset(const std::string &id, bool overwriteCache, uint64_t fetch);
    /// One request for the ids, each with the fetch its callers wait for.
    void doFetchPresets(std::vector<std::pair<std::string, uint64_t>> fetches);
    /// Caches the preset when there is one, and settles the fetch's callers with it.
    void arrive(const std::string &id, uint64_t fetch, const ExercisePreset *preset);
    /// Settles the callers of the fetch and forgets it.
    void settle(const std::string &id, uint64_t fetch, const std::function<void(QPromise<std::shared_ptr<ExercisePreset>> &)> &with);
    void acquireSlot(std::function<void()> start);
    void releaseSlot();
    void put(std::shared_ptr<ExercisePreset> preset);
    void publishPresets();

    Services m_services;
    std::map<std::string, std::shared_ptr<ExercisePreset>> m_presetCache;
    /// Ids in the order they were first cached; replacing a preset keeps its place.
    std::vector<std::string> m_order;
    LatestValue<Presets> m_presetsSubject;
    /// The pending fetch of each id; a fetch with overwriteCache takes the id over from the one before.
    std::map<std::string, uint64_t> m_inFlightFetches;
    /// The callers of every pending fetch, also of one that was taken over.
    std::map<uint64_t, std::vector<Waiter>> m_waiters;
    uint64_t m_nextFetch = 0;
    int m_activeFetches = 0;
    std::deque<std::function<void()>> m_waitQueue;
};

} // namespace movara
