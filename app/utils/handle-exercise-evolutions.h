#pragma once

#include <string>
#include <vector>

namespace movara {

class BaseExerciseWorkout;
class ExerciseEvolution;
class ExerciseEvolutionLiteral;
class ExerciseEvolutionNew;
class ExerciseEvolutionWhenNew;
class Schedule;
class Workout;

// The goals that let a program's exercises evolve as the athlete gets stronger, in both of their schemes:
// goal literals attached to exercises and combined by "and" or "or", and the schedule's evolutions with
// conditions that must all hold. Whether one goal is met is the progression rule's decision.

/// Records in the schedule every goal literal of the workout's exercises that the workout met.
void checkExerciseLiteralsForWorkout(Workout &workout, Schedule &schedule);
bool checkLiteralFulfilled(BaseExerciseWorkout &exercise, const ExerciseEvolutionLiteral &literal);
void setFulfilledExerciseEvolutionLiteral(Schedule &schedule, const std::string &literalId);
/// Whether the older-scheme evolution's goals are met and it is not applied yet. Fails with
/// std::runtime_error "Unknown logic operator ..." for an operator other than "and" and "or".
bool hasFulfilledExerciseEvolution(const ExerciseEvolution &evolution, const Schedule &schedule);

/// Records in the schedule every condition of its evolutions that the workout met. Fails with
/// std::runtime_error "Condition id is null" when a met condition has no id.
void checkEvolutionConditionsForWorkout(Schedule &schedule, Workout &workout);
bool checkEvolutionWhenConditionFulfilled(BaseExerciseWorkout &exercise, const ExerciseEvolutionWhenNew &condition,
                                          const Schedule &schedule);
/// Whether every condition of the evolution is recorded as met.
bool checkEvolutionConditions(const Schedule &schedule, const ExerciseEvolutionNew &evolution);
/// The schedule's evolutions whose conditions are all met and that are not applied yet.
std::vector<ExerciseEvolutionNew> getFulfilledExerciseEvolutionNew(const Schedule &schedule);

/// Both checks after a finished workout, each on its own: a failure of one is logged and the other runs.
void updateScheduleEvolutions(Schedule &schedule, Workout &workout);

} // namespace movara
