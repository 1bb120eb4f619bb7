#pragma once

#include "auto_router/stack-router.h"
#include "models/content/goal-journey-models/goal-journey-item.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/base-exercise.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"
#include "models/message-thread.model.h"
#include "models/message.model.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

// Shortcuts that open the set page of a performed exercise, or the page of an exercise's preset.
namespace movara::navigation {

/// Who is signed in, as the shortcuts need it.
struct SignedInUser {
    std::optional<std::string> uid;
    bool isCoach = false;
};

struct ExerciseSetPageOptions {
    std::shared_ptr<const BaseExerciseWorkout> exercise;
    std::shared_ptr<const ExerciseSet> exerciseSet;
    std::shared_ptr<const MessageThread> messageThread;
    std::optional<bool> isSubmissionPage;
    std::shared_ptr<const Message> submissionMessage;
    /// Takes the set back when the page changed its video: a running workout holds its own copy of the set.
    std::function<void(const ExerciseSet &set)> onSetChanged;
};

/// The set page of the exercise: the athlete is the exercise's author, else the signed-in user; it is a
/// submission page when asked, else when the signed-in user is a coach.
bool openExerciseSetPage(StackRouter &router, const SignedInUser &user, const ExerciseSetPageOptions &options);
/// The route that openExerciseSetPage opens, for openers that show it their own way.
PageRouteInfo exerciseSetRoute(const SignedInUser &user, const ExerciseSetPageOptions &options);

/// An exercise (its preset id, else its own id) or a preset (its id) with the parent preset it is a
/// progression of, if any.
struct PresetTarget {
    std::optional<std::string> ownPresetId;
    std::optional<std::string> parentPresetId;

    /// A slot of either form: a routine's or a performed exercise.
    template <typename Family> static PresetTarget of(const BaseExercise<Family> &exercise)
    {
        return PresetTarget{exercise.presetId ? exercise.presetId : std::optional<std::string>(exercise.id),
                            exercise.parentPresetId};
    }
    static PresetTarget of(const ExercisePreset &preset);
};

/// The preset's page; a progression opens its parent at itself. Fails with "Cant open tutor without the
/// exercise or its id" without a target.
bool openTutorPagePreset(StackRouter &router, const std::optional<PresetTarget> &target, bool showWorkoutControls = false);
/// The item's preset page, at the item's own progression when it has a parent.
bool openTutorPageItem(StackRouter &router, const GoalJourneyItem &item);

} // namespace movara::navigation
