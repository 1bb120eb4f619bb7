#pragma once

#include "models/json.h"
#include "models/pose-estimation/ml-rep-model-spec.model.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara {

class ExercisePreset;
class IPreferences;

/// The catalogue of repetition models: which exercises the camera counts, with which model and tuning.
/// Loaded from the stored copy at start, then replaced by the server's answer, which is stored again.
/// Listeners hear changed() after every load and refresh.
class MlRepCatalog : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kPreferencesKey = "ml_rep_catalog_v2";
    static constexpr const char *kDisabled = "__disabled__";
    static constexpr std::chrono::milliseconds kRefreshTimeout{30'000};

    struct Services {
        IPreferences &preferences;
        /// Calls the server function "getMlRepModelCatalog" with the request and answers its data.
        std::function<QFuture<Json>(const Json &request)> callCatalogFunction;
        /// Runs a callback once after a delay: the refresh's time-out.
        std::function<void(std::chrono::milliseconds, std::function<void()>)> singleShot;
    };

    using Instance = StaticInstance<MlRepCatalog>;
    static MlRepCatalog &instance() { return Instance::get(); }

    explicit MlRepCatalog(Services services, QObject *parent = nullptr);

    /// Loads the stored copy, then starts a refresh that nobody waits for.
    QFuture<void> bootstrap();
    /// Asks the server; a second call while one runs shares it. Never fails: a failure keeps the content.
    QFuture<void> refresh();
    std::vector<MlRepModelSpec> entries() const;
    /// The model spec for an exercise: by its id's route, else by its corrected ability's route; none when
    /// disabled or routed nowhere.
    const MlRepModelSpec *specForPreset(const std::string &exerciseId, const ExercisePreset &preset) const;
    const MlRepModelSpec *spec(const std::string &exerciseKey) const;
    const std::vector<std::pair<std::string, std::string>> &routes() const { return m_routes; }
    bool isRefreshing() const { return m_inFlight.has_value(); }

    /// Replaces the content: specs by exercise key (a later one wins) and routes.
    void applyServerCatalog(const std::vector<MlRepModelSpec> &specs,
                            const std::vector<std::pair<std::string, std::string>> &routes);

signals:
    void changed();

private:
    QFuture<void> loadPersisted();
    QFuture<void> doRefresh();
    void applyAnswer(const Json &answer);
    QFuture<void> persist(const std::vector<MlRepModelSpec> &specs,
                          const std::vector<std::pair<std::string, std::string>> &routes);
    const std::string *route(const std::string &key) const;

    Services m_services;
    std::vector<MlRepModelSpec> m_specs;
    std::vector<std::pair<std::string, std::string>> m_routes;
    std::optional<QFuture<void>> m_inFlight;
};

} // namespace movara
