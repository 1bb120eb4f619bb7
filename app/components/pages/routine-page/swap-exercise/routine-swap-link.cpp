#include "components/pages/routine-page/swap-exercise/routine-swap-link.h"

#include "components/pages/routine-page/routine-page.view-model.h"
#include "models/schedule/sequential-schedule.model.h"

namespace movara {

std::optional<RoutineSwapLink> RoutineSwapLink::of(const RouteData &data)
{
    const std::optional<std::string> routineId = data.queryParam("routineId");
    const std::optional<std::string> exerciseId = data.queryParam("exerciseId");
    if (!routineId || routineId->empty() || !exerciseId || exerciseId->empty())
        return std::nullopt;
    return RoutineSwapLink{*routineId, *exerciseId};
}

std::optional<ScheduleEntry> programDayOfRoutine(const SequentialSchedule &program, const std::string &routineId)
{
    const auto *phases = program.workingPhases();
    if (!phases)
        return std::nullopt;
    std::optional<ScheduleEntry> first;
    for (size_t p = 0; p < phases->size(); ++p) {
        const auto &days = (*phases)[p].schedule;
        for (size_t d = 0; d < days.size(); ++d) {
            if (days[d].routineId != routineId)
                continue;
            ScheduleEntry day = days[d];
            day.scheduleId = program.id;
            day.phaseIndex = static_cast<int64_t>(p);
            day.entryIndex = static_cast<int64_t>(d);
            if (!day.finishedAt)
                return day;
            if (!first)
                first = std::move(day);
        }
    }
    return first;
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
