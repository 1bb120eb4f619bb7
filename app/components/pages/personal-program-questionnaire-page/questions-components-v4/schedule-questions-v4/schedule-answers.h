#pragma once

#include "models/json.h"

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace movara::schedule_questions_v4 {

// The rules of the training days, split and workout duration questions over the whole answer map. Readers
// never write; each writer is one change of the map as the question makes it. Writers that "need the
// schedule" change nothing while the "schedule" section is missing; the others create the section they
// write into.

using Split = std::vector<std::vector<std::string>>;

/// The answer at a path as a whole number (a JSON round trip may have made it a real); none when absent.
std::optional<int> intAnswer(const Json &answers, std::initializer_list<const char *> path);

/// The weekday tiles' labels in the current language, Monday first ("Mo" ... "Su").
QStringList weekdayLabels();

/// Workouts per week are asked instead of weekdays.
bool isFrequencyMode(const Json &answers);
/// Seven flags, Monday first, for the weekday tiles; anything but true reads as not chosen.
std::vector<bool> weekdayTiles(const Json &answers);
/// The chosen weekdays, 0 without a stored list.
int chosenDayCount(const Json &answers);
/// The advice against training every day, shown under the tiles while all seven are chosen.
bool showEveryDayHint(const Json &answers);

/// A tap on weekday `day`: marks the schedule as changed by hand and flips the day; needs the schedule,
/// and a stored list of another length than 7 starts again from seven free days.
void toggleWeekday(Json &answers, int day);
/// Needs the schedule.
void setUseFrequency(Json &answers, bool useFrequency);
/// Workouts per week minus one; needs the schedule.
void setFrequency(Json &answers, int index);
/// Whether the user or the program chooses the split; the program's choice is the optimal split.
void setChooseSplit(Json &answers, int choice);
void setSplit(Json &answers, int split);
/// Stores a week from the split builder, a day without components as null, and marks the schedule as
/// changed by hand; storing needs the schedule.
void storeCustomSplit(Json &answers, const Split &split);
/// Drops the custom split; needs the schedule.
void clearCustomSplit(Json &answers);

/// Training days are answered: a weekly count in that mode, else (and also in that mode) a chosen weekday.
bool daysAnswered(const Json &answers);
/// The training days and split page may continue.
bool frequencyPageAnswered(const Json &answers);
/// The workout duration page may continue.
bool durationPageAnswered(const Json &answers);
/// The combined schedule page may continue.
bool schedulePageAnswered(const Json &answers);

/// The workout lengths offered, "~30 min." to "~120 min.", the same in every language.
std::vector<std::string> workoutDurationLabels();
/// Minutes of a workout length option: 30 + 15 per step.
int workoutDurationMinutes(int index);

/// Needs the schedule.
void setSpecifyDuration(Json &answers, int choice);
void setWorkoutDuration(Json &answers, int index);
void setTimeEfficiency(Json &answers, int choice);
void setSupersetsWithReducedRest(Json &answers, bool use);
/// Needs the schedule.
void setDurationExcludingMobilityAndHandstand(Json &answers, bool excluding);
bool durationExcludingMobilityAndHandstand(const Json &answers);
bool supersetsWithReducedRest(const Json &answers);

/// The note under the workout length question in the current language; empty for none.
std::string workoutDurationNote(const Json &answers, bool isSingleWorkout);
/// Whether mobility or handstand time is part of the program at all, which the separate-duration checkbox
/// and the summary are about.
bool hasMobilityOrHandstand(const Json &answers);

} // namespace movara::schedule_questions_v4
