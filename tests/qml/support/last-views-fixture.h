#pragma once

#include "components/pages/workout-finish-page/completion-dialog.view-model.h"
#include "components/pages/workout-page/workout-exercise-items/exercise-set-inputs.view-model.h"
#include "models/content/routine-workout/exercises/exercise-status/personal-records.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"
#include "support/player-environment.h"
#include "utils/progressive-overload-assistant.h"

#include <QObject>

#include <memory>

namespace movara::test_support {

/// The views that follow a set and a workout, for their view tests: set rows with records or with the
/// overload assistant's hint, and the phase and program completion dialogs over a recorded acknowledgement.
class LastViewsFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int acknowledged MEMBER m_acknowledged CONSTANT)
    Q_PROPERTY(int programsOpened MEMBER m_programsOpened CONSTANT)
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    using QObject::QObject;

    Q_INVOKABLE void load(const QString &exerciseJson)
    {
        m_player.reset();
        m_env.loadWithoutGetReady();
        ExerciseWorkoutList exercises;
        exercises.emplace_back(BaseExerciseWorkout::fromJson(Json::parse(exerciseJson.toStdString())));
        m_player = m_env.play(std::move(exercises));
    }
    /// A row of the loaded exercise compared with the stored records, records shown.
    Q_INVOKABLE movara::ExerciseSetInputsViewModel *rowWithRecords(int index, const QString &recordsJson)
    {
        ExerciseSetInputsViewModel *row = plainRow(index);
        row->setRecords(PersonalRecords::fromJson(Json::parse(recordsJson.toStdString())), true);
        return row;
    }
    /// A row of the loaded exercise with an overload assistant that advises the progression change given.
    Q_INVOKABLE movara::ExerciseSetInputsViewModel *rowWithHint(int index, int advice)
    {
        BaseExercisePlayer &player = base();
        player.overloadAssistant =
            std::make_unique<ProgressiveOverloadAssistant>(player.baseExercise(), std::nullopt, false, "beginner", 80);
        player.overloadAssistant->progressionRecommendation = advice;
        return plainRow(index);
    }
    Q_INVOKABLE QString selectedProgression() { return QString::fromStdString(base().baseExercise().selectedProgressionId.value_or("")); }

    Q_INVOKABLE movara::CompletionDialogViewModel *phaseDialog(const QString &scheduleJson)
    {
        return CompletionDialogViewModel::phase(schedule(scheduleJson), services(), this);
    }
    Q_INVOKABLE movara::CompletionDialogViewModel *programDialog(const QString &scheduleJson)
    {
        return CompletionDialogViewModel::program(schedule(scheduleJson), services(), this);
    }

    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

private:
    BaseExercisePlayer &base() { return *m_player->currentBasePlayer(); }
    ExerciseSetInputsViewModel *plainRow(int index)
    {
        return new ExerciseSetInputsViewModel(base(), m_env.settings, index,
                                              std::make_unique<VirtualTickSource>(m_weightClock),
                                                   std::make_unique<VirtualTickSource>(m_weightClock), this);
    }
    static SequentialSchedule schedule(const QString &json) { return *SequentialSchedule::fromJson(Json::parse(json.toStdString())); }
    CompletionDialogViewModel::Services services()
    {
        return CompletionDialogViewModel::Services{
            .acknowledge = [this](SequentialSchedule &) {
                ++m_acknowledged;
                return QtFuture::makeReadyFuture();
            },
            .openProgram = [this](const SequentialSchedule &) { ++m_programsOpened; },
            .reportError = {},
        };
    }

    VirtualPlayerEnvironment m_env;
    std::shared_ptr<VirtualClock> m_weightClock = std::make_shared<VirtualClock>();
    std::unique_ptr<WorkoutPlayer> m_player;
    int m_acknowledged = 0;
    int m_programsOpened = 0;
};

} // namespace movara::test_support
