#pragma once

#include "backend/json.h"
#include "backend/programs/exercise-pool.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace movara::backend::programs {

/// How one phase of a personal program trains: the repetitions and effort of the main lifts, their sets and
/// the rests. The phases follow each other from light to heavy.
struct PhasePlan {
    std::string name;
    std::string repRange;
    /// Repetitions in reserve at the end of a set.
    std::string reserve;
    int mainSets = 3;
    int mainRestSeconds = 90;
    int accessoryRestSeconds = 60;
    int holdSeconds = 30;

    /// Every phase of a program, in order.
    static const std::vector<PhasePlan> &phases();
    /// Each phase lasts this many whole weeks.
    static constexpr int kWeeks = 4;
    /// The plan of the phase at the index; phases past the last train as the last does.
    static const PhasePlan &at(size_t index);
};

/// One kind of training day of a split: what it trains, and which of two variants of it this is.
struct DayPlan {
    std::string name;
    /// Split components, as the questionnaire's split builder names them ("fullbody", "upper-pulling", ...).
    std::vector<std::string> components;
    /// 0 for the A day, 1 for the B day: a B day takes the next exercise of an ability where there is one.
    int variant = 0;
    /// The day's position in the split.
    int64_t dayIndex = 0;
    /// Whether the day ends with core and conditioning when its own work leaves time; practice days train
    /// only their own components.
    bool fillers = true;
};

/// The exercise the athlete chose for an ability (preset ids by ability key).
using ExerciseChoices = std::map<std::string, std::string>;

/// A routine as the App stores it, and how long the App counts it to take.
struct BuiltRoutine {
    Json routine;
    int64_t seconds = 0;
    /// The ability and preset of every exercise, in routine order.
    std::vector<std::pair<std::string, std::string>> exercises;
};

/// Makes the routine of a training day: a short warm-up, then the day's abilities (compound lifts first),
/// then core and conditioning where the day takes them, each with the first preset the equipment allows, with
/// sets added or taken away until the routine lasts as long as the athlete asked.
class RoutineBuilder {
public:
    RoutineBuilder(const ExercisePool &pool, const ExerciseChoices &choices, std::function<std::string()> newId);

    BuiltRoutine build(const DayPlan &day, const PhasePlan &phase, int64_t targetSeconds) const;

    /// Seconds one set of the exercise takes as the App counts it: the work (the seconds goal, else the
    /// behaviour's duration, else 45), twice and ten seconds more for an exercise done on each side, and the
    /// rest of its timings.
    static int64_t setSeconds(const Json &exercise);

private:
    struct Candidate;
    std::vector<Candidate> candidates(const DayPlan &day, const PhasePlan &phase) const;
    Json warmUp() const;
    Json exercise(const Candidate &candidate, int64_t sets) const;

    const ExercisePool &m_pool;
    const ExerciseChoices &m_choices;
    std::function<std::string()> m_newId;
};

/// The abilities a split component trains, most important first; none for practice that makes no routine of
/// its own (mobility, handstand).
const std::vector<std::string> &abilitiesOf(const std::string &component);
/// The name of an ability as the athlete reads it.
std::string abilityTitle(const std::string &ability);
/// Whether the ability is one of the main lifts that a day starts with and that train in the phase's sets.
bool isCompoundAbility(const std::string &ability);

} // namespace movara::backend::programs
