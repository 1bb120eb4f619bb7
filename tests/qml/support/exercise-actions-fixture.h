#pragma once

#include "components/pages/workout-page/exercise-actions/below-exercise-player-options.view-model.h"
#include "components/pages/workout-page/exercise-actions/exercise-note-history-page.view-model.h"
#include "components/pages/workout-page/exercise-actions/exercise-player-actions.view-model.h"
#include "components/pages/workout-page/exercise-actions/next-prev-progression-preview.view-model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"
#include "support/player-environment.h"

#include <QObject>
#include <QPromise>

#include <memory>

namespace movara::test_support {

/// A running workout of one exercise for the views under its player: the action row, the progression card,
/// the options block and the note history, over fakes that count what they were asked to open.
class ExerciseActionsFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int settingsOpened MEMBER m_settingsOpened CONSTANT)
    Q_PROPERTY(QString openedLog MEMBER m_openedLog CONSTANT)
public:
    using QObject::QObject;

    Q_INVOKABLE void load(const QString &exerciseJson)
    {
        m_player.reset();
        m_player = m_env.playOne(exerciseJson.toStdString());
    }
    Q_INVOKABLE movara::ExercisePlayerActionsViewModel *actions()
    {
        return new ExercisePlayerActionsViewModel(base(), {}, false, false, this);
    }
    Q_INVOKABLE movara::NextPrevProgressionPreviewViewModel *preview()
    {
        return new NextPrevProgressionPreviewViewModel(base(), {}, this);
    }
    Q_INVOKABLE movara::BelowExercisePlayerOptionsViewModel *options()
    {
        BelowExercisePlayerOptionsViewModel::Services services;
        services.settings = &m_env.settings;
        services.openSettings = [this] {
            ++m_settingsOpened;
            m_settingsPage = std::make_shared<QPromise<void>>();
            m_settingsPage->start();
            return m_settingsPage->future();
        };
        return new BelowExercisePlayerOptionsViewModel(base(), std::move(services), this);
    }
    /// Leaves the settings page opened last.
    Q_INVOKABLE void closeSettings()
    {
        if (m_settingsPage)
            m_settingsPage->finish();
    }
    /// The history of one stored note, of the workout "thread-1".
    Q_INVOKABLE movara::ExerciseNoteHistoryPageViewModel *history()
    {
        ExerciseNoteServices services;
        services.signedInUid = [] { return std::optional<std::string>("me"); };
        services.fetchExerciseEntriesForPresetId = [](const std::string &, const std::string &) {
            BaseExerciseWorkout entry = BaseExerciseWorkout::fromJson(Json::parse(
                R"({"id": "e", "name": "Row", "sets": [{}], "exerciseNote": "Grip wide", "workoutThreadId": "thread-1",
                    "workoutFinishedAt": 1738600000000})"));
            return QtFuture::makeReadyFuture(std::vector<BaseExerciseWorkout>{entry});
        };
        services.openWorkoutLog = [this](const std::string &id) { m_openedLog = QString::fromStdString(id); };
        return new ExerciseNoteHistoryPageViewModel(base(), std::move(services), this);
    }
    Q_INVOKABLE QString selectedProgressionId()
    {
        return QString::fromStdString(base().baseExercise().selectedProgressionId.value_or(""));
    }
    Q_INVOKABLE bool recordForm() { return m_env.settings.recordForm(); }

private:
    BaseExercisePlayer &base() { return *m_player->currentBasePlayer(); }

    VirtualPlayerEnvironment m_env;
    std::unique_ptr<WorkoutPlayer> m_player;
    std::shared_ptr<QPromise<void>> m_settingsPage;
    int m_settingsOpened = 0;
    QString m_openedLog;
};

} // namespace movara::test_support
