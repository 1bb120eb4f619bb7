#pragma once

#include "backend/json.h"
#include "backend/programs/program-answers.h"
#include "backend/programs/program-routine.h"

#include <string>
#include <vector>

namespace movara::backend::programs {

/// What a generated program trains: the general strength program, handstand practice, or mobility.
enum class ProgramFocus { Strength, Handstand, Mobility };

/// The kinds of training day of a handstand or mobility program and the program's title; the days come in
/// turn on the training days the schedule answers give.
struct FocusSplit {
    std::string title;
    std::vector<DayPlan> days;
};

/// Handstand practice by the level answers ("status": a freestanding hold, a wall hold of 45 seconds and a
/// kick-up), with extra work for the chosen skills ("selectedSkills"). An unanswered level starts from the
/// foundation.
FocusSplit handstandSplit(const Json &questionnaire);

/// Mobility work for the body areas by their weights ("mobilityMuscleGroupPriorities", 0 to 1.5): the
/// weightier areas come first, an area weighted 0 is left out. With no area weighted at all, every area is
/// trained alike.
FocusSplit mobilitySplit(const Json &questionnaire);

/// The workout length of a handstand or mobility program, read from its own schedule answers: the
/// handstand schedule counts duration steps as the strength program does whatever the goals; the mobility
/// schedule's steps are 2.5 minutes from 5.
void readFocusMinutes(ProgramAnswers &answers, const Json &questionnaire, ProgramFocus focus);

} // namespace movara::backend::programs
