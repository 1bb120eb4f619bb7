#pragma once

#include "blocs/distance-sensor-link.h"
#include "components/pages/workout-page/exercise-actions/below-exercise-player-options.view-model.h"
#include "components/shared/pose-estimation/current-set-status.view-model.h"
#include "components/pages/workout-page/workout-exercise-items/tavik-rep-progress.h"
#include "models/content/routine-workout/exercises/exercise-workout/rep-statistics.model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace movara {

class AppSettings;
class BaseExercisePlayer;
class IPreferences;
class TavikState;
class WearableState;

/// The content areas the chart setting chooses between.
enum class TavikContent { repBarChart, distanceChart, coinGame, empty };
/// 0, 1 and 2 name the charts and the game; any other stored value shows an empty area.
TavikContent tavikContentFor(int chartTypeSelection);
/// The line under the set status when the weight the pin selects differs from the set's: empty when they
/// match (numerically; both absent match), else the detected weight ("-" without one) and " kg selected".
QString tavikWeightLine(std::optional<int> detectedWeight, std::optional<double> setWeight);

/// The distance sensor's part of a base exercise's page in a running workout: the set status with the
/// weight the pin selects, the chosen content area (the rep-timing bars, the distance chart or the coin
/// game) with the sensor's connection state, and the settings dialog that switches the content, disconnects
/// and opens the calibration.
class BaseExercisePlayerTavikPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the exercise page")
    /// "connected", "connecting" or "disconnected".
    Q_PROPERTY(QString connection READ connection NOTIFY connectionChanged)
    /// Why the latest connection attempt of this page failed; empty before one and after a success.
    Q_PROPERTY(QString connectionError READ connectionError NOTIFY connectionChanged)
    /// "repBarChart", "distanceChart", "coinGame" or "empty".
    Q_PROPERTY(QString content READ content NOTIFY contentChanged)
    Q_PROPERTY(QString weightLine READ weightLine NOTIFY changed)
    Q_PROPERTY(bool isExercising READ isExercising NOTIFY changed)
    /// The rep-timing view: the bars, or its empty state while no repetition is done or running.
    Q_PROPERTY(bool showsBars READ showsBars NOTIFY changed)
    /// The distance view: "empty" (no samples in the set), "waiting" (none in the window) or "chart".
    Q_PROPERTY(QString distanceState READ distanceState NOTIFY changed)
    /// Grows with every sample the sensor reports, so the distance chart follows a set past its 1000 kept
    /// samples.
    Q_PROPERTY(qulonglong sampleCounter READ sampleCounter NOTIFY changed)
    Q_PROPERTY(movara::CurrentSetStatusViewModel *setStatus READ setStatus CONSTANT)
    /// The watch's heart rate and calories under the set status; an empty text is not shown.
    Q_PROPERTY(QString heartRateText READ heartRateText NOTIFY healthChanged)
    Q_PROPERTY(QString caloriesText READ caloriesText NOTIFY healthChanged)
    /// The options block under the desktop layout's exercise; null when the page was made without one.
    Q_PROPERTY(movara::BelowExercisePlayerOptionsViewModel *belowOptions READ belowOptions CONSTANT)
public:
    struct Services {
        TavikState *tavik = nullptr;
        DistanceSensorLink *sensor = nullptr;
        /// The sensor's samples per second, 0 while it does not measure.
        std::function<int()> frequency = [] { return 0; };
        /// Counts every distance the sensor reported.
        std::function<uint64_t()> samplesReceived = [] { return uint64_t(0); };
        AppSettings *settings = nullptr;
        /// The coin game's own settings.
        IPreferences *preferences = nullptr;
        /// The calibration page as a full-screen dialog.
        std::function<void()> openCalibration = [] {};
        /// The watch readings; none shows no health data.
        WearableState *wearable = nullptr;
    };

    BaseExercisePlayerTavikPageViewModel(BaseExercisePlayer &player, Services services, QObject *parent = nullptr);

    QString connection() const;
    QString connectionError() const { return m_connectionError; }
    TavikContent contentKind() const;
    QString content() const;
    QString weightLine() const;
    bool isExercising() const;
    bool showsBars() const;
    QString distanceState() const;
    qulonglong sampleCounter() const;
    QString heartRateText() const;
    QString caloriesText() const;
    CurrentSetStatusViewModel *setStatus() const { return m_setStatus; }
    BelowExercisePlayerOptionsViewModel *belowOptions() const { return m_belowOptions; }
    /// Takes the options block; set once, before the view reads the page.
    void setBelowOptions(BelowExercisePlayerOptionsViewModel *options);

    /// What the settings dialog shows, read once as it opens: "options" (maps of text, icon and selected)
    /// and "showsSensorRows" (Disconnect and Calibrate, only while connected) with their texts.
    Q_INVOKABLE QVariantMap dialogContent() const;
    /// Stores the choice and rebuilds the page, also for the choice already made.
    Q_INVOKABLE void chooseChartType(int index);
    /// Connects the sensor; an attempt that ends unconnected keeps the sensor's reason in connectionError.
    Q_INVOKABLE void connectSensor();
    Q_INVOKABLE void disconnectSensor();
    Q_INVOKABLE void openCalibration();

    /// What the rep-timing bars read on a frame.
    TavikRepFrame repFrame(int64_t nowMs) const;
    std::vector<RepStatistics> repStatistics() const;
    std::vector<int64_t> distanceSamples() const;
    int frequency() const { return m_services.frequency(); }
    /// The measured distance above the selected slot, for the coin game's ball.
    int normalizedDistance() const;
    IPreferences *preferences() const { return m_services.preferences; }

signals:
    void changed();
    void connectionChanged();
    void contentChanged();
    void healthChanged();

private:
    QPointer<BaseExercisePlayer> m_player;
    Services m_services;
    CurrentSetStatusViewModel *m_setStatus = nullptr;
    BelowExercisePlayerOptionsViewModel *m_belowOptions = nullptr;
    QString m_connectionError;
};

} // namespace movara
