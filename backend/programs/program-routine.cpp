#include "backend/programs/program-routine.h"

#include "backend/catalogue/catalogue-install.h"

#include <algorithm>
#include <set>

namespace movara::backend::programs {

namespace {

/// The work of a repetition set, in seconds, as the routine states it.
constexpr int64_t kRepetitionSetSeconds = 40;
/// The App's work time of a set that states none.
constexpr int64_t kDefaultWorkSeconds = 45;
constexpr int64_t kConditioningSeconds = 30;
constexpr int64_t kConditioningRestSeconds = 30;
constexpr int kFewestSets = 2;
constexpr int kMostSets = 5;
constexpr int kAccessorySets = 3;
/// How many presets of each of a day's abilities a routine may hold.
constexpr int kAbilityPasses = 3;
/// A routine counts as long enough this close to its target, and may run over by as much.
constexpr int64_t kShortfallSeconds = 60;
constexpr int64_t kOverrunSeconds = 120;

const std::set<std::string> &compoundAbilities()
{
    static const std::set<std::string> compound = {"squat", "hinge", "horizontal-push", "vertical-push", "vertical-pull",
                                                   "horizontal-pull"};
    return compound;
}

/// What every day ends with, so that a day whose own abilities the equipment cannot serve still trains.
const std::vector<std::string> &fillerAbilities()
{
    static const std::vector<std::string> fillers = {"core", "conditioning", "core", "conditioning", "core", "core"};
    return fillers;
}

bool flag(const Json &preset, const char *key)
{
    const auto it = preset.find(key);
    return it != preset.end() && *it == true;
}

} // namespace

const std::vector<PhasePlan> &PhasePlan::phases()
{
    static const std::vector<PhasePlan> plans = {
        {"Foundation", "10-12", "3", 3, 90, 60, 30},
        {"Build", "8-10", "2", 3, 120, 75, 40},
        {"Strength", "5-8", "2", 4, 150, 90, 45},
    };
    return plans;
}

const PhasePlan &PhasePlan::at(size_t index)
{
    return phases()[std::min(index, phases().size() - 1)];
}

const std::vector<std::string> &abilitiesOf(const std::string &component)
{
    static const std::map<std::string, std::vector<std::string>> table = {
        {"fullbody", {"squat", "horizontal-push", "hinge", "vertical-pull", "horizontal-pull", "vertical-push", "single-leg",
                      "glutes", "biceps", "triceps", "side-shoulders", "calves"}},
        {"upper", {"horizontal-push", "vertical-pull", "vertical-push", "horizontal-pull", "side-shoulders", "rear-shoulders",
                   "biceps", "triceps"}},
        {"lower", {"squat", "hinge", "single-leg", "glutes", "calves"}},
        {"upper-pushing", {"horizontal-push", "vertical-push", "side-shoulders", "triceps"}},
        {"upper-pulling", {"vertical-pull", "horizontal-pull", "rear-shoulders", "biceps"}},
        {"lower-pushing", {"squat", "single-leg", "calves"}},
        {"lower-pulling", {"hinge", "glutes"}},
        {"chest", {"horizontal-push"}},
        {"triceps", {"triceps"}},
        {"shoulders", {"vertical-push", "side-shoulders"}},
        {"back", {"vertical-pull", "horizontal-pull"}},
        {"biceps", {"biceps"}},
        {"rear-shoulders", {"rear-shoulders"}},
        {"quads", {"squat", "single-leg"}},
        {"calves", {"calves"}},
        {"hamstrings", {"hinge"}},
        {"gluteus", {"glutes", "hinge"}},
        {"core", {"core"}},
        // Handstand practice: the line and shoulder strength the level needs, and a skill's own work.
        {"handstand-foundation", {"core", "horizontal-push", "vertical-push", "triceps"}},
        {"handstand-wall", {"vertical-push", "core", "side-shoulders", "triceps", "rear-shoulders"}},
        {"handstand-balance", {"vertical-push", "core", "rear-shoulders", "side-shoulders"}},
        {"handstand-pushing", {"vertical-push", "triceps", "horizontal-push"}},
        {"handstand-press", {"core", "hinge"}},
        // Mobility: movements through the full range of each body area; the catalogue has none for the
        // neck or the wrists.
        {"mobility-shoulders", {"vertical-push", "horizontal-push"}},
        {"mobility-upper_back", {"vertical-pull", "horizontal-pull", "rear-shoulders"}},
        {"mobility-lower_back_core", {"core", "hinge"}},
        {"mobility-hips", {"single-leg", "glutes"}},
        {"mobility-hamstrings", {"hinge"}},
        {"mobility-quads", {"squat"}},
        {"mobility-ankles_calfs_shins", {"calves"}},
    };
    static const std::vector<std::string> none;
    const auto found = table.find(component);
    return found == table.end() ? none : found->second;
}

std::string abilityTitle(const std::string &ability)
{
    static const std::map<std::string, std::string> titles = {
        {"squat", "Squat"}, {"single-leg", "Single-Leg Squat"}, {"hinge", "Hip Hinge"}, {"glutes", "Glutes"},
        {"horizontal-push", "Horizontal Push"}, {"vertical-push", "Vertical Push"}, {"vertical-pull", "Vertical Pull"},
        {"horizontal-pull", "Horizontal Pull"}, {"rear-shoulders", "Rear Shoulders"}, {"side-shoulders", "Side Shoulders"},
        {"biceps", "Biceps"}, {"triceps", "Triceps"}, {"calves", "Calves"}, {"core", "Core"},
        {"conditioning", "Conditioning"}, {"warm-up", "Warm-up"}};
    const auto found = titles.find(ability);
    return found == titles.end() ? ability : found->second;
}

bool isCompoundAbility(const std::string &ability)
{
    return compoundAbilities().count(ability) > 0;
}

struct RoutineBuilder::Candidate {
    std::string ability;
    const Json *preset;
    Json behavior;
    int64_t rest;
    int defaultSets;
};

RoutineBuilder::RoutineBuilder(const ExercisePool &pool, const ExerciseChoices &choices, std::function<std::string()> newId)
    : m_pool(pool), m_choices(choices), m_newId(std::move(newId))
{
}

int64_t RoutineBuilder::setSeconds(const Json &exercise)
{
    const Json behavior = exercise.value("behavior", Json::object());
    int64_t work = kDefaultWorkSeconds;
    if (behavior.value("useSecondsGoal", false) && behavior.value("goal", Json()).is_number_integer())
        work = behavior["goal"].get<int64_t>();
    else if (behavior.value("exerciseingDuration", Json()).is_number_integer())
        work = behavior["exerciseingDuration"].get<int64_t>();
    if (flag(exercise, "isBilateral"))
        work = 2 * work + 10;
    const Json timings = exercise.value("exerciseTimings", Json::object());
    return work + (timings.value("rest", Json()).is_number_integer() ? timings["rest"].get<int64_t>() : 0);
}

std::vector<RoutineBuilder::Candidate> RoutineBuilder::candidates(const DayPlan &day, const PhasePlan &phase) const
{
    // The components' abilities taken in turns, so that a day of two components starts with the first of each.
    std::vector<std::string> abilities;
    for (size_t rank = 0;; ++rank) {
        bool any = false;
        for (const std::string &component : day.components) {
            const auto &own = abilitiesOf(component);
            if (rank >= own.size())
                continue;
            any = true;
            if (std::find(abilities.begin(), abilities.end(), own[rank]) == abilities.end())
                abilities.push_back(own[rank]);
        }
        if (!any)
            break;
    }
    // Further passes take each ability's next preset, for the volume of a long workout.
    const std::vector<std::string> firstPass = abilities;
    for (int pass = 1; pass < kAbilityPasses; ++pass)
        abilities.insert(abilities.end(), firstPass.begin(), firstPass.end());
    if (day.fillers)
        abilities.insert(abilities.end(), fillerAbilities().begin(), fillerAbilities().end());

    std::vector<Candidate> out;
    std::set<std::string> used;
    for (const std::string &ability : abilities) {
        // What the equipment loads comes before what the body weight alone does; a B day takes the next of the
        // loaded ones, so that it does not trade a barbell for the floor.
        auto options = m_pool.optionsOf(ability);
        std::stable_sort(options.begin(), options.end(),
                         [](const Json *a, const Json *b) { return flag(*a, "requiresEquipment") > flag(*b, "requiresEquipment"); });
        const auto loaded = size_t(std::count_if(options.begin(), options.end(), [](const Json *o) { return flag(*o, "requiresEquipment"); }));
        const size_t rotating = loaded > 0 ? loaded : options.size();
        std::vector<const Json *> ordered;
        if (const auto chosen = m_choices.find(ability); chosen != m_choices.end())
            for (const Json *option : options)
                if (option->at("id") == chosen->second)
                    ordered.push_back(option);
        for (size_t i = 0; i < rotating; ++i)
            ordered.push_back(options[(i + size_t(day.variant)) % rotating]);
        ordered.insert(ordered.end(), options.begin() + std::ptrdiff_t(rotating), options.end());
        const auto fresh = std::find_if(ordered.begin(), ordered.end(),
                                        [&](const Json *option) { return !used.count(option->at("id").get<std::string>()); });
        if (fresh == ordered.end())
            continue;
        const Json &preset = **fresh;
        used.insert(preset.at("id").get<std::string>());

        Candidate candidate{ability, &preset, Json::object(), phase.accessoryRestSeconds, kAccessorySets};
        if (ability == "conditioning") {
            candidate.rest = kConditioningRestSeconds;
            candidate.behavior = {{"useSecondsGoal", true}, {"goal", kConditioningSeconds}, {"repRangeMetric", "Seconds"}};
        } else if (flag(preset, "isStatic")) {
            candidate.behavior = {{"useSecondsGoal", true}, {"goal", phase.holdSeconds}, {"repRangeMetric", "Seconds"}};
        } else if (compoundAbilities().count(ability)) {
            candidate.rest = phase.mainRestSeconds;
            candidate.defaultSets = phase.mainSets;
            candidate.behavior = {{"repRange", phase.repRange}, {"intensity", phase.reserve}, {"intensityMetric", "RIR"},
                                  {"exerciseingDuration", kRepetitionSetSeconds}};
        } else {
            candidate.behavior = {{"repRange", "10-15"}, {"intensity", phase.reserve}, {"intensityMetric", "RIR"},
                                  {"exerciseingDuration", kRepetitionSetSeconds}};
        }
        candidate.behavior["rest"] = candidate.rest;
        out.push_back(std::move(candidate));
    }
    return out;
}

Json RoutineBuilder::exercise(const Candidate &candidate, int64_t sets) const
{
    const Json own = {{"type", "BASE_EXERCISE"},
                      {"id", m_newId()},
                      {"presetId", candidate.preset->at("id")},
                      {"abilityKey", candidate.ability},
                      {"sets", sets},
                      {"behavior", candidate.behavior},
                      {"exerciseTimings", {{"rest", candidate.rest}}}};
    return catalogue::catalogueExercise(own, m_pool.presetsById());
}

Json RoutineBuilder::warmUp() const
{
    Json members = Json::array();
    for (const Json *preset : m_pool.optionsOf("warm-up")) {
        Candidate candidate{"warm-up", preset, {{"useSecondsGoal", true}, {"goal", kConditioningSeconds}, {"repRangeMetric", "Seconds"}, {"rest", 0}}, 0, 1};
        members.push_back(exercise(candidate, 1));
    }
    if (members.empty())
        return Json();
    return {{"type", "SUPERSET_EXERCISE"}, {"id", m_newId()}, {"name", "Warm-up"}, {"isWarmup", true}, {"exercises", members}};
}

BuiltRoutine RoutineBuilder::build(const DayPlan &day, const PhasePlan &phase, int64_t targetSeconds) const
{
    BuiltRoutine built;
    Json exercises = Json::array();
    if (Json warm = warmUp(); !warm.is_null()) {
        for (const Json &member : warm["exercises"])
            built.seconds += setSeconds(member);
        exercises.push_back(std::move(warm));
    }

    struct Placed {
        Candidate candidate;
        int64_t sets;
        int64_t perSet;
    };
    std::vector<Placed> placed;
    for (Candidate &candidate : candidates(day, phase)) {
        if (built.seconds >= targetSeconds - kShortfallSeconds)
            break;
        const int64_t perSet = setSeconds({{"isBilateral", flag(*candidate.preset, "isBilateral")},
                                           {"behavior", candidate.behavior},
                                           {"exerciseTimings", {{"rest", candidate.rest}}}});
        int64_t sets = candidate.defaultSets;
        while (sets > kFewestSets && built.seconds + sets * perSet > targetSeconds + kOverrunSeconds)
            --sets;
        if (built.seconds + sets * perSet > targetSeconds + kOverrunSeconds)
            continue;
        built.seconds += sets * perSet;
        placed.push_back({std::move(candidate), sets, perSet});
    }
    // Too short with every exercise the day may have: more sets, one exercise at a time, in routine order.
    for (bool grew = true; grew && built.seconds < targetSeconds - kShortfallSeconds;) {
        grew = false;
        for (Placed &exercise : placed) {
            if (built.seconds >= targetSeconds - kShortfallSeconds)
                break;
            if (exercise.sets >= kMostSets || built.seconds + exercise.perSet > targetSeconds + kOverrunSeconds)
                continue;
            ++exercise.sets;
            built.seconds += exercise.perSet;
            grew = true;
        }
    }

    for (const Placed &item : placed) {
        exercises.push_back(exercise(item.candidate, item.sets));
        built.exercises.emplace_back(item.candidate.ability, item.candidate.preset->at("id").get<std::string>());
    }
    built.routine = {{"id", m_newId()},
                     {"name", day.name},
                     {"subtitle", phase.name + " phase"},
                     {"description", phase.name + " phase of your personal program: main lifts for " + phase.repRange
                                         + " repetitions, stopping " + phase.reserve + " repetitions short of failure."},
                     {"workoutType", "SETS_AND_REPS"},
                     {"exercises", exercises},
                     {"exerciseCount", exercises.size()},
                     {"calculatedDuration", built.seconds}};
    return built;
}

} // namespace movara::backend::programs
