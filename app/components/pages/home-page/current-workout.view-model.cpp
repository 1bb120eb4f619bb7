#include "components/pages/home-page/current-workout.view-model.h"

#include "utils/logging.h"
#include "utils/utils.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>

namespace movara {

namespace {

constexpr int kCurrentWorkoutTickMs = 1000;
/// A workout without picture of its own shows the packaged gym photo.
constexpr const char *kCurrentWorkoutPlaceholderThumbnail = "qrc:/assets/images/gym.JPG";

} // namespace

CurrentWorkoutViewModel::CurrentWorkoutViewModel(Services services, std::unique_ptr<ITickSource> ticks, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_ticks(std::move(ticks))
{
    refresh();
}

CurrentWorkoutViewModel::~CurrentWorkoutViewModel()
{
    if (m_ticks)
        m_ticks->stop();
}

Workout *CurrentWorkoutViewModel::workout() const
{
    return m_services.activeWorkout ? m_services.activeWorkout() : nullptr;
}

bool CurrentWorkoutViewModel::hasWorkout() const
{
    return workout() != nullptr;
}

bool CurrentWorkoutViewModel::isCardio() const
{
    const Workout *active = workout();
    return active && active->workoutType == WorkoutType::CARDIO;
}

QString CurrentWorkoutViewModel::cardioIcon() const
{
    const Workout *active = workout();
    switch (active && active->cardioType ? *active->cardioType : CardioType::indoorBike) {
    case CardioType::running:
        return QStringLiteral("directions_run");
    case CardioType::rowing:
        return QStringLiteral("rowing");
    case CardioType::indoorBike:
        break;
    }
    return QStringLiteral("directions_bike");
}

QString CurrentWorkoutViewModel::thumbnail() const
{
    Workout *active = workout();
    if (!active)
        return {};
    return QString::fromStdString(active->thumbnail().value_or(kCurrentWorkoutPlaceholderThumbnail));
}

QString CurrentWorkoutViewModel::name() const
{
    const Workout *active = workout();
    return active ? QString::fromStdString(active->getName()) : QString();
}

QString CurrentWorkoutViewModel::elapsedText() const
{
    const Workout *active = workout();
    if (!active || !m_services.nowMs)
        return {};
    const int64_t seconds = std::max<int64_t>(0, (m_services.nowMs() - active->startedAt.value_or(0)) / 1000);
    return QString::fromStdString(secondsToHHMMSS(seconds));
}

void CurrentWorkoutViewModel::openWorkout()
{
    switch (m_services.runner ? m_services.runner() : Runner::none) {
    case Runner::player:
        if (m_services.openWorkoutPage)
            m_services.openWorkoutPage();
        break;
    case Runner::cardioSession:
        if (workout() && m_services.openCardioWorkoutPage)
            m_services.openCardioWorkoutPage();
        break;
    case Runner::none:
        break;
    }
}

void CurrentWorkoutViewModel::discard()
{
    if (!m_services.confirmDiscard || !m_services.cancelWorkout)
        return;
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    m_lastDiscard = promise->future();
    whenDone(
        this, m_services.confirmDiscard(),
        [this, promise](const std::optional<bool> &confirmed) {
            if (confirmed != true) {
                promise->finish();
                return;
            }
            whenDone(
                this, m_services.cancelWorkout(), [promise](bool) { promise->finish(); },
                [promise](const std::exception &error) {
                    log().warning(std::string("The workout could not be discarded: ") + error.what());
                    promise->finish();
                });
        },
        [promise](const std::exception &) { promise->finish(); });
}

void CurrentWorkoutViewModel::refresh()
{
    if (m_ticks) {
        if (hasWorkout() && !m_ticks->isActive())
            m_ticks->start(kCurrentWorkoutTickMs, [this] { emit elapsedChanged(); });
        else if (!hasWorkout())
            m_ticks->stop();
    }
    emit workoutChanged();
    emit elapsedChanged();
}

} // namespace movara
