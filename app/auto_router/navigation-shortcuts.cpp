#include "auto_router/navigation-shortcuts.h"

#include "auto_router/client-routes.h"

#include <stdexcept>

namespace movara::navigation {

bool openExerciseSetPage(StackRouter &router, const SignedInUser &user, const ExerciseSetPageOptions &options)
{
    return router.push(exerciseSetRoute(user, options));
}

PageRouteInfo exerciseSetRoute(const SignedInUser &user, const ExerciseSetPageOptions &options)
{
    ExerciseSetNoteRoute::Options route;
    route.exercise = options.exercise;
    route.exerciseSet = options.exerciseSet;
    route.messageThread = options.messageThread;
    route.submissionMessage = options.submissionMessage;
    route.onSetChanged = options.onSetChanged;
    if (options.exercise) {
        route.entryId = options.exercise->entryId;
        route.uid = options.exercise->createdBy;
    }
    if (!route.uid)
        route.uid = user.uid;
    if (options.exerciseSet)
        route.setId = options.exerciseSet->id;
    route.isSubmissionPage = options.isSubmissionPage.value_or(user.isCoach);
    return ExerciseSetNoteRoute(std::move(route));
}

PresetTarget PresetTarget::of(const ExercisePreset &preset)
{
    return PresetTarget{preset.id, preset.parentPresetId};
}

bool openTutorPagePreset(StackRouter &router, const std::optional<PresetTarget> &target, bool showWorkoutControls)
{
    if (!target || !target->ownPresetId)
        throw std::invalid_argument("Cant open tutor without the exercise or its id");
    if (target->parentPresetId)
        return router.push(PresetRoute(target->parentPresetId, target->ownPresetId, showWorkoutControls));
    return router.push(PresetRoute(target->ownPresetId, std::nullopt, showWorkoutControls));
}

bool openTutorPageItem(StackRouter &router, const GoalJourneyItem &item)
{
    const std::optional<std::string> presetId = item.presetId ? item.presetId : item.id;
    return router.push(PresetRoute(presetId, item.parentPresetId ? presetId : std::nullopt));
}

} // namespace movara::navigation
