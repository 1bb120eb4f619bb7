#include "blocs/ml-rep-catalog.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "utils/logging.h"
#include "utils/preferences.interface.h"

#include <QPointer>
#include <QPromise>

#include <memory>
#include <stdexcept>

namespace movara {

namespace {

const char *catalogTypeName(const Json &value)
{
    return value.type_name();
}

/// The "models" list of an answer or stored copy; absent and null give none, anything else fails.
const Json *catalogModels(const Json &map)
{
    const auto models = map.find("models");
    if (models == map.end() || models->is_null())
        return nullptr;
    if (!models->is_array())
        throw std::runtime_error(std::string("\"models\" is not a list but ") + catalogTypeName(*models));
    return &*models;
}

} // namespace

MlRepCatalog::MlRepCatalog(Services services, QObject *parent) : QObject(parent), m_services(std::move(services)) {}

QFuture<void> MlRepCatalog::bootstrap()
{
    QPointer<MlRepCatalog> guard(this);
    return loadPersisted().then(QtFuture::Launch::Sync, [guard]() {
        if (guard)
            guard->refresh();
    });
}

QFuture<void> MlRepCatalog::refresh()
{
    if (m_inFlight)
        return *m_inFlight;
    // The refresh clears the slot itself as it settles; one that settled at once leaves it empty.
    m_inFlight = doRefresh();
    QFuture<void> running = *m_inFlight;
    if (running.isFinished())
        m_inFlight.reset();
    return running;
}

QFuture<void> MlRepCatalog::doRefresh()
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> result = promise->future();
    auto settled = std::make_shared<bool>(false);
    QPointer<MlRepCatalog> guard(this);
    const auto finish = [guard, promise, settled](const std::function<void()> &body) {
        if (*settled)
            return;
        *settled = true;
        if (guard) {
            try {
                body();
            } catch (const std::exception &e) {
                log().warning(std::string("[MlRepCatalog] refresh failed: ") + e.what());
            }
            guard->m_inFlight.reset();
            emit guard->changed();
        }
        promise->finish();
    };
    m_services.singleShot(kRefreshTimeout, [finish]() {
        finish([]() { throw std::runtime_error("TimeoutException after 0:00:30.000000: Future not completed"); });
    });
    QFuture<Json> call;
    try {
        call = m_services.callCatalogFunction(Json{{"appVersion", ""}});
    } catch (...) {
        call = QtFuture::makeExceptionalFuture<Json>(std::current_exception());
    }
    call.then(QtFuture::Launch::Sync, [guard, finish](QFuture<Json> done) {
        finish([guard, done]() mutable {
            const Json answer = done.result();
            if (guard)
                guard->applyAnswer(answer);
        });
    });
    return result;
}

void MlRepCatalog::applyAnswer(const Json &answer)
{
    if (!answer.is_object())
        throw std::runtime_error(std::string("catalog response not a map: ") + catalogTypeName(answer));
    std::vector<MlRepModelSpec> kept;
    if (const Json *models = catalogModels(answer)) {
        for (const Json &item : *models) {
            try {
                MlRepModelSpec spec = MlRepModelSpec::fromJson(item);
                if (spec.isEnabled)
                    kept.push_back(std::move(spec));
            } catch (const std::exception &e) {
                log().warning(std::string("[MlRepCatalog] skipping malformed entry: ") + e.what());
            }
        }
    }
    std::vector<std::pair<std::string, std::string>> routes;
    if (const auto given = answer.find("routes"); given != answer.end() && given->is_object())
        for (const auto &[key, value] : given->items())
            if (value.is_string() && !value.get<std::string>().empty())
                routes.emplace_back(key, value.get<std::string>());
    applyServerCatalog(kept, routes);
    persist(kept, routes);
    log().info("[MlRepCatalog] refreshed: " + std::to_string(kept.size()) + " server specs, "
               + std::to_string(routes.size()) + " route overrides (" + std::to_string(m_specs.size())
               + " total specs, " + std::to_string(m_routes.size()) + " total routes)");
}

QFuture<void> MlRepCatalog::persist(const std::vector<MlRepModelSpec> &specs,
                                    const std::vector<std::pair<std::string, std::string>> &routes)
{
    Json models = Json::array();
    for (const MlRepModelSpec &spec : specs)
        models.push_back(spec.toJson());
    Json routeMap = Json::object();
    for (const auto &[key, value] : routes)
        routeMap[key] = value;
    const std::string text = Json{{"models", std::move(models)}, {"routes", std::move(routeMap)}}.dump();
    try {
        return m_services.preferences.set(kPreferencesKey, text).onFailed([](const std::exception &e) {
            log().warning(std::string("[MlRepCatalog] persist failed: ") + e.what());
        });
    } catch (const std::exception &e) {
        log().warning(std::string("[MlRepCatalog] persist failed: ") + e.what());
        return QtFuture::makeReadyFuture();
    }
}

QFuture<void> MlRepCatalog::loadPersisted()
{
    QPointer<MlRepCatalog> guard(this);
    QFuture<PreferenceMap> stored;
    try {
        stored = m_services.preferences.getAll();
    } catch (...) {
        stored = QtFuture::makeExceptionalFuture<PreferenceMap>(std::current_exception());
    }
    return stored.then(QtFuture::Launch::Sync, [guard](QFuture<PreferenceMap> done) {
        if (!guard)
            return;
        try {
            const PreferenceMap all = done.result();
            const auto found = all.find(kPreferencesKey);
            if (found == all.end() || !std::holds_alternative<std::string>(found->second))
                return;
            const std::string &text = std::get<std::string>(found->second);
            if (text.empty())
                return;
            const Json decoded = json::parse(text, kPreferencesKey);
            if (!decoded.is_object())
                return;
            std::vector<MlRepModelSpec> specs;
            if (const Json *models = catalogModels(decoded)) {
                for (const Json &item : *models) {
                    try {
                        specs.push_back(MlRepModelSpec::fromJson(item));
                    } catch (const std::exception &) {
                        // A stored item that no longer reads is dropped quietly; the next refresh replaces it.
                    }
                }
            }
            std::vector<std::pair<std::string, std::string>> routes;
            if (const auto given = decoded.find("routes"); given != decoded.end() && given->is_object())
                for (const auto &[key, value] : given->items())
                    if (value.is_string())
                        routes.emplace_back(key, value.get<std::string>());
            guard->applyServerCatalog(specs, routes);
            log().info("[MlRepCatalog] loaded " + std::to_string(specs.size()) + " persisted specs, "
                       + std::to_string(routes.size()) + " persisted routes");
            emit guard->changed();
        } catch (const std::exception &e) {
            log().warning(std::string("[MlRepCatalog] persisted-load failed: ") + e.what());
        }
    });
}

void MlRepCatalog::applyServerCatalog(const std::vector<MlRepModelSpec> &specs,
                                      const std::vector<std::pair<std::string, std::string>> &routes)
{
    m_specs.clear();
    m_routes.clear();
    for (const MlRepModelSpec &spec : specs) {
        const auto same = std::find_if(m_specs.begin(), m_specs.end(),
                                       [&spec](const MlRepModelSpec &held) { return held.exerciseKey == spec.exerciseKey; });
        if (same != m_specs.end())
            *same = spec;
        else
            m_specs.push_back(spec);
    }
    for (const auto &[key, value] : routes) {
        const auto same = std::find_if(m_routes.begin(), m_routes.end(), [&key](const auto &held) { return held.first == key; });
        if (same != m_routes.end())
            same->second = value;
        else
            m_routes.emplace_back(key, value);
    }
}

std::vector<MlRepModelSpec> MlRepCatalog::entries() const
{
    return m_specs;
}

const MlRepModelSpec *MlRepCatalog::spec(const std::string &exerciseKey) const
{
    for (const MlRepModelSpec &held : m_specs)
        if (held.exerciseKey == exerciseKey)
            return &held;
    return nullptr;
}

const std::string *MlRepCatalog::route(const std::string &key) const
{
    for (const auto &[held, value] : m_routes)
        if (held == key)
            return &value;
    return nullptr;
}

const MlRepModelSpec *MlRepCatalog::specForPreset(const std::string &exerciseId, const ExercisePreset &preset) const
{
    if (const std::string *byId = route(exerciseId)) {
        if (*byId == kDisabled)
            return nullptr;
        if (const MlRepModelSpec *found = spec(*byId))
            return found;
        log().info("[MlRepCatalog] override \"" + exerciseId + "\" → \"" + *byId + "\" not in spec set");
    }
    const std::optional<std::string> ability = preset.correctedAbility();
    if (!ability)
        return nullptr;
    const std::string *byAbility = route(*ability);
    if (!byAbility || *byAbility == kDisabled)
        return nullptr;
    return spec(*byAbility);
}

} // namespace movara
