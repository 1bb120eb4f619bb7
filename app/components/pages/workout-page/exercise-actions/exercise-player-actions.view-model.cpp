#include "components/pages/workout-page/exercise-actions/exercise-player-actions.view-model.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/player-state.h"
#include "players/superset-exercise.player.h"
#include "players/workout.player.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara {

namespace {

using SensorState = DistanceSensorLink::State;

ExerciseAction sensorAction(SensorState state)
{
    // Fixed texts in every language.
    switch (state) {
    case SensorState::connecting:
        return {"sensor", QStringLiteral("Connecting..."), QString(), false, true};
    case SensorState::connected:
        return {"sensor", QStringLiteral("Disconnect Tavik"), QStringLiteral("bluetooth")};
    case SensorState::disconnected:
        break;
    }
    return {"sensor", QStringLiteral("Connect Tavik"), QStringLiteral("bluetooth")};
}

std::vector<ExerciseAction> baseActions(BaseExerciseWorkout &exercise, const ExerciseActionsInput &input)
{
    auto *options = Texts::instance().workout()->belowExerciseOptions();
    auto *progressions = Texts::instance().workout()->progressionSelection();
    auto *player = Texts::instance().workout()->baseExercisePlayer();
    const bool hasProgressions = exercise.progressions && !exercise.progressions->empty();

    std::vector<ExerciseAction> row;
    if (input.showAllSetsAction)
        row.push_back({"sets", player->sets(), QStringLiteral("list")});
    if (hasProgressions && exercise.hasNextProgression())
        row.push_back({"progress", progressions->progress(), QStringLiteral("expand_less")});
    if (exercise.hasPrevProgression() && exercise.prevProgression())
        row.push_back({"regress", progressions->regress(), QStringLiteral("expand_more")});
    if (hasProgressions)
        row.push_back({"allProgressions", options->allProgressions(), QStringLiteral("list")});
    if (input.showNoteAction)
        row.push_back({"note", player->noteTitle(), QStringLiteral("note")});
    if (!exercise.disableReplaceExercise.value_or(false))
        row.push_back({"swap", options->swap(), QStringLiteral("swap_horiz")});
    row.push_back({"statistics", options->statistics(), QStringLiteral("bar_chart")});
    if ((exercise.isTavikCompatible() && input.sensorAllowed) || input.sensor == SensorState::connected)
        row.push_back(sensorAction(input.sensor));
    return row;
}

/// A warm-up block of the program offers the program's other blocks; any other block its own alternatives.
bool hasAlternative(SupersetExerciseWorkout &superset, const SequentialSchedule *program)
{
    if (program && program->warmupConfigs)
        for (const auto &config : *program->warmupConfigs)
            if (config.exercises &&
                std::any_of(config.exercises->begin(), config.exercises->end(),
                            [&superset](const SupersetExerciseRoutine &block) { return block.id == superset.id; }))
                return true;
    const auto &alternatives = superset.alternativeExercises;
    return alternatives && std::any_of(alternatives->begin(), alternatives->end(), [](const auto &alternative) {
               return alternative.template as<SupersetExerciseRoutine>() != nullptr;
           });
}

} // namespace

std::vector<ExerciseAction> exercisePlayerActions(ExercisePlayer &player, const ExerciseActionsInput &input)
{
    if (auto *base = dynamic_cast<BaseExercisePlayer *>(&player))
        return baseActions(base->baseExercise(), input);
    if (auto *superset = dynamic_cast<SupersetExercisePlayer *>(&player)) {
        if (!hasAlternative(superset->supersetExercise(), input.program))
            return {};
        return {{"selectAlternative", Texts::instance().workout()->belowExerciseOptions()->selectAlternative(),
                 QStringLiteral("sync")}};
    }
    return {};
}

ExercisePlayerActionsViewModel::ExercisePlayerActionsViewModel(ExercisePlayer &player, Services services,
                                                               bool showAllSetsAction, bool showNoteAction,
                                                               QObject *parent)
    : QObject(parent), m_player(&player), m_services(std::move(services)), m_showAllSetsAction(showAllSetsAction),
      m_showNoteAction(showNoteAction)
{
    connect(&player.playerState(), &PlayerState::stateChanged, this, &ExercisePlayerActionsViewModel::actionsChanged);
    if (m_services.sensor)
        connect(m_services.sensor, &DistanceSensorLink::stateChanged, this, [this] {
            if (m_player)
                m_player->workoutPlayer().updateWorkoutPlayerSubject();
            emit actionsChanged();
        });
}

BaseExercisePlayer *ExercisePlayerActionsViewModel::basePlayer() const
{
    return dynamic_cast<BaseExercisePlayer *>(m_player.data());
}

std::vector<ExerciseAction> ExercisePlayerActionsViewModel::current() const
{
    if (!m_player)
        return {};
    ExerciseActionsInput input;
    input.showAllSetsAction = m_showAllSetsAction;
    input.showNoteAction = m_showNoteAction;
    input.sensor = m_services.sensor ? m_services.sensor->state() : DistanceSensorLink::State::disconnected;
    input.sensorAllowed = m_services.sensorAllowed && m_services.sensorAllowed();
    SchedulePtr program;
    if (m_services.cachedSchedule) {
        const auto &programId = m_player->workoutPlayer().workout.programId;
        program = m_services.cachedSchedule(programId.value_or(Schedule::kPersonalProgramId));
    }
    input.program = program.get();
    return exercisePlayerActions(*m_player, input);
}

QVariantList ExercisePlayerActionsViewModel::actions() const
{
    QVariantList maps;
    for (const auto &action : current())
        maps.append(QVariantMap{{"key", QString::fromStdString(action.key)},
                                {"label", action.label},
                                {"icon", action.icon},
                                {"enabled", action.enabled},
                                {"busy", action.busy}});
    return maps;
}

void ExercisePlayerActionsViewModel::trigger(const QString &key)
{
    BaseExercisePlayer *base = basePlayer();
    if (key == "selectAlternative") {
        if (auto *superset = dynamic_cast<SupersetExercisePlayer *>(m_player.data());
            superset && m_services.selectAlternative)
            m_services.selectAlternative(*superset);
        return;
    }
    if (!base)
        return;
    BaseExerciseWorkout &exercise = base->baseExercise();
    if (key == "progress" || key == "regress") {
        if (key == "progress")
            exercise.selectNextProgression();
        else
            exercise.selectPrevProgression();
        base->updatePlayerState();
    } else if (key == "sets" && m_services.openAllSets) {
        m_services.openAllSets(*base);
    } else if (key == "allProgressions" && m_services.openProgressionSelection) {
        QPointer<BaseExercisePlayer> player = base;
        whenDone(
            this, m_services.openProgressionSelection(*base),
            [player] {
                if (player)
                    player->updatePlayerState();
            },
            [](const std::exception &error) { log().warning(std::string("Choosing a progression: ") + error.what()); });
    } else if (key == "note" && m_services.showNote) {
        m_services.showNote(Texts::instance().workout()->baseExercisePlayer()->noteTitle(),
                            QString::fromStdString(exercise.getNote().value_or("")));
    } else if (key == "swap" && m_services.swapExercise) {
        m_services.swapExercise(*base);
    } else if (key == "statistics" && m_services.openStatistics) {
        m_services.openStatistics(*base);
    } else if (key == "sensor" && m_services.sensor) {
        QPointer<DistanceSensorLink> sensor = m_services.sensor;
        QFuture<void> done;
        const bool connecting = sensor->state() != DistanceSensorLink::State::connected;
        if (!connecting) {
            done = sensor->disconnectSensor();
        } else {
            emit actionsChanged();
            done = sensor->autoConnect();
        }
        whenDone(
            this, done,
            [this, sensor, connecting] {
                emit actionsChanged();
                if (!connecting || !sensor || sensor->state() == DistanceSensorLink::State::connected)
                    return;
                if (const std::optional<std::string> error = sensor->lastError(); error && m_services.showSensorError)
                    m_services.showSensorError(QString::fromStdString(*error));
            },
            [this](const std::exception &) { emit actionsChanged(); });
    }
}

} // namespace movara
