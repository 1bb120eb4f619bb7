#pragma once

#include "blocs/distance-sensor-link.h"
#include "blocs/tavik.state.h"
#include "components/pages/tavik-calibration-page/tavik-calibration.page.h"
#include "components/pages/workout-page/workout-page.services.h"
#include "models/json.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"
#include "support/fake-distance-sensor-link.h"
#include "support/player-environment.h"
#include "support/virtual-single-shots.h"

#include <QFile>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace movara::test_support {

/// A running workout of a machine exercise that the distance sensor measures, fed from a recorded trace of
/// the simulated sensor on virtual time, for the sensor page's and the calibration page's view tests.
class TavikFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
    Q_PROPERTY(int calibrationsOpened MEMBER m_calibrationsOpened CONSTANT)
public:
    using QObject::QObject;
    /// The pages go before the workouts they read.
    ~TavikFixture() override { qDeleteAll(findChildren<QObject *>(Qt::FindDirectChildrenOnly)); }

    Q_INVOKABLE void load(int chartType) { loadWorkout(chartType, false, 1); }
    /// The camera page's workout: the form recorded, two exercises, the first of them current.
    Q_INVOKABLE void loadRecordedForm() { loadWorkout(0, true, 2); }
    Q_INVOKABLE movara::ExercisePlayerPageViewModel *page() { return pageAt(0); }
    /// The page of the exercise at that place in the workout.
    Q_INVOKABLE movara::ExercisePlayerPageViewModel *pageAt(int index)
    {
        WorkoutPageServices wired;
        wired.settings = &m_env.settings;
        wired.ticks = [this] { return std::make_unique<VirtualTickSource>(m_env.clock); };
        wired.tavik = {.tavik = m_tavik.get(),
                       .sensor = &m_sensor,
                       .frequency = [this] { return m_frequency; },
                       .samplesReceived = [this] { return m_samples; },
                       .settings = &m_env.settings,
                       .preferences = &m_env.preferences,
                       .openCalibration = [this] { ++m_calibrationsOpened; }};
        BaseExercisePlayer &player = *m_player->exercisePlayers()[size_t(index)]->getCurrentBaseExercise();
        return makeExercisePlayerPage(player, wired, this).release();
    }
    /// The place of the workout's current exercise.
    Q_INVOKABLE int currentExercise() const { return int(m_player->workout.currentExercise.value_or(-1)); }

private:
    void loadWorkout(int chartType, bool recordForm, int exercises)
    {
        m_env.preferences.values["TAVIK_CHART_TYPE_SELECTION"] = int64_t(chartType);
        m_env.preferences.values["RECORD_FORM"] = recordForm;
        // A page made for the previous workout stays on screen until its test function ends, and its frame
        // animation keeps reading that workout's detector and player: they are kept as long as the pages.
        if (m_tavik)
            m_previous.push_back({std::move(m_tavik), std::move(m_player)});
        // A new workout starts the trace again, on a connected sensor and a detector of its own.
        m_fed = 0;
        m_sensor.current = DistanceSensorLink::State::connected;
        m_tavik = std::make_unique<TavikState>(TavikState::Services{
            .currentExercisePlayer = [this]() -> BaseExercisePlayer * {
                return m_player ? m_player->currentBasePlayer() : nullptr;
            },
            .isConnected = [this] { return m_sensor.state() == DistanceSensorLink::State::connected; },
            .frequency = [this] { return m_frequency; },
            .nowMs = [this] { return m_nowMs; },
            .preferences = &m_env.preferences,
        });
        waitFor(m_env.settings.loadPreferences());
        static const char *const kNames[] = {"Lat Pulldown", "Seated Row"};
        ExerciseWorkoutList list;
        for (int i = 0; i < exercises; ++i) {
            const std::string id = exercises > 1 ? "e" + std::to_string(i) : std::string("e");
            const Json sets = Json::array({Json::object(), Json::object(), Json::object()});
            list.emplace_back(BaseExerciseWorkout::fromJson(
                Json{{"id", id}, {"name", kNames[i % 2]}, {"equipment", Json::array({"Lat Pulldown"})}, {"sets", sets}}));
        }
        m_player = m_env.play(std::move(list));
    }

public:
    /// "connected", "connecting" or "disconnected".
    Q_INVOKABLE void setConnection(const QString &state)
    {
        m_sensor.set(state == u"connected"    ? DistanceSensorLink::State::connected
                     : state == u"connecting" ? DistanceSensorLink::State::connecting
                                              : DistanceSensorLink::State::disconnected);
    }
    Q_INVOKABLE void setFrequency(int frequency) { m_frequency = frequency; }
    /// Feeds the first `count` samples of the five-repetition trace (all of them for -1), 100 ms apart.
    Q_INVOKABLE void feed(int count)
    {
        const std::vector<int> &distances = trace();
        const size_t end = count < 0 ? distances.size() : std::min(distances.size(), m_fed + size_t(count));
        for (; m_fed < end; ++m_fed) {
            m_nowMs += 100;
            m_env.clock->advance(100);
            m_lastDistance = distances[m_fed];
            ++m_samples;
            m_tavik->updateDistance(double(m_lastDistance));
        }
    }
    Q_INVOKABLE int repCount() const { return m_tavik->repCount(); }
    Q_INVOKABLE bool isExercising() const { return m_tavik->isExercising(); }
    Q_INVOKABLE int chartType() const { return m_env.settings.tavikChartTypeSelection(); }
    Q_INVOKABLE int recordedReps() const
    {
        const ExerciseSet *set = m_player->currentBasePlayer()->baseExercise().getCurrentSet();
        return set && set->repStatistics ? static_cast<int>(set->repStatistics->size()) : 0;
    }

    Q_INVOKABLE movara::TavikCalibrationPageViewModel *calibrationPage()
    {
        TavikCalibrationPageViewModel::Services services;
        services.deviceProperties = [this] { return m_tavik->deviceProperties(); };
        services.updateDeviceProperties = [this](const TavikDeviceProperties &properties) {
            return m_tavik->updateDeviceProperties(properties);
        };
        services.isConnected = [this] { return m_sensor.state() == DistanceSensorLink::State::connected; };
        services.latestDistance = [this] { return m_lastDistance; };
        services.samplesReceived = [this] { return m_samples; };
        services.singleShot = m_shots.singleShot();
        auto *made = new TavikCalibrationPageViewModel(std::move(services), this);
        connect(&m_sensor, &DistanceSensorLink::stateChanged, made, &TavikCalibrationPageViewModel::connectionChanged);
        return made;
    }
    /// Two seconds of the calibration run, the sensor reporting the given distance on the way.
    Q_INVOKABLE void holdDuringCalibration(int distance)
    {
        for (int i = 0; i < 20; ++i) {
            m_lastDistance = distance;
            ++m_samples;
            m_shots.advance(std::chrono::milliseconds(100));
        }
    }
    /// The reference stored under "tavik_device_properties", -1 when none is stored.
    Q_INVOKABLE int storedReference() const
    {
        const auto it = m_env.preferences.values.find(TavikState::kDevicePropertiesKey);
        if (it == m_env.preferences.values.end())
            return -1;
        return Json::parse(std::get<std::string>(it->second)).at("lowestPinPositionHeight").get<int>();
    }

    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

private:
    static const std::vector<int> &trace()
    {
        static const std::vector<int> distances = [] {
            QFile file(QStringLiteral(MOVARA_SOURCE_DIR "/tools/tavik-traces/five-reps-60kg.json"));
            if (!file.open(QIODevice::ReadOnly))
                return std::vector<int>{};
            return Json::parse(file.readAll().toStdString()).at("distances").get<std::vector<int>>();
        }();
        return distances;
    }

    struct LoadedTavikWorkout {
        std::unique_ptr<TavikState> tavik;
        std::unique_ptr<WorkoutPlayer> player;
    };

    VirtualPlayerEnvironment m_env;
    std::unique_ptr<WorkoutPlayer> m_player;
    FakeDistanceSensorLink m_sensor;
    VirtualSingleShots m_shots;
    int m_frequency = 10;
    uint64_t m_samples = 0;
    int64_t m_nowMs = 0;
    int m_lastDistance = 0;
    size_t m_fed = 0;
    int m_calibrationsOpened = 0;
    std::unique_ptr<TavikState> m_tavik;
    std::vector<LoadedTavikWorkout> m_previous;
};

} // namespace movara::test_support
