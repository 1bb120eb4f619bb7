#pragma once

#include "backend/json.h"
#include "backend/programs/program-focus.h"

#include <functional>
#include <string>
#include <vector>

namespace movara::backend::programs {

/// What one generation made: the answer the App reads as its program result, and the routines that the
/// program's days name, to be stored as the caller's own.
struct GeneratedProgram {
    Json answer;
    std::vector<Json> routines;
};

/// The personal program generator: a rule-based function of the questionnaire, the running program and the
/// shipped exercise presets. The same request gives the same program, apart from the ids it makes.
///
/// The rules: three phases of four weeks, light to heavy. Workout days fall on the chosen weekdays, or are
/// spread over each week from the first day by the weekly count. The split follows the number of training
/// days a week (up to three full body, four upper and lower body, more push, pull and legs), unless the
/// athlete built a split of their own. Each kind of day gets one routine per phase, made of the presets the
/// equipment allows and sized to the chosen workout length. Answers that do not go together, or that the
/// equipment cannot serve, come back as improvement hints. An update keeps the days before the running
/// program's current day and every done day, and plans the rest anew; a program asking for its next cycle
/// is planned anew from its start. An adjustment of the current workout only ("modifyCurrentWorkoutOnly" with
/// an "adjustedDayIndex") makes that one open day's routine anew from the adjusted answers and leaves the rest
/// of the program, its own answers included, as it was.
class ProgramGenerator {
public:
    using IdSource = std::function<std::string()>;

    ProgramGenerator(Json presets, IdSource newId);

    /// The request: {"questionnaire": map, "currentSchedule": the running program, when it is an update,
    /// "modifyCurrentWorkoutOnly", "adjustedDayIndex" and "adjustedPhaseIndex" for a one-day adjustment}.
    /// Fails "invalid-argument" for a questionnaire that is no map or a day to adjust that is no open workout
    /// day, and "permission-denied" for another user's program.
    /// A handstand or mobility focus plans its own kinds of day (see program-focus.h) on the same calendar,
    /// phases and routine sizing.
    GeneratedProgram generate(const Json &request, const std::string &uid, ProgramFocus focus = ProgramFocus::Strength) const;

    /// The id of the personal program, which its generated routines name as their program.
    static constexpr const char *kPersonalProgramId = "ACADEMY_SCHEDULE_BUILDER_ID";
    static constexpr int kProgramVersion = 5;

private:
    Json m_presets;
    IdSource m_newId;
};

} // namespace movara::backend::programs
