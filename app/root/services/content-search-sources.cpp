#include "root/services/content-search-sources.h"

#include "api/content-search-access.h"
#include "blocs/assessment-form.state.h"
#include "blocs/exercises.state.h"
#include "blocs/prescription.state.h"
#include "blocs/program.state.h"
#include "blocs/schedule.state.h"
#include "blocs/users.state.h"

namespace movara {

ContentSearchService::Sources appContentSearchSources()
{
    ContentSearchService::Sources sources = contentSearchSources();
    // The holders are replaced with each account: each list is read from the one installed at the search.
    // The programs the lists show, those that ship with the back end among them.
    sources.programs = [] { return ProgramState::instance().getListedPrograms(); };
    sources.cachedSchedules = [] {
        std::vector<SequentialSchedule> schedules;
        for (const SchedulePtr &schedule : ScheduleStatusState::instance().cachedSchedules())
            schedules.push_back(*schedule);
        return schedules;
    };
    sources.heldExercises = [] {
        std::vector<std::shared_ptr<const ExerciseRoutine>> exercises;
        for (const ValuePtr<ExerciseRoutine> &exercise : ExercisesState::instance().exercises())
            exercises.push_back(sharedCopy(exercise));
        return exercises;
    };
    sources.heldPrescriptions = [] { return PrescriptionState::instance().prescriptions(); };
    sources.heldUsers = [] { return UsersState::instance().users(); };
    sources.heldAssessmentForms = [] { return AssessmentFormState::instance().assessmentForms(); };
    return sources;
}

} // namespace movara
