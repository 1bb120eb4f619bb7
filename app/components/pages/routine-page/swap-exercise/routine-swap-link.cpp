#include "components/pages/routine-page/swap-exercise/routine-swap-link.h"

#include "components/pages/routine-page/routine-page.view-model.h"

namespace movara {

std::optional<RoutineSwapLink> RoutineSwapLink::of(const RouteData &data)
{
    const std::optional<std::string> routineId = data.queryParam("routineId");
    const std::optional<std::string> exerciseId = data.queryParam("exerciseId");
    if (!routineId || routineId->empty() || !exerciseId || exerciseId->empty())
        return std::nullopt;
    return RoutineSwapLink{*routineId, *exerciseId};
}

bool openLinkedSwap(RoutinePageViewModel &page, const std::string &exerciseId, RoutineSwapKind kind)
{
    const RoutinePtr &routine = page.routine();
    if (!routine || routine->isSkeleton)
        return false;
    const auto *found = dynamic_cast<const BaseExerciseRoutine *>(
        routine->getExerciseFirstWhere([&exerciseId](const ExerciseRoutine &candidate) { return candidate.id == exerciseId; }));
    // A replaced exercise is no longer in the list, so its preview offers nothing either.
    if (!found || found->isReplaced == true)
        return false;
    // The page's actions take a handle as its list hands them: a copy of the routine's exercise.
    const ExerciseHandle handle = ExerciseHandle::plan(ValuePtr<ExerciseRoutine>(BaseExerciseRoutine(*found)));
    switch (kind) {
    case RoutineSwapKind::exercise:
        if (!page.previewRules(handle).showsReplace)
            return false;
        page.openReplaceExercise(handle);
        return page.swapExercisePage() != nullptr;
    case RoutineSwapKind::ability:
    case RoutineSwapKind::program: {
        const AbilityOptionPreviewLook look = page.abilityPreview(handle);
        const bool offered = kind == RoutineSwapKind::ability ? look.isCombined()
                                                              : look.visible() && !look.isCombined() && look.programAbility;
        if (!offered)
            return false;
        page.swapAbilityExercise(handle);
        return true;
    }
    }
    return false;
}

} // namespace movara
