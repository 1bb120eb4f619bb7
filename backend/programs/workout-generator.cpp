#include "backend/programs/workout-generator.h"

#include "backend/backend-error.h"
#include "backend/catalogue/catalogue-install.h"
#include "backend/programs/exercise-pool.h"
#include "backend/programs/program-answers.h"
#include "backend/programs/program-routine.h"

#include <algorithm>
#include <set>

namespace movara::backend::programs {

namespace {

/// A part of its own length takes this much less or more.
constexpr int64_t kPartToleranceSeconds = 30;
constexpr int64_t kMobilityHoldSeconds = 45;
constexpr int64_t kMobilityRestSeconds = 15;
constexpr int64_t kHandstandWorkSeconds = 30;
constexpr int64_t kHandstandRestSeconds = 60;
constexpr int kMostPartSets = 6;

bool generatorHolds(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<int64_t> wholeAt(const Json &map, std::initializer_list<const char *> path)
{
    const Json *at = &map;
    for (const char *key : path)
        if (!(at = answerMember(*at, key)))
            return std::nullopt;
    if (at->is_number_integer())
        return at->get<int64_t>();
    if (at->is_number_float())
        return int64_t(at->get<double>());
    return std::nullopt;
}

/// What the goals ask the workout to train.
struct WorkoutPlan {
    std::vector<std::string> components;
    std::string name;
    bool mobility = false;
    bool handstand = false;
};

WorkoutPlan planFor(const Json &questionnaire)
{
    const Json *priorities = answerMember(questionnaire, "priorities");
    const auto goals = answerTexts(priorities ? answerMember(*priorities, "goals") : nullptr);
    const auto skills = answerTexts(priorities ? answerMember(*priorities, "skills") : nullptr);
    WorkoutPlan plan;
    const auto add = [&plan](const char *component) {
        if (!generatorHolds(plan.components, component))
            plan.components.emplace_back(component);
    };
    const bool skillsGoal = generatorHolds(goals, "Bodyweight/Calisthenics Skills");
    if (generatorHolds(goals, "Improve Main Lifts")) {
        add("lower");
        add("upper-pushing");
        add("upper-pulling");
        plan.name = "Strength Workout";
    }
    for (const char *goal : {"Build Muscle", "Increase Overall Strength", "Loose Weight"})
        if (generatorHolds(goals, goal)) {
            add("fullbody");
            if (plan.name.empty())
                plan.name = "Full Body Workout";
        }
    if (skillsGoal && std::any_of(skills.begin(), skills.end(), [](const std::string &skill) { return skill != "handstand"; })) {
        add("upper");
        add("core");
        if (plan.name.empty())
            plan.name = "Calisthenics Workout";
    }
    plan.mobility = generatorHolds(goals, "Improve Mobility") || generatorHolds(goals, "Achieve Mobility Skills");
    plan.handstand = skillsGoal && (generatorHolds(skills, "handstand") || generatorHolds(skills, "hspu"));
    // Answers that ask for nothing in particular still get a workout.
    if (plan.components.empty() && !plan.mobility && !plan.handstand) {
        add("fullbody");
        plan.name = "Full Body Workout";
    }
    if (plan.name.empty())
        plan.name = plan.mobility ? "Mobility Workout" : "Handstand Practice";
    return plan;
}

int workoutMinutes(const Json &questionnaire)
{
    const auto step = wholeAt(questionnaire, {"schedule", "duration"});
    if (!step)
        return WorkoutGenerator::kDefaultMinutes;
    return std::clamp(minutesOfDurationStep(*step), ProgramAnswers::kShortestMinutes, ProgramAnswers::kLongestMinutes);
}

/// The presets the athlete can and wants to do: a "no" to pull-ups or dips leaves them out, and a wish for
/// body-weight leg training leaves out the loaded leg exercises.
Json presetsFor(const Json &presets, const Json &questionnaire)
{
    const Json *preferences = answerMember(questionnaire, "exercisePreferences");
    const auto answeredNo = [preferences](const char *key) {
        const Json *answer = preferences ? answerMember(*preferences, key) : nullptr;
        return answer && answer->is_number() && answer->get<double>() != 0;
    };
    const Json *lower = preferences ? answerMember(*preferences, "lowerEquipmentPreference") : nullptr;
    const bool bodyweightLegs = lower && *lower == "bodyweight";
    static const std::set<std::string> legAbilities = {"squat", "hinge", "single-leg", "glutes", "calves"};
    Json kept = Json::array();
    for (const Json &preset : presets) {
        const std::string id = preset.value("id", "");
        const std::string ability = preset.value("mainAbility", "");
        if (answeredNo("canDoPullUps") && id == "catalogue-preset-pull-up")
            continue;
        if (answeredNo("canDoDips") && id == "catalogue-preset-triceps-dip")
            continue;
        if (bodyweightLegs && legAbilities.count(ability) && preset.value("requiresEquipment", false))
            continue;
        kept.push_back(preset);
    }
    return kept;
}

/// A part of one kind of practice (mobility, handstand) as long as asked: its presets in turn, one set at a
/// time, until the part is full.
Json partOf(const ExercisePool &pool, const std::string &ability, int64_t targetSeconds, int64_t workSeconds,
            int64_t restSeconds, const WorkoutGenerator::IdSource &newId)
{
    const auto options = pool.optionsOf(ability);
    Json exercises = Json::array();
    if (options.empty() || targetSeconds <= 0)
        return exercises;
    const Json behavior = {{"useSecondsGoal", true}, {"goal", workSeconds}, {"repRangeMetric", "Seconds"}, {"rest", restSeconds}};
    std::vector<int64_t> perSet;
    for (const Json *preset : options)
        perSet.push_back(RoutineBuilder::setSeconds(
            {{"isBilateral", preset->value("isBilateral", false)}, {"behavior", behavior}, {"exerciseTimings", {{"rest", restSeconds}}}}));
    std::vector<int64_t> sets(options.size(), 0);
    int64_t total = 0;
    for (size_t turn = 0;; ++turn) {
        const size_t at = turn % options.size();
        if (sets[at] >= kMostPartSets || total + perSet[at] > targetSeconds + kPartToleranceSeconds)
            break;
        ++sets[at];
        total += perSet[at];
    }
    for (size_t at = 0; at < options.size(); ++at) {
        if (sets[at] == 0)
            continue;
        const Json own = {{"type", "BASE_EXERCISE"},
                          {"id", newId()},
                          {"presetId", options[at]->at("id")},
                          {"abilityKey", ability},
                          {"sets", sets[at]},
                          {"behavior", behavior},
                          {"exerciseTimings", {{"rest", restSeconds}}}};
        exercises.push_back(catalogue::catalogueExercise(own, pool.presetsById()));
    }
    return exercises;
}

void halveRest(Json &exercise)
{
    for (Json *timing : {&exercise["behavior"], &exercise["exerciseTimings"]})
        if (timing->is_object() && (*timing)["rest"].is_number_integer())
            (*timing)["rest"] = (*timing)["rest"].get<int64_t>() / 2;
}

/// Pushing and pulling exercises in pairs: each exercise goes with the next one of the other direction, both
/// with the sets of the first and half the rest. A group (the warm-up) and an exercise without a partner
/// stay as they are.
Json pairedAsSupersets(const Json &exercises, const WorkoutGenerator::IdSource &newId)
{
    std::vector<bool> used(exercises.size(), false);
    const auto direction = [&exercises](size_t at) -> std::optional<bool> {
        const Json &exercise = exercises[at];
        if (exercise.value("type", "") != "BASE_EXERCISE" || !exercise.value("isPushing", Json()).is_boolean())
            return std::nullopt;
        return exercise["isPushing"].get<bool>();
    };
    Json out = Json::array();
    for (size_t at = 0; at < exercises.size(); ++at) {
        if (used[at])
            continue;
        used[at] = true;
        const auto own = direction(at);
        size_t partner = at + 1;
        while (own && partner < exercises.size() && (used[partner] || direction(partner) != std::optional<bool>(!*own)))
            ++partner;
        if (!own || partner >= exercises.size()) {
            out.push_back(exercises[at]);
            continue;
        }
        used[partner] = true;
        Json first = exercises[at];
        Json second = exercises[partner];
        second["sets"] = first["sets"];
        halveRest(first);
        halveRest(second);
        out.push_back({{"type", "SUPERSET_EXERCISE"},
                       {"id", newId()},
                       {"name", "Superset"},
                       {"exercises", Json::array({first, second})}});
    }
    return out;
}

int64_t workoutSecondsOf(const Json &exercises)
{
    int64_t total = 0;
    for (const Json &exercise : exercises) {
        if (exercise.contains("exercises"))
            total += workoutSecondsOf(exercise["exercises"]);
        else
            total += exercise.value("sets", int64_t(1)) * RoutineBuilder::setSeconds(exercise);
    }
    return total;
}

} // namespace

WorkoutGenerator::WorkoutGenerator(Json presets, IdSource newId) : m_presets(std::move(presets)), m_newId(std::move(newId)) {}

Json WorkoutGenerator::generate(const Json &request, const std::string &) const
{
    const Json *questionnaire = answerMember(request, "questionnaire");
    if (!questionnaire || !questionnaire->is_object())
        throw BackendError(errorCodes::invalidArgument, "\"questionnaire\" must be a map of answers");
    const WorkoutPlan plan = planFor(*questionnaire);
    const ProgramAnswers answers = ProgramAnswers::read(*questionnaire);
    const ExercisePool pool(presetsFor(m_presets, *questionnaire), answers);
    const int minutes = workoutMinutes(*questionnaire);

    Json exercises = Json::array();
    if (!plan.components.empty()) {
        const ExerciseChoices none;
        const RoutineBuilder builder(pool, none, m_newId);
        const BuiltRoutine main = builder.build(DayPlan{plan.name, plan.components, 0, 0}, PhasePlan::at(0), int64_t(minutes) * 60);
        exercises = main.routine["exercises"];
        const Json *philosophy = answerMember(*questionnaire, "philosophy");
        const Json *supersets = philosophy ? answerMember(*philosophy, "supersetsWithReducedRest") : nullptr;
        if (supersets && *supersets == true)
            exercises = pairedAsSupersets(exercises, m_newId);
    }
    // The parts' lengths count on top of the workout's: 5 minutes and 5 more per step.
    if (plan.mobility) {
        const int64_t step = wholeAt(*questionnaire, {"priorities", "mobility", "mobilitySessionLength"}).value_or(1);
        for (Json &exercise : partOf(pool, "mobility", (std::clamp<int64_t>(step, 0, 11) + 1) * 300, kMobilityHoldSeconds,
                                     kMobilityRestSeconds, m_newId))
            exercises.push_back(std::move(exercise));
    }
    if (plan.handstand) {
        const int64_t step = wholeAt(*questionnaire, {"priorities", "handstand", "handstandSessionLength"}).value_or(2);
        Json part = partOf(pool, "handstand", (std::clamp<int64_t>(step, 0, 5) + 1) * 300, kHandstandWorkSeconds,
                           kHandstandRestSeconds, m_newId);
        // Balance practice comes before the tiring work.
        exercises.insert(exercises.begin() + (exercises.empty() || !exercises[0].value("isWarmup", false) ? 0 : 1),
                         part.begin(), part.end());
    }

    const int64_t seconds = workoutSecondsOf(exercises);
    Json routine = {{"id", m_newId()},
                    {"name", plan.name},
                    {"subtitle", std::to_string((seconds + 30) / 60) + " min"},
                    {"description", "A standalone workout made from your goals, equipment and preferences."},
                    {"workoutType", "SETS_AND_REPS"},
                    {"exercises", exercises},
                    {"exerciseCount", exercises.size()},
                    {"calculatedDuration", seconds}};
    return Json{{"routine", routine}};
}

} // namespace movara::backend::programs
