#include "blocs/presets.state.h"

#include "api/analytics-logging.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/then-for.h"

#include <QPromise>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace movara {

namespace {

constexpr std::string_view kProvisionalPrefix = "provisional-";

} // namespace

PresetState::PresetState(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    if (!m_services.logEvent)
        m_services.logEvent = [](const std::string &name, const Json &properties) {
            leaveRunning(continuationAnchor(), analytics::logEvent(name, properties), "Logging " + name);
        };
}

PresetState::PresetState(Fetch fetch, QObject *parent) : PresetState(Services{.fetchPreset = std::move(fetch)}, parent) {}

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

std::vector<QFuture<std::shared_ptr<ExercisePreset>>> PresetState::getPresets(const std::vector<std::string> &ids)
{
    if (!m_services.fetchPresets)
        return PresetCache::getPresets(ids);
    std::vector<QFuture<std::shared_ptr<ExercisePreset>>> presets;
    presets.reserve(ids.size());
    std::vector<std::pair<std::string, uint64_t>> fetches;
    for (const std::string &id : ids) {
        if (auto cached = getCachedPreset(id)) {
            presets.push_back(QtFuture::makeReadyFuture(std::move(cached)));
        } else if (const auto pending = m_inFlightFetches.find(id); pending != m_inFlightFetches.end()) {
            presets.push_back(join(pending->second));
        } else {
            const uint64_t fetch = ++m_nextFetch;
            m_inFlightFetches[id] = fetch;
            presets.push_back(join(fetch));
            fetches.emplace_back(id, fetch);
        }
    }
    for (size_t from = 0; from < fetches.size(); from += kMaxPresetsPerFetch) {
        const auto begin = fetches.begin() + std::ptrdiff_t(from);
        doFetchPresets({begin, begin + std::ptrdiff_t(std::min(kMaxPresetsPerFetch, fetches.size() - from))});
    }
    return presets;
}

void PresetState::doFetchPresets(std::vector<std::pair<std::string, uint64_t>> fetches)
{
    if (fetches.size() == 1) {
        doFetchPreset(fetches.front().first, false, fetches.front().second);
        return;
    }
    acquireSlot([this, fetches = std::move(fetches)] {
        std::vector<std::string> ids;
        ids.reserve(fetches.size());
        for (const auto &[id, fetch] : fetches)
            ids.push_back(id);
        whenDone(
            this, analytics::measuredFuture(futureOf([&] { return m_services.fetchPresets(ids); }), "fetch Presets (DataConnect)"),
            [this, fetches](const std::vector<ExercisePreset> &presets) {
                releaseSlot();
                std::map<std::string_view, const ExercisePreset *> byId;
                for (const ExercisePreset &preset : presets)
                    byId.emplace(preset.id, &preset);
                for (const auto &[id, fetch] : fetches) {
                    const auto found = byId.find(id);
                    arrive(id, fetch, found == byId.end() ? nullptr : found->second);
                }
            },
            [this, fetches](const std::exception &) {
                releaseSlot();
                const std::exception_ptr error = std::current_exception();
                for (const auto &[id, fetch] : fetches)
                    settle(id, fetch, [&error](auto &promise) { promise.setException(error); });
            });
    });
}

void PresetState::arrive(const std::string &id, uint64_t fetch, const ExercisePreset *preset)
{
    std::shared_ptr<ExercisePreset> cached;
    // A preset that is missing is not remembered as missing: the next request asks again.
    if (preset) {
        cached = std::make_shared<ExercisePreset>(*preset);
        put(cached);
    }
    settle(id, fetch, [&cached](auto &promise) { promise.addResult(cached); });
}

void PresetState::doFetchPreset(const std::string &id, bool overwriteCache, uint64_t fetch)
{
    if (overwriteCache)
        m_presetCache.erase(id);
    acquireSlot([this, id, fetch] {
        QFuture<std::optional<ExercisePreset>> read;
        try {
            read = m_services.fetchPreset(id);
        } catch (...) {
            read = QtFuture::makeExceptionalFuture<std::optional<ExercisePreset>>(std::current_exception());
        }
        whenDone(
            this, analytics::measuredFuture(read, "fetch Preset (DataConnect)"),
            [this, id, fetch](const std::optional<ExercisePreset> &preset) {
                releaseSlot();
                arrive(id, fetch, preset ? &*preset : nullptr);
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
    m_waitQueue.push_back(std::move(start));
}

void PresetState::releaseSlot()
{
    if (m_waitQueue.empty()) {
        --m_activeFetches;
        return;
    }
    // The freed slot passes straight to the first waiter: counting it free first would let a request that
    // comes in before the waiter runs take it as well.
    auto next = std::move(m_waitQueue.front());
    m_waitQueue.pop_front();
    next();
}

void PresetState::put(std::shared_ptr<ExercisePreset> preset)
{
    const std::string id = preset->id;
    if (m_presetCache.find(id) == m_presetCache.end())
        m_order.push_back(id);
    m_presetCache[id] = std::move(preset);
}

void PresetState::publishPresets()
{
    Presets presets;
    presets.reserve(m_order.size());
    for (const std::string &id : m_order)
        presets.push_back(m_presetCache.at(id));
    m_presetsSubject.add(std::move(presets));
}

QFuture<std::optional<std::vector<ExercisePreset>>> PresetState::fetchPresetsForAbility(const std::string &ability)
{
    using Found = std::optional<std::vector<ExercisePreset>>;
    return futureOf([&] { return m_services.fetchPresetsByAbility(ability); }).then([](Found presets) -> Found {
        if (!presets || presets->empty())
            return std::nullopt;
        return presets;
    });
}

QFuture<std::shared_ptr<ExercisePreset>> PresetState::addOrUpdatePreset(ExercisePreset preset, bool finalizePreset)
{
    if (finalizePreset) {
        const std::string provisionalId = preset.id;
        preset.isProvisional = false;
        for (size_t at = preset.id.find(kProvisionalPrefix); at != std::string::npos; at = preset.id.find(kProvisionalPrefix))
            preset.id.erase(at, kProvisionalPrefix.size());
        if (preset.id != provisionalId && provisionalId.starts_with(kProvisionalPrefix))
            whenDone(this, deletePreset(provisionalId), [] {}, [](const std::exception &error) {
                log().severe(std::string("Error deleting provisional preset\n") + error.what());
            });
    }
    auto saved = std::make_shared<ExercisePreset>(std::move(preset));
    auto write = futureOf([&] { return m_services.pushPreset(*saved); });
    return thenFor<std::shared_ptr<ExercisePreset>>(this, write, [this, saved]() {
        put(saved);
        publishPresets();
        m_services.logEvent("exercise_preset_saved", Json{{"preset_id", saved->id},
                                                          {"preset_name", saved->localizedName()},
                                                          {"organization_id", saved->organizationId.value_or("null")}});
        return saved;
    });
}

void PresetState::addPresetLocally(ExercisePreset preset)
{
    preset.isProvisional = true;
    put(std::make_shared<ExercisePreset>(std::move(preset)));
    publishPresets();
}

QFuture<void> PresetState::deletePreset(const std::string &id)
{
    auto removal = futureOf([&] { return m_services.deletePreset(id); });
    return thenFor<void>(this, removal, [this, id]() {
        if (m_presetCache.erase(id) > 0)
            std::erase(m_order, id);
        publishPresets();
    });
}

} // namespace movara
