#include "components/pages/workout-page/workout-exercise-items/base-exercise-player-tavik.page.h"

#include "blocs/tavik.state.h"
#include "blocs/wearable.state.h"
#include "components/pages/workout-page/workout-controls.rules.h"
#include "components/shared/pose-estimation/current-set-status.view-model.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"
#include "players/base-exercise.player.a.h"
#include "utils/app-settings.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QTimer>

#include <cmath>

namespace movara {

namespace {

ExerciseSet *currentSetOf(BaseExercisePlayer *player)
{
    return player ? player->baseExercise().getCurrentSet() : nullptr;
}

} // namespace

TavikContent tavikContentFor(int chartTypeSelection)
{
    switch (chartTypeSelection) {
    case 0:
        return TavikContent::repBarChart;
    case 1:
        return TavikContent::distanceChart;
    case 2:
        return TavikContent::coinGame;
    default:
        return TavikContent::empty;
    }
}

QString tavikWeightLine(std::optional<int> detectedWeight, std::optional<double> setWeight)
{
    const bool same = detectedWeight.has_value() == setWeight.has_value() &&
                      (!detectedWeight || static_cast<double>(*detectedWeight) == *setWeight);
    if (same)
        return {};
    // A fixed English text, as the rest of the sensor's line.
    return (detectedWeight ? QString::number(*detectedWeight) : QStringLiteral("-")) + QStringLiteral(" kg selected");
}

BaseExercisePlayerTavikPageViewModel::BaseExercisePlayerTavikPageViewModel(BaseExercisePlayer &player,
                                                                           Services services, QObject *parent)
    : QObject(parent), m_player(&player), m_services(std::move(services))
{
    CurrentSetStatusViewModel::Services status;
    status.player = [player = m_player]() -> BaseExercisePlayer * { return player; };
    // The repetitions the sensor counts in the running set of this exercise.
    status.liveRepCount = [this]() -> std::optional<int64_t> {
        if (!m_services.tavik || !m_services.tavik->repsFromSensor() || !m_player || !m_player->isCurrentPlayer())
            return std::nullopt;
        return m_services.tavik->repCount();
    };
    status.singleShot = [](std::chrono::milliseconds delay, std::function<void()> run) {
        QTimer::singleShot(delay, std::move(run));
    };
    m_setStatus = new CurrentSetStatusViewModel(std::move(status), this);
    m_setStatus->setIsOverlay(false);

    if (m_services.tavik)
        connect(m_services.tavik, &TavikState::changed, this, &BaseExercisePlayerTavikPageViewModel::changed);
    if (m_services.sensor)
        connect(m_services.sensor, &DistanceSensorLink::stateChanged, this, [this] {
            emit connectionChanged();
            emit changed();
        });
    if (m_services.wearable)
        connect(m_services.wearable, &WearableState::healthDataChanged, this,
                &BaseExercisePlayerTavikPageViewModel::healthChanged);
}

void BaseExercisePlayerTavikPageViewModel::setBelowOptions(BelowExercisePlayerOptionsViewModel *options)
{
    if (options)
        options->setParent(this);
    m_belowOptions = options;
}

QString BaseExercisePlayerTavikPageViewModel::connection() const
{
    const auto state = m_services.sensor ? m_services.sensor->state() : DistanceSensorLink::State::disconnected;
    switch (state) {
    case DistanceSensorLink::State::connected:
        return QStringLiteral("connected");
    case DistanceSensorLink::State::connecting:
        return QStringLiteral("connecting");
    default:
        return QStringLiteral("disconnected");
    }
}

TavikContent BaseExercisePlayerTavikPageViewModel::contentKind() const
{
    return tavikContentFor(m_services.settings ? m_services.settings->tavikChartTypeSelection() : 0);
}

QString BaseExercisePlayerTavikPageViewModel::content() const
{
    switch (contentKind()) {
    case TavikContent::repBarChart:
        return QStringLiteral("repBarChart");
    case TavikContent::distanceChart:
        return QStringLiteral("distanceChart");
    case TavikContent::coinGame:
        return QStringLiteral("coinGame");
    default:
        return QStringLiteral("empty");
    }
}

QString BaseExercisePlayerTavikPageViewModel::weightLine() const
{
    const ExerciseSet *set = currentSetOf(m_player);
    return tavikWeightLine(m_services.tavik ? m_services.tavik->detectedWeight() : std::nullopt,
                           set ? set->weight : std::nullopt);
}

bool BaseExercisePlayerTavikPageViewModel::isExercising() const
{
    return m_services.tavik && m_services.tavik->isExercising();
}

bool BaseExercisePlayerTavikPageViewModel::showsBars() const
{
    const ExerciseSet *set = currentSetOf(m_player);
    return (set && set->repStatistics && !set->repStatistics->empty()) || isExercising();
}

QString BaseExercisePlayerTavikPageViewModel::distanceState() const
{
    const ExerciseSet *set = currentSetOf(m_player);
    if (!set || !set->distanceReadings || set->distanceReadings->empty())
        return QStringLiteral("empty");
    // Without a sample rate (the sensor not measuring yet) the ten seconds hold no sample.
    if (frequency() <= 0)
        return QStringLiteral("waiting");
    return QStringLiteral("chart");
}

qulonglong BaseExercisePlayerTavikPageViewModel::sampleCounter() const
{
    return m_services.samplesReceived();
}

QString BaseExercisePlayerTavikPageViewModel::heartRateText() const
{
    return workoutControls::healthColumn(m_services.wearable).heartRate;
}

QString BaseExercisePlayerTavikPageViewModel::caloriesText() const
{
    return workoutControls::healthColumn(m_services.wearable).calories;
}

QVariantMap BaseExercisePlayerTavikPageViewModel::dialogContent() const
{
    auto *texts = Texts::instance().workout()->tavik();
    const int selected = m_services.settings ? m_services.settings->tavikChartTypeSelection() : 0;
    const QString names[] = {texts->repetitionTimings(), texts->distanceChart(), texts->coinGame()};
    const char *icons[] = {"bar_chart", "area_chart", "sports_esports"};
    QVariantList options;
    for (int i = 0; i < 3; ++i)
        options.append(QVariantMap{{QStringLiteral("text"), names[i]},
                                   {QStringLiteral("icon"), QString::fromLatin1(icons[i])},
                                   {QStringLiteral("selected"), i == selected}});
    // The row texts come from here: QML reads a member named "disconnect" as the object's own method, and so
    // would C++ but for the text tree's trailing underscore.
    return {{QStringLiteral("options"), options},
            {QStringLiteral("showsSensorRows"), connection() == QLatin1String("connected")},
            {QStringLiteral("disconnectText"), texts->disconnect_()},
            {QStringLiteral("calibrateText"), texts->calibrate()}};
}

void BaseExercisePlayerTavikPageViewModel::chooseChartType(int index)
{
    if (m_services.settings)
        m_services.settings->setTavikChartTypeSelection(index);
    if (m_player)
        m_player->updatePlayerState();
    emit contentChanged();
    emit changed();
}

void BaseExercisePlayerTavikPageViewModel::connectSensor()
{
    if (!m_services.sensor)
        return;
    m_connectionError.clear();
    emit connectionChanged();
    QPointer<DistanceSensorLink> sensor = m_services.sensor;
    whenDone(
        this, sensor->autoConnect(),
        [this, sensor] {
            if (!sensor || sensor->state() == DistanceSensorLink::State::connected)
                return;
            // An attempt that found nothing ends back at "not connected": without its reason the user
            // sees only the spinner come and go.
            m_connectionError = QString::fromStdString(sensor->lastError().value_or(std::string()));
            emit connectionChanged();
        },
        [](const std::exception &error) { log().warning(std::string("Connecting the distance sensor: ") + error.what()); });
}

void BaseExercisePlayerTavikPageViewModel::disconnectSensor()
{
    if (m_services.sensor)
        leaveRunning(this, m_services.sensor->disconnectSensor(), "Disconnecting the distance sensor");
}

void BaseExercisePlayerTavikPageViewModel::openCalibration()
{
    m_services.openCalibration();
}

TavikRepFrame BaseExercisePlayerTavikPageViewModel::repFrame(int64_t nowMs) const
{
    TavikRepFrame frame;
    frame.nowMs = nowMs;
    if (m_services.tavik) {
        frame.repCount = m_services.tavik->repCount();
        frame.isExercising = m_services.tavik->isExercising();
        frame.movingUp = m_services.tavik->movingUp();
    }
    const ExerciseSet *set = currentSetOf(m_player);
    frame.recordedReps = set && set->repStatistics ? static_cast<int>(set->repStatistics->size()) : 0;
    return frame;
}

std::vector<RepStatistics> BaseExercisePlayerTavikPageViewModel::repStatistics() const
{
    const ExerciseSet *set = currentSetOf(m_player);
    return set && set->repStatistics ? *set->repStatistics : std::vector<RepStatistics>{};
}

std::vector<int64_t> BaseExercisePlayerTavikPageViewModel::distanceSamples() const
{
    const ExerciseSet *set = currentSetOf(m_player);
    return set && set->distanceReadings ? *set->distanceReadings : std::vector<int64_t>{};
}

int BaseExercisePlayerTavikPageViewModel::normalizedDistance() const
{
    return m_services.tavik ? m_services.tavik->normalizedDistance() : 0;
}

} // namespace movara
