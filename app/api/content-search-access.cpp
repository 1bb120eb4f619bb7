#include "api/content-search-access.h"

#include "api/dataconnect/assessment-forms-db-dataconnect.h"
#include "api/dataconnect/exercises-db-dataconnect.h"
#include "api/dataconnect/lectures-db-dataconnect.h"
#include "api/dataconnect/prescriptions-db-dataconnect.h"
#include "api/dataconnect/presets-db-dataconnect.h"
#include "api/dataconnect/routines-db-dataconnect.h"
#include "api/dataconnect/schedules-db-dataconnect.h"
#include "api/dataconnect/users-db-dataconnect.h"
#include "models/services/model-services.h"

namespace movara {

namespace {

constexpr int kContentSearchPage = 20;

/// The items of a page, as the search takes them.
template <typename T> std::vector<T> pageItems(const dataconnect::PaginatedResult<T> &page)
{
    return page.items;
}

} // namespace

ContentSearchService::Sources contentSearchSources()
{
    ContentSearchService::Sources sources;
    sources.searchRoutines = [](const std::string &query) {
        return dataconnect::searchRoutinesPaginatedDataConnect(query, kContentSearchPage, 0).then(pageItems<Routine>);
    };
    sources.searchSchedules = [](const std::string &query) {
        return dataconnect::searchOrgSchedulesPaginatedDataConnect(query, kContentSearchPage, 0)
            .then([](const dataconnect::PaginatedResult<SchedulePtr> &page) {
                std::vector<SequentialSchedule> schedules;
                for (const SchedulePtr &schedule : page.items)
                    if (schedule)
                        schedules.push_back(*schedule);
                return schedules;
            });
    };
    sources.searchPresets = [](const std::string &query) {
        return dataconnect::searchPresetsPaginatedDataConnect(query, kContentSearchPage, 0).then(pageItems<ExercisePreset>);
    };
    sources.searchExerciseTemplates = [](const std::string &query) {
        return dataconnect::searchExerciseTemplatesPaginatedDataConnect(query, kContentSearchPage, 0)
            .then([](const dataconnect::PaginatedResult<ValuePtr<ExerciseRoutine>> &page) {
                std::vector<std::shared_ptr<const ExerciseRoutine>> exercises;
                for (const ValuePtr<ExerciseRoutine> &exercise : page.items)
                    if (exercise)
                        exercises.push_back(sharedCopy(exercise));
                return exercises;
            });
    };
    sources.searchPrescriptions = [](const std::string &query) {
        return dataconnect::searchPrescriptionsPaginatedDataConnect(query, kContentSearchPage, 0)
            .then(pageItems<ExerciseBehavior>);
    };
    // The lecture search answers nothing for a failure or no organisation, which adds nothing.
    sources.searchLectures = [](const std::string &query) {
        return dataconnect::searchLecturesDataConnect(query).then([](const std::optional<std::vector<Tutor>> &lectures) {
            return lectures.value_or(std::vector<Tutor>{});
        });
    };
    sources.searchUsers = [](const std::string &query) {
        return dataconnect::searchUsersPaginatedDataConnect(query, kContentSearchPage, 0).then(pageItems<User>);
    };
    sources.searchAssessmentForms = [](const std::string &query) {
        return dataconnect::searchAssessmentFormTemplatesPaginatedDataConnect(query).then(pageItems<AssessmentFormTemplate>);
    };
    sources.isCoach = [] { return services::signedInUserIsCoach(); };
    return sources;
}

} // namespace movara
