#pragma once

#include "components/pages/workout-page/workout-exercise-items/exercise-player-page.view-model.h"
#include "components/pages/workout-page/workout-exercise-items/exercise-set-inputs.view-model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"
#include "support/player-environment.h"

#include <QObject>
#include <QVariant>

#include <memory>

namespace movara::test_support {

/// A running workout of one exercise on virtual time, for the set row's view tests: `load` an exercise's
/// JSON, take a `row`, and read back what reached the player's exercise.
class SetRowFixture : public QObject {
    Q_OBJECT
    /// How often a row asked to open its set's note page.
    Q_PROPERTY(int notesOpened MEMBER m_notesOpened CONSTANT)
public:
    using QObject::QObject;

    Q_INVOKABLE void load(const QString &exerciseJson)
    {
        m_player.reset();
        m_player = m_env.playOne(exerciseJson.toStdString());
    }
    Q_INVOKABLE movara::ExerciseSetInputsViewModel *row(int index)
    {
        auto *row = new ExerciseSetInputsViewModel(base(), m_env.settings, index,
                                                   std::make_unique<VirtualTickSource>(m_weightClock),
                                                   std::make_unique<VirtualTickSource>(m_weightClock), this);
        row->setNoteOpener([this](const navigation::ExerciseSetPageOptions &) { ++m_notesOpened; });
        return row;
    }
    /// The page of the exercise, its rows on the same weight clock.
    Q_INVOKABLE movara::ExercisePlayerPageViewModel *page()
    {
        return new ExercisePlayerPageViewModel(base(), m_env.settings, false,
                                               [this] { return std::make_unique<VirtualTickSource>(m_weightClock); }, this);
    }
    /// The same with the card asking for a first level; its "Select" only counts the choices opened.
    Q_INVOKABLE movara::ExercisePlayerPageViewModel *pageWithPrompt()
    {
        ExercisePlayerPageViewModel *made = page();
        made->setProgressionPrompt(new InitialProgressionSelectionViewModel(base(), [this](BaseExercisePlayer &) {
            ++m_choicesOpened;
            return QtFuture::makeReadyFuture();
        }));
        return made;
    }
    Q_INVOKABLE int choicesOpened() const { return m_choicesOpened; }
    /// Where the screenshots go; empty (no screenshots) unless MOVARA_SCREENSHOT_DIR is set.
    Q_INVOKABLE QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }
    Q_INVOKABLE int setCount() { return static_cast<int>(base().baseExercise().sets.size()); }
    /// The set's repetitions, or undefined.
    Q_INVOKABLE QVariant reps(int index)
    {
        const auto &reps = base().baseExercise().sets.at(static_cast<size_t>(index)).reps;
        return reps ? QVariant(*reps) : QVariant();
    }
    /// The set's band as its wire text, or undefined.
    Q_INVOKABLE QVariant band(int index)
    {
        const auto &band = base().baseExercise().sets.at(static_cast<size_t>(index)).resistanceBand;
        return band ? QVariant(QString::fromStdString(enumToWire(kResistanceBandValueWire, *band))) : QVariant();
    }
    /// Stores repetitions as a counter would, and announces the change as the player does.
    Q_INVOKABLE void countReps(int index, double reps)
    {
        base().baseExercise().sets.at(static_cast<size_t>(index)).reps = reps;
        base().updatePlayerState();
    }

private:
    BaseExercisePlayer &base() { return *m_player->currentBasePlayer(); }

    VirtualPlayerEnvironment m_env;
    std::shared_ptr<VirtualClock> m_weightClock = std::make_shared<VirtualClock>();
    std::unique_ptr<WorkoutPlayer> m_player;
    int m_notesOpened = 0;
    int m_choicesOpened = 0;
};

} // namespace movara::test_support
