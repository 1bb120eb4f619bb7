#include "backend/programs/program-generator.h"

#include "backend/backend-error.h"
#include "backend/programs/exercise-pool.h"
#include "backend/programs/program-answers.h"
#include "backend/programs/program-routine.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace movara::backend::programs {

namespace {

constexpr int64_t kPhaseDays = int64_t(PhasePlan::kWeeks) * kDaysPerWeek;
/// The weekly count planned when the athlete chose no training day at all.
constexpr int kFallbackFrequency = 3;
/// Workouts this much shorter than asked earn a hint.
constexpr int64_t kNotedShortfallSeconds = 5 * 60;

/// The days of each week, counted from the program's first day, that a weekly count trains on: spread so
/// that rest days fall between workouts wherever the count allows.
const std::vector<int> &spreadOf(int frequency)
{
    static const std::vector<std::vector<int>> spreads = {
        {}, {0}, {0, 3}, {0, 2, 4}, {0, 1, 3, 4}, {0, 1, 2, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6}};
    return spreads[size_t(std::clamp(frequency, 0, kDaysPerWeek))];
}

std::string componentTitle(const std::string &component)
{
    static const std::map<std::string, std::string> titles = {
        {"fullbody", "Full Body"}, {"upper", "Upper Body"}, {"lower", "Lower Body"}, {"upper-pushing", "Push"},
        {"upper-pulling", "Pull"}, {"lower-pushing", "Quads & Calves"}, {"lower-pulling", "Hamstrings & Glutes"},
        {"chest", "Chest"}, {"triceps", "Triceps"}, {"shoulders", "Shoulders"}, {"back", "Back"}, {"biceps", "Biceps"},
        {"rear-shoulders", "Rear Shoulders"}, {"quads", "Quads"}, {"calves", "Calves"}, {"hamstrings", "Hamstrings"},
        {"gluteus", "Glutes"}, {"core", "Core"}, {"mobility", "Mobility"}, {"handstand", "Handstand"}};
    const auto found = titles.find(component);
    return found == titles.end() ? component : found->second;
}

/// The kinds of training day and the order they come in.
struct Split {
    std::string title;
    /// By weekly count: the days in turn. With a split of the athlete's own: the day of each split position.
    std::vector<DayPlan> days;
    bool byPosition = false;
};

Split splitOf(const std::optional<std::vector<std::vector<std::string>>> &customSplit, int frequency)
{
    Split split;
    if (customSplit) {
        split.title = "Custom Split";
        split.byPosition = true;
        for (size_t position = 0; position < customSplit->size(); ++position) {
            const auto &components = (*customSplit)[position];
            std::string name;
            for (const std::string &component : components)
                name += (name.empty() ? "" : " & ") + componentTitle(component);
            split.days.push_back({name, components, position >= size_t(kDaysPerWeek) ? 1 : 0, int64_t(position)});
        }
        return split;
    }
    const auto ab = [&](std::vector<std::pair<std::string, std::string>> kinds) {
        for (int variant = 0; variant < 2; ++variant)
            for (const auto &[name, component] : kinds)
                split.days.push_back({name + (variant ? " B" : " A"), {component}, variant, int64_t(split.days.size())});
    };
    if (frequency <= 3) {
        split.title = "Full Body";
        ab({{"Full Body", "fullbody"}});
    } else if (frequency == 4) {
        split.title = "Upper/Lower";
        ab({{"Upper Body", "upper"}, {"Lower Body", "lower"}});
    } else {
        split.title = "Push/Pull/Legs";
        ab({{"Push", "upper-pushing"}, {"Pull", "upper-pulling"}, {"Legs", "lower"}});
    }
    return split;
}

Json hint(const char *title, const std::string &issue, const char *solution, const char *type)
{
    return {{"title", title}, {"issue", issue}, {"solution", solution}, {"type", type}};
}

bool isDone(const Json &day)
{
    return (day.contains("workoutId") && !day["workoutId"].is_null()) || (day.contains("finishedAt") && !day["finishedAt"].is_null());
}

bool isWorkoutDay(const Json &day)
{
    return day.contains("routineId") && !day["routineId"].is_null() && day.value("isOffDay", Json()) != true;
}

const Json &daysOf(const Json &phase)
{
    static const Json none = Json::array();
    const auto it = phase.find("schedule");
    return it != phase.end() && it->is_array() ? *it : none;
}

int64_t integerOr(const Json &map, const char *key, int64_t fallback)
{
    const auto it = map.find(key);
    if (it == map.end())
        return fallback;
    if (it->is_number_integer())
        return it->get<int64_t>();
    if (it->is_number_float())
        return int64_t(it->get<double>());
    return fallback;
}

/// The first option a program ability's volume configuration selects: its "default" entry, else the first
/// entry of any phase; none when it selects nothing.
std::optional<std::string> configuredOption(const Json &ability)
{
    const Json selected = ability.value("selectedOptions", Json());
    if (!selected.is_object() || selected.empty())
        return std::nullopt;
    const Json &options = selected.contains("default") ? selected["default"] : selected.begin().value();
    if (!options.is_array() || options.empty() || !options.front().is_string())
        return std::nullopt;
    return options.front().get<std::string>();
}

/// The exercise the athlete chose for each ability of the running program. A choice in the program's volume
/// configuration (what swapping an ability's exercise writes) goes before the one the last generation
/// recorded, which it has not seen.
ExerciseChoices choicesOf(const Json *schedule)
{
    ExerciseChoices choices;
    if (!schedule)
        return choices;
    const Json status = schedule->value("exercisePreferenceStatus", Json());
    const Json statuses = status.is_object() ? status.value("statuses", Json()) : Json();
    if (statuses.is_object())
        for (auto it = statuses.begin(); it != statuses.end(); ++it)
            if (it->is_object() && it->value("selectedOption", Json()).is_string())
                choices[it.key()] = (*it)["selectedOption"].get<std::string>();
    const Json config = schedule->value("programConfig", Json());
    const Json categories = config.is_object() ? config.value("categories", Json()) : Json();
    if (categories.is_array())
        for (const Json &category : categories)
            for (const Json &ability : category.is_object() ? category.value("abilities", Json::array()) : Json::array())
                if (ability.is_object() && ability.value("key", Json()).is_string())
                    if (const auto option = configuredOption(ability))
                        choices[ability["key"].get<std::string>()] = *option;
    return choices;
}

ProgramAnswers answersOf(const Json &questionnaire, ProgramFocus focus)
{
    ProgramAnswers answers = ProgramAnswers::read(questionnaire);
    readFocusMinutes(answers, questionnaire, focus);
    return answers;
}

/// One generation: the answers, the split and the routines made so far.
class Planner {
public:
    Planner(const Json &presets, const Json &questionnaire, const Json *current, const ProgramGenerator::IdSource &newId,
            ProgramFocus focus)
        : m_answers(answersOf(questionnaire, focus)), m_pool(presets, m_answers), m_choices(choicesOf(current)),
          m_builder(m_pool, m_choices, newId), m_newId(newId)
    {
        m_noTrainingDays = m_answers.frequency == 0;
        m_frequency = m_noTrainingDays ? kFallbackFrequency : m_answers.frequency;
        if (focus == ProgramFocus::Strength) {
            // A split of the athlete's own without a single training day is planned as the fallback count is.
            m_split = splitOf(m_noTrainingDays ? std::nullopt : m_answers.customSplit, m_frequency);
        } else {
            FocusSplit own = focus == ProgramFocus::Handstand ? handstandSplit(questionnaire) : mobilitySplit(questionnaire);
            m_split = {std::move(own.title), std::move(own.days), false};
        }
    }

    /// A new phase at the index, starting that many days after the program's first day.
    Json freshPhase(size_t index, int64_t calendarStart)
    {
        int64_t rotation = 0;
        const std::string weeks = std::to_string(index * PhasePlan::kWeeks + 1) + "-"
                                  + std::to_string((index + 1) * PhasePlan::kWeeks);
        return {{"id", m_newId()},
                {"title", "Phase " + std::to_string(index + 1) + ": " + PhasePlan::at(index).name},
                {"subtitle", "Weeks " + weeks},
                {"schedule", days(index, calendarStart, kPhaseDays, rotation, 0)},
                {"abilityConfig", abilityConfig(index, kPhaseDays)}};
    }

    /// How the days of the phase at the index that this generation planned share their sets out between the
    /// abilities, as the program page's muscle map and ability pages read it: the main lifts and the rest in
    /// a category each, every ability with the presets it uses, its sets over the planned days and the
    /// muscles its presets train.
    Json abilityConfig(size_t phase, int64_t plannedDays) const
    {
        Json main = Json::array();
        Json accessories = Json::array();
        if (const auto found = m_volumes.find(phase); found != m_volumes.end())
            for (const AbilityVolume &volume : found->second) {
                Json primary = Json::array();
                Json secondary = Json::array();
                for (const std::string &presetId : volume.presetIds) {
                    const auto preset = m_pool.presetsById().find(presetId);
                    if (preset == m_pool.presetsById().end())
                        continue;
                    addMissing(primary, preset->second.value("muscleGroups", Json::array()));
                    addMissing(secondary, preset->second.value("secondaryMuscleGroups", Json::array()));
                }
                Json ability = {{"key", volume.ability},
                                {"name", abilityTitle(volume.ability)},
                                {"selectedOptions", volume.presetIds},
                                {"totalVolume", volume.sets},
                                {"primaryMuscleGroups", std::move(primary)},
                                {"secondaryMuscleGroups", std::move(secondary)}};
                (isCompoundAbility(volume.ability) ? main : accessories).push_back(std::move(ability));
            }
        Json categories = Json::array();
        if (!main.empty())
            categories.push_back({{"key", "main-lifts"}, {"name", "Main Lifts"}, {"abilities", std::move(main)}});
        if (!accessories.empty())
            categories.push_back({{"key", "accessories"}, {"name", "Accessories"}, {"abilities", std::move(accessories)}});
        return {{"key", "phase-volume"},
                {"weekCount", std::max<int64_t>(1, (plannedDays + kDaysPerWeek - 1) / kDaysPerWeek)},
                {"categories", std::move(categories)},
                {"abilities", Json::array()}};
    }

    /// The days of the phase at the index for the given stretch of the calendar (days after the program's
    /// first day), the first of them at `firstPosition` within the phase; a split by count goes on from the
    /// rotation's place. Each day's "dayIndex" is its place in the phase as planned, which the program page
    /// reads to find a day again and to tell days moved by hand.
    Json days(size_t phase, int64_t calendarStart, int64_t count, int64_t &rotation, int64_t firstPosition)
    {
        Json out = Json::array();
        for (int64_t x = calendarStart; x < calendarStart + count; ++x) {
            const DayPlan *plan = planOn(x, rotation);
            Json day = Json::object();
            if (plan) {
                const Json &routine = routineFor(phase, *plan);
                day["routineId"] = routine["id"];
                countVolume(phase, routine);
            }
            day["dayIndex"] = firstPosition + (x - calendarStart);
            day["dayId"] = m_newId();
            if (plan) {
                day["routineName"] = plan->name;
                day["scheduledSplitComponents"] = plan->components;
            }
            out.push_back(std::move(day));
        }
        return out;
    }

    /// The routine of one planned day of the phase at the index, made anew from these answers: the split's
    /// kind of day that the day names, else a day of the components it names; none for a day that names no
    /// components.
    const Json *replannedRoutine(size_t phase, const Json &day)
    {
        const Json components = day.value("scheduledSplitComponents", Json());
        if (!components.is_array() || components.empty())
            return nullptr;
        const std::string name = day.value("routineName", Json()).is_string() ? day["routineName"].get<std::string>() : "";
        const auto same = std::find_if(m_split.days.begin(), m_split.days.end(), [&](const DayPlan &plan) {
            return plan.name == name && Json(plan.components) == components;
        });
        if (same != m_split.days.end())
            return &routineFor(phase, *same);
        DayPlan own{name, components.get<std::vector<std::string>>(), 0, -1};
        return &routineFor(phase, own);
    }

    const std::vector<Json> &routines() const { return m_routines; }
    const ProgramAnswers &answers() const { return m_answers; }

    Json tags() const
    {
        return Json::array({{{"tag", std::to_string(m_frequency) + "x per week"}, {"description", "program frequency"}},
                            {{"tag", m_split.title}, {"description", "program split"}}});
    }

    std::string title() const { return m_split.title + " Program"; }

    Json improvementHints() const
    {
        Json hints = Json::array();
        if (m_noTrainingDays)
            hints.push_back(hint("No training days", "No training day was chosen.",
                                 "Choose the weekdays you want to train on. Until then the program plans three workouts a week.",
                                 "flaw"));
        if (m_frequency >= kDaysPerWeek)
            hints.push_back(hint("No rest day", "Training every day of the week leaves the body no day to recover.",
                                 "Take at least one day off a week.", "flaw"));
        const bool withoutEquipment = std::none_of(m_pool.presetsById().begin(), m_pool.presetsById().end(), [this](const auto &entry) {
            const Json needed = entry.second.value("equipment", Json::array());
            return needed.is_array() && !needed.empty() && m_pool.isAvailable(entry.second);
        });
        if (m_frequency >= 5 && m_answers.minutes <= 30 && withoutEquipment)
            hints.push_back(hint("Many short workouts without equipment",
                                 std::to_string(m_frequency) + " workouts a week of " + std::to_string(m_answers.minutes)
                                     + " minutes without equipment leave little room to get stronger.",
                                 "Train on fewer days for longer, or add equipment such as dumbbells or a pull-up bar.", "hint"));
        if (m_trainsPulling && !m_pool.hasAny("vertical-pull") && !m_pool.hasAny("horizontal-pull"))
            hints.push_back(hint("No pulling exercises", "None of your equipment allows a pulling exercise, so back and biceps go untrained.",
                                 "Add a pull-up bar, a low bar for rows, or a cable machine to your equipment.", "flaw"));
        if (m_shortestSeconds && *m_shortestSeconds < int64_t(m_answers.minutes) * 60 - kNotedShortfallSeconds)
            hints.push_back(hint("Shorter workouts than chosen",
                                 "Your equipment offers too few exercises to fill " + std::to_string(m_answers.minutes) + " minutes.",
                                 "Add equipment, or choose a shorter workout duration.", "hint"));
        return hints;
    }

    /// The athlete's options per ability of the program, with the choice they made where they made one.
    Json exercisePreferenceStatus() const
    {
        Json statuses = Json::object();
        for (const std::string &ability : m_abilities) {
            Json options = Json::array();
            for (const Json *preset : m_pool.presetsOf(ability))
                options.push_back({{"id", preset->at("id")},
                                   {"title", preset->value("name", "")},
                                   {"equipment", preset->value("equipment", Json::array())},
                                   {"isMissingEquipment", !m_pool.isAvailable(*preset)}});
            Json status = {{"key", ability}, {"title", abilityTitle(ability)}};
            if (const auto chosen = m_choices.find(ability); chosen != m_choices.end())
                status["selectedOption"] = chosen->second;
            status["options"] = std::move(options);
            statuses[ability] = std::move(status);
        }
        return {{"statuses", statuses}};
    }

private:
    /// The sets a phase's planned days give one ability, and the presets that train it, in routine order.
    struct AbilityVolume {
        std::string ability;
        std::vector<std::string> presetIds;
        int64_t sets = 0;
    };

    static void addMissing(Json &into, const Json &names)
    {
        for (const Json &name : names.is_array() ? names : Json::array())
            if (std::find(into.begin(), into.end(), name) == into.end())
                into.push_back(name);
    }

    /// Adds the sets of a planned day's routine to its phase; the warm-up trains no ability.
    void countVolume(size_t phase, const Json &routine)
    {
        std::vector<AbilityVolume> &volumes = m_volumes[phase];
        for (const Json &exercise : routine.value("exercises", Json::array())) {
            const std::string ability = exercise.value("abilityKey", std::string());
            if (exercise.value("type", std::string()) != "BASE_EXERCISE" || ability.empty())
                continue;
            auto volume = std::find_if(volumes.begin(), volumes.end(), [&](const AbilityVolume &v) { return v.ability == ability; });
            if (volume == volumes.end())
                volume = volumes.insert(volumes.end(), AbilityVolume{ability, {}, 0});
            const std::string presetId = exercise.value("presetId", std::string());
            if (!presetId.empty() && std::find(volume->presetIds.begin(), volume->presetIds.end(), presetId) == volume->presetIds.end())
                volume->presetIds.push_back(presetId);
            volume->sets += integerOr(exercise, "sets", 0);
        }
    }

    /// The kind of day on the calendar day, or none for a rest day.
    const DayPlan *planOn(int64_t x, int64_t &rotation) const
    {
        const int64_t calendarDay = m_answers.startingWeekday + x;
        const size_t weekday = size_t(calendarDay % kDaysPerWeek);
        if (m_split.byPosition) {
            const bool twoWeeks = m_split.days.size() >= size_t(2 * kDaysPerWeek);
            const size_t position = weekday + (twoWeeks ? size_t(kDaysPerWeek) * size_t((calendarDay / kDaysPerWeek) % 2) : 0);
            if (position >= m_answers.weekdays->size() || !(*m_answers.weekdays)[position])
                return nullptr;
            return &m_split.days[position];
        }
        const bool trains = m_answers.weekdays && !m_noTrainingDays
                                ? weekday < m_answers.weekdays->size() && (*m_answers.weekdays)[weekday]
                                : std::count(spreadOf(m_frequency).begin(), spreadOf(m_frequency).end(), int(x % kDaysPerWeek)) > 0;
        if (!trains)
            return nullptr;
        return &m_split.days[size_t(rotation++ % int64_t(m_split.days.size()))];
    }

    const Json &routineFor(size_t phase, const DayPlan &plan)
    {
        const auto key = std::make_pair(phase, plan.dayIndex);
        if (const auto made = m_routineIndex.find(key); made != m_routineIndex.end())
            return m_routines[made->second];
        BuiltRoutine built = m_builder.build(plan, PhasePlan::at(phase), int64_t(m_answers.minutes) * 60);
        for (const auto &[ability, presetId] : built.exercises)
            if (ability != "conditioning" && std::find(m_abilities.begin(), m_abilities.end(), ability) == m_abilities.end())
                m_abilities.push_back(ability);
        for (const std::string &component : plan.components)
            for (const std::string &ability : abilitiesOf(component))
                m_trainsPulling = m_trainsPulling || ability == "vertical-pull" || ability == "horizontal-pull";
        m_shortestSeconds = std::min(m_shortestSeconds.value_or(built.seconds), built.seconds);
        m_routineIndex[key] = m_routines.size();
        m_routines.push_back(std::move(built.routine));
        return m_routines.back();
    }

    ProgramAnswers m_answers;
    ExercisePool m_pool;
    ExerciseChoices m_choices;
    RoutineBuilder m_builder;
    ProgramGenerator::IdSource m_newId;
    bool m_noTrainingDays = false;
    int m_frequency = 0;
    Split m_split;
    std::vector<Json> m_routines;
    std::map<std::pair<size_t, int64_t>, size_t> m_routineIndex;
    std::vector<std::string> m_abilities;
    bool m_trainsPulling = false;
    std::optional<int64_t> m_shortestSeconds;
    std::map<size_t, std::vector<AbilityVolume>> m_volumes;
};

/// Where the running program is: the first day not to keep, as a phase and a day within it.
struct Cut {
    size_t phase = 0;
    size_t day = 0;
};

Cut cutOf(const Json &schedule, const Json &phases)
{
    const auto count = int64_t(phases.size());
    Cut cut;
    cut.phase = size_t(std::clamp<int64_t>(integerOr(schedule, "currentPhaseIndex", 0), 0, count - 1));
    cut.day = size_t(std::max<int64_t>(0, integerOr(schedule, "currentDayInCurrentPhase", 0)));
    // A day done ahead of the current one is kept too, with everything before it.
    for (size_t phase = 0; phase < phases.size(); ++phase) {
        const Json &days = daysOf(phases[phase]);
        for (size_t day = 0; day < days.size(); ++day)
            if (isDone(days[day]) && std::make_pair(phase, day + 1) > std::make_pair(cut.phase, cut.day))
                cut = {phase, day + 1};
    }
    if (cut.day >= daysOf(phases[cut.phase]).size())
        cut = {cut.phase + 1, 0};
    return cut;
}

/// The running program's phases up to the cut as they are, the rest planned anew on the same calendar.
Json mergedPhases(Planner &planner, const Json &current)
{
    const Json *running = nullptr;
    for (const char *key : {"phases", "templatePhases"})
        if (const auto it = current.find(key); !running && it != current.end() && it->is_array() && !it->empty())
            running = &*it;
    Json phases = Json::array();
    int64_t calendar = 0;
    size_t next = 0;
    if (running) {
        const Cut cut = cutOf(current, *running);
        for (size_t i = 0; i < cut.phase; ++i) {
            phases.push_back((*running)[i]);
            calendar += int64_t(daysOf((*running)[i]).size());
        }
        next = cut.phase;
        if (cut.phase < running->size() && cut.day > 0) {
            Json phase = (*running)[cut.phase];
            const Json &old = daysOf(phase);
            Json days = Json::array();
            int64_t rotation = 0;
            for (size_t day = 0; day < cut.day; ++day) {
                days.push_back(old[day]);
                rotation += isWorkoutDay(old[day]) ? 1 : 0;
            }
            const auto length = int64_t(old.size());
            for (Json &day : planner.days(cut.phase, calendar + int64_t(cut.day), length - int64_t(cut.day), rotation,
                                                  int64_t(cut.day)))
                days.push_back(std::move(day));
            phase["schedule"] = std::move(days);
            // The volume still ahead in the phase the program is in: the kept days were counted when planned.
            phase["abilityConfig"] = planner.abilityConfig(cut.phase, length - int64_t(cut.day));
            phases.push_back(std::move(phase));
            calendar += length;
            next = cut.phase + 1;
        }
    }
    for (size_t i = next; i < PhasePlan::phases().size(); ++i) {
        phases.push_back(planner.freshPhase(i, calendar));
        calendar += kPhaseDays;
    }
    return phases;
}

/// The answers of a one-day adjustment that differ from the program's own, without the marks every request
/// carries: what the day's entry keeps, and what the routine page shows and offers to reset.
Json adjustedAnswers(const Json &sent, const Json &own)
{
    static const std::set<std::string> perRequest = {"creationId", "isAdjustable", "locale", "startingWeekday",
                                                     "version", "modifiedSchedule", "fromEvolution"};
    Json adjusted = Json::object();
    for (auto it = sent.begin(); it != sent.end(); ++it)
        if (!perRequest.count(it.key()) && (!own.is_object() || own.value(it.key(), Json()) != *it))
            adjusted[it.key()] = *it;
    return adjusted;
}

/// The entry of the phase that the program page names by its "dayIndex", else the one at that place.
Json *adjustedEntry(Json &phase, int64_t dayIndex)
{
    Json &days = phase["schedule"];
    if (!days.is_array())
        return nullptr;
    for (Json &day : days)
        if (day.value("dayIndex", Json()) == Json(dayIndex))
            return &day;
    return dayIndex >= 0 && size_t(dayIndex) < days.size() ? &days[size_t(dayIndex)] : nullptr;
}

/// A new program, or the running one planned anew from the cut (from its start for its next cycle).
Json wholeProgram(const Json *current, const Json &questionnaire, Planner &planner, const std::string &uid)
{
    Json schedule;
    if (current) {
        schedule = *current;
        const bool nextCycle = current->value("startNextCycle", Json()) == true;
        schedule["phases"] = nextCycle ? mergedPhases(planner, Json::object()) : mergedPhases(planner, *current);
        schedule["startNextCycle"] = false;
    } else {
        schedule = {{"id", ProgramGenerator::kPersonalProgramId}, {"creatorUid", uid}, {"scheme", "sequential"},
                    {"scheduleType", "Default"}};
        schedule["phases"] = mergedPhases(planner, Json::object());
    }
    schedule["title"] = planner.title();
    schedule["templatePhases"] = schedule["phases"];
    schedule["programVersion"] = ProgramGenerator::kProgramVersion;
    schedule["isAdjustable"] = true;
    schedule["questionnaire"] = questionnaire;
    if (planner.answers().locale)
        schedule["locale"] = *planner.answers().locale;
    schedule["tags"] = planner.tags();
    schedule["programImprovementHints"] = planner.improvementHints();
    schedule["exercisePreferenceStatus"] = planner.exercisePreferenceStatus();
    schedule["uid"] = uid;
    return schedule;
}

/// The running program with one open workout day made anew from the adjusted answers, everything else as it
/// is. The day remembers the routine it had before its first adjustment, so that the adjustment can be taken
/// back, and the answers it was adjusted with. The phase is the one asked for, else the program's current one.
Json withAdjustedDay(const Json &current, const Json &request, Planner &planner, int64_t dayIndex)
{
    Json schedule = current;
    const char *key = schedule.value("phases", Json()).is_array() ? "phases" : "templatePhases";
    Json &phases = schedule[key];
    const Json askedPhase = request.value("adjustedPhaseIndex", Json());
    const int64_t phase = askedPhase.is_number_integer() ? askedPhase.get<int64_t>() : integerOr(current, "currentPhaseIndex", 0);
    if (!phases.is_array() || phase < 0 || size_t(phase) >= phases.size())
        throw BackendError(errorCodes::invalidArgument, "the program has no phase " + std::to_string(phase));
    Json *day = adjustedEntry(phases[size_t(phase)], dayIndex);
    if (!day || !isWorkoutDay(*day) || isDone(*day))
        throw BackendError(errorCodes::invalidArgument, "day " + std::to_string(dayIndex) + " is no open workout day");
    const Json *routine = planner.replannedRoutine(size_t(phase), *day);
    if (!routine)
        throw BackendError(errorCodes::invalidArgument, "day " + std::to_string(dayIndex) + " names no kind of training day");
    if (day->value("previousRoutineId", Json()).is_null())
        (*day)["previousRoutineId"] = (*day)["routineId"];
    (*day)["routineId"] = (*routine)["id"];
    (*day)["adjustedQuestionnaireMin"] = adjustedAnswers(request["questionnaire"], current.value("questionnaire", Json()));
    return schedule;
}

} // namespace

ProgramGenerator::ProgramGenerator(Json presets, IdSource newId) : m_presets(std::move(presets)), m_newId(std::move(newId))
{
}

GeneratedProgram ProgramGenerator::generate(const Json &request, const std::string &uid, ProgramFocus focus) const
{
    if (!request.is_object() || !request.contains("questionnaire") || !request["questionnaire"].is_object())
        throw BackendError(errorCodes::invalidArgument, "a questionnaire is needed");
    const Json &questionnaire = request["questionnaire"];
    const Json *current = nullptr;
    if (const auto it = request.find("currentSchedule"); it != request.end() && !it->is_null()) {
        if (!it->is_object())
            throw BackendError(errorCodes::invalidArgument, "the current schedule is no map");
        current = &*it;
        if (const Json owner = current->value("uid", Json()); !owner.is_null() && owner != uid)
            throw BackendError(errorCodes::permissionDenied, "only the program's own athlete may regenerate it");
    }

    Planner planner(m_presets, questionnaire, current, m_newId, focus);
    Json schedule;
    Json answered = questionnaire;
    const Json dayIndex = request.value("adjustedDayIndex", Json());
    if (current && request.value("modifyCurrentWorkoutOnly", Json()) == true && dayIndex.is_number_integer()) {
        schedule = withAdjustedDay(*current, request, planner, dayIndex.get<int64_t>());
        // The program keeps its own answers: the changed ones belong to that day alone.
        if (schedule.value("questionnaire", Json()).is_object())
            answered = schedule["questionnaire"];
    } else {
        schedule = wholeProgram(current, questionnaire, planner, uid);
    }
    if (!schedule.value("exerciseStatusGroupId", Json()).is_string())
        schedule["exerciseStatusGroupId"] = kPersonalProgramId;

    GeneratedProgram generated;
    const std::string statusGroup = schedule["exerciseStatusGroupId"].get<std::string>();
    for (Json routine : planner.routines()) {
        routine["programId"] = schedule.value("id", Json(kPersonalProgramId));
        routine["exerciseStatusGroupId"] = statusGroup;
        routine["isGeneratedRoutine"] = true;
        routine["isAdjustable"] = true;
        routine["availability"] = "private";
        routine["creatorUid"] = uid;
        // Hidden from the athlete's library until the program that names them is saved.
        routine["unlisted"] = true;
        generated.routines.push_back(std::move(routine));
    }
    generated.answer = {{"schedule", std::move(schedule)}, {"questionnaire", std::move(answered)}};
    return generated;
}

} // namespace movara::backend::programs
