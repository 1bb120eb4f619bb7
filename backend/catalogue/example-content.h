#pragma once

#include "backend/json.h"

#include <cstddef>
#include <string>

namespace movara::backend::dataconnect {
class RelationalStore;
}

namespace movara::backend::catalogue {

// The example content of a new organisation beyond the catalogue's workouts and exercises: program templates,
// lectures its clients read and an intake form its coaches send. Each row's id is derived from the organisation's, so a
// second import writes the same rows again instead of adding more, and a coach's own rows are never touched.

/// Copies the catalogue's program templates (its schedules) into the organisation as its templates, by the coach.
/// With ownRoutines, their days name the organisation's copies of the catalogue routines (copyExampleRoutines)
/// in place of the catalogue's. Answers how many.
size_t copyExampleSchedules(dataconnect::RelationalStore &store, const Json &catalogue, const std::string &organizationId,
                            const std::string &coachUid, bool ownRoutines);

/// Writes the example lectures as public lectures of the organisation, by the coach. Answers how many.
size_t copyExampleLectures(dataconnect::RelationalStore &store, const std::string &organizationId, const std::string &coachUid);

/// Writes the example intake form as a template of the organisation, by the coach. Answers how many.
size_t copyExampleAssessmentForms(dataconnect::RelationalStore &store, const std::string &organizationId,
                                  const std::string &coachUid);

/// Writes the example prescriptions (set and repetition schemes a coach applies to an exercise) into the
/// organisation, by the coach. Answers how many.
size_t copyExamplePrescriptions(dataconnect::RelationalStore &store, const std::string &organizationId,
                                const std::string &coachUid);

/// Writes the catalogue routines' exercises, each with its sets and prescription, as exercise templates of the
/// organisation, by the coach; a warm-up block and an exercise met before are skipped. Answers how many.
size_t copyExampleExerciseTemplates(dataconnect::RelationalStore &store, const Json &catalogue,
                                    const std::string &organizationId, const std::string &coachUid);

} // namespace movara::backend::catalogue
