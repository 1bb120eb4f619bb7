#include "backend-services-fixture.h"

#include "api/backend-clients.h"
#include "api/dataconnect/routines-db-dataconnect.h"
#include "api/functions.h"
#include "generated/dataconnect/default.h"
#include "host/services/data-connect/data-connect.service.h"
#include "models/personal-program-result.model.h"
#include "sdk/functions-client.h"
#include "sdk/service-channel.h"
#include "support/fake-model-services.h"
#include "utils/program-creation.h"

#include <map>
#include <set>

using namespace movara;
using movara::test_support::BackendServicesTest;
using movara::test_support::settled;

namespace {

constexpr int64_t kMondayNoon = 1704715200000;   // 2024-01-08T12:00:00Z
constexpr int64_t kThursdayNoon = 1704974400000; // 2024-01-11

/// How a questionnaire's week should come out: which days after the program's first day train, and the
/// split components of the training days in turn.
struct WeekCase {
    const char *name;
    Json schedule;
    Json equipment;
    int startingWeekday;
    int minutes;
    /// Seven flags: whether the n-th day of each week after the first day trains.
    std::vector<bool> trainingDays;
    std::vector<std::string> components;
    std::vector<std::string> hints;
};

/// The value with its maps' keys in sorted order: the channel's maps do not keep the order they were built in.
nlohmann::json sortedKeys(const Json &value)
{
    return nlohmann::json::parse(value.dump());
}

Json questionnaireOf(const WeekCase &c)
{
    return {{"schedule", c.schedule},
            {"priorities", {{"goals", {"Build Muscle"}}}},
            {"meta", {{"weight", 72}}},
            {"equipment", {{"equipment", c.equipment}, {"presets", Json::array()}}},
            {"startingWeekday", c.startingWeekday},
            {"locale", "en"}};
}

/// The generator's functions over the channel, as the App calls them, and the routines it stored read back
/// through the App's own relational reads. "alice" is signed in.
class ProgramFunctionsTest : public BackendServicesTest {
protected:
    void SetUp() override
    {
        dataconnect::DataConnect::setTransport(&transport);
        signIn("alice");
    }
    void TearDown() override { dataconnect::DataConnect::setTransport(nullptr); }

    void signIn(const std::string &uid)
    {
        backend.setCurrentUid(uid);
        services.user = uid;
    }
    Json generate(const Json &request) { return settled(client.call("createProgramWithAI", request)); }
    Routine routine(const std::string &id)
    {
        const auto read = settled(dataconnect::fetchRoutineWithExercisesDataConnect(id));
        if (!read)
            throw std::runtime_error("no routine " + id);
        return *read;
    }
    static std::vector<ScheduleEntry> daysOf(const SequentialSchedule &schedule)
    {
        std::vector<ScheduleEntry> days;
        for (const SchedulePhase &phase : *schedule.phases)
            days.insert(days.end(), phase.schedule.begin(), phase.schedule.end());
        return days;
    }
    static std::set<std::string> routineIdsOf(const SequentialSchedule &schedule)
    {
        const auto ids = schedule.allRoutineIds();
        return {ids.begin(), ids.end()};
    }

    test::FakeModelServices services;
    std::shared_ptr<host::DataConnectService> dataService = host::DataConnectService::create(hub.hostMessenger(), backend);
    ServiceChannel channel{appMessenger, dataconnect::ChannelTransport::kChannel};
    dataconnect::ChannelTransport transport{channel};
    FunctionsClient client{appMessenger};
};

class ProgramWeeks : public ProgramFunctionsTest, public ::testing::WithParamInterface<WeekCase> {};

TEST_P(ProgramWeeks, FollowTheAnswers)
{
    const WeekCase &c = GetParam();
    // The uid a request names is not whose program it becomes.
    const PersonalProgramResult result =
        PersonalProgramResult::fromJson(generate({{"questionnaire", questionnaireOf(c)}, {"uid", "bob"}}));
    ASSERT_TRUE(result.schedule);
    const SequentialSchedule &program = *result.schedule;
    EXPECT_EQ(program.id, Schedule::kPersonalProgramId);
    EXPECT_EQ(program.uid, "alice");
    EXPECT_EQ(program.programVersion, 5.0);
    EXPECT_EQ(program.isAdjustable, true);
    ASSERT_TRUE(result.questionnaire);
    EXPECT_EQ(sortedKeys(*result.questionnaire), sortedKeys(questionnaireOf(c)));

    const std::vector<ScheduleEntry> days = daysOf(program);
    ASSERT_EQ(days.size() % 7, 0u) << "phases of whole weeks";
    size_t turn = 0;
    for (size_t x = 0; x < days.size(); ++x) {
        const ScheduleEntry &day = days[x];
        ASSERT_EQ(day.routineId.has_value(), bool(c.trainingDays[x % 7])) << "day " << x;
        if (!day.routineId)
            continue;
        const Json components = day.extras.at("scheduledSplitComponents");
        EXPECT_EQ(components, Json({c.components[turn % c.components.size()]})) << "day " << x;
        EXPECT_TRUE(day.extras.at("routineName").is_string());
        EXPECT_TRUE(day.dayIndex.has_value());
        ++turn;
    }

    std::set<std::string> available;
    for (const Json &item : c.equipment)
        available.insert(item.get<std::string>());
    for (const std::string &id : routineIdsOf(program)) {
        Routine made = routine(id);
        SCOPED_TRACE(made.name);
        EXPECT_NEAR(double(made.totalDuration()), c.minutes * 60.0, 5 * 60.0);
        for (const std::string &item : made.requiredEquipment())
            EXPECT_TRUE(available.count(item)) << item;
        EXPECT_EQ(made.creatorUid, "alice");
        EXPECT_EQ(made.programId, Schedule::kPersonalProgramId);
        EXPECT_TRUE(made.exerciseStatusGroupId.has_value()) << "the routine page adjusts only routines with one";
        EXPECT_EQ(made.unlisted, true) << "not in the library before the program is saved";
    }

    std::set<std::string> hints;
    for (const ProgramImprovementHint &hint : program.programImprovementHints.value_or(std::vector<ProgramImprovementHint>{}))
        hints.insert(hint.title.value_or(""));
    EXPECT_EQ(hints, std::set<std::string>(c.hints.begin(), c.hints.end()));
    std::map<std::string, std::string> tags;
    for (const ProgramTag &tag : program.tags.value_or(std::vector<ProgramTag>{}))
        tags[tag.description.value_or("")] = tag.tag.value_or("");
    EXPECT_EQ(tags.count("program frequency"), 1u);
    EXPECT_EQ(tags.count("program split"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    , ProgramWeeks,
    ::testing::Values(
        // Monday, Wednesday and Friday, starting on a Wednesday: the first day trains, then Friday, Monday.
        WeekCase{"threeWeekdays",
                 {{"selectedDays", {true, false, true, false, true, false, false}}, {"duration", 2}, {"specifyDuration", 0}},
                 {"Barbells", "Squat Rack", "Flat Bench", "Dumbbells", "Pull Up Bar"},
                 2, 60, {true, false, true, false, false, true, false}, {"fullbody"}, {}},
        WeekCase{"fourAWeek",
                 {{"useFrequency", true}, {"frequency", 3}, {"duration", 1}, {"specifyDuration", 0}},
                 {"Dumbbells", "Adjustable Bench", "Incline Bench", "Flat Bench", "Pull Up Bar", "Low Pull Up Bar"},
                 4, 45, {true, true, false, true, true, false, false}, {"upper", "lower"}, {}},
        WeekCase{"sixShortDaysWithoutEquipment",
                 {{"selectedDays", {true, true, true, true, true, true, false}}, {"duration", 0}, {"specifyDuration", 0}},
                 Json::array(), 6, 30, {false, true, true, true, true, true, true},
                 {"upper-pushing", "upper-pulling", "lower"},
                 {"Many short workouts without equipment", "No pulling exercises"}}),
    [](const auto &info) { return std::string(info.param.name); });

/// Ids replaced by their order of first appearance, so that two programs compare apart from them.
Json withoutIds(const Json &value, std::map<std::string, std::string> &seen)
{
    if (value.is_object()) {
        Json out = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            const bool isId = it.key() == "id" || it.key() == "routineId" || it.key() == "dayId";
            if (isId && it->is_string()) {
                const auto [entry, added] = seen.emplace(it->get<std::string>(), "#" + std::to_string(seen.size()));
                out[it.key()] = entry->second;
            } else {
                out[it.key()] = withoutIds(*it, seen);
            }
        }
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json &item : value)
            out.push_back(withoutIds(item, seen));
        return out;
    }
    return value;
}

TEST_F(ProgramFunctionsTest, TheSameAnswersGiveTheSameProgramApartFromIds)
{
    const Json request{{"questionnaire", questionnaireOf(WeekCase{"", {{"useFrequency", true}, {"frequency", 5}}, {"Kettlebells"}, 0, 60, {}, {}, {}})}};
    const Json first = generate(request);
    const Json second = generate(request);
    std::map<std::string, std::string> firstIds, secondIds;
    EXPECT_EQ(sortedKeys(withoutIds(first, firstIds)), sortedKeys(withoutIds(second, secondIds)));
    EXPECT_NE(first["schedule"]["phases"][0]["id"], second["schedule"]["phases"][0]["id"]);
    // The routines the two programs name are alike too.
    const auto one = PersonalProgramResult::fromJson(first).schedule->allRoutineIds();
    const auto other = PersonalProgramResult::fromJson(second).schedule->allRoutineIds();
    ASSERT_EQ(one.size(), other.size());
    for (size_t i = 0; i < one.size(); ++i) {
        Routine a = routine(one[i]), b = routine(other[i]);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.totalDuration(), b.totalDuration());
        EXPECT_EQ(sortedKeys(withoutIds(a.toJson()["exercises"], firstIds)),
                  sortedKeys(withoutIds(b.toJson()["exercises"], secondIds)));
    }
}

TEST_F(ProgramFunctionsTest, AnUpdateAfterTwoDoneDaysKeepsThem)
{
    WeekCase week{"", {{"selectedDays", {true, false, true, false, true, false, false}}, {"duration", 2}, {"specifyDuration", 0}},
                  {"Dumbbells", "Flat Bench", "Pull Up Bar"}, 0, 60, {}, {}, {}};
    SequentialSchedule running = *PersonalProgramResult::fromJson(generate({{"questionnaire", questionnaireOf(week)}})).schedule;
    const auto before = running.allRoutineIds();
    // Monday's and Wednesday's workouts done; today is Thursday.
    for (size_t day : {0u, 2u}) {
        (*running.phases)[0].schedule[day].workoutId = "workout-" + std::to_string(day);
        (*running.phases)[0].schedule[day].finishedAt = kMondayNoon;
    }
    running.isStarted = true;
    running.startedAt = kMondayNoon;
    services.now = kThursdayNoon;
    // Read as the App reads a stored program, so that it works out today's day itself.
    const Json sent = SequentialSchedule::fromJson(running.toJson())->toJson();
    ASSERT_EQ(sent["currentDayInCurrentPhase"], 3);

    week.schedule["duration"] = 1;
    const SequentialSchedule updated =
        *PersonalProgramResult::fromJson(generate({{"questionnaire", questionnaireOf(week)}, {"currentSchedule", sent}})).schedule;
    EXPECT_EQ(updated.startedAt, running.startedAt);
    const std::vector<ScheduleEntry> was = daysOf(running), is = daysOf(updated);
    ASSERT_EQ(is.size(), was.size());
    for (size_t day = 0; day < 3; ++day) {
        EXPECT_EQ(is[day].routineId, was[day].routineId) << day;
        EXPECT_EQ(is[day].workoutId, was[day].workoutId) << day;
        EXPECT_EQ(is[day].dayId, was[day].dayId) << day;
    }
    const std::set<std::string> old(before.begin(), before.end());
    ASSERT_TRUE(is[4].routineId);
    EXPECT_FALSE(old.count(*is[4].routineId)) << "Friday is planned anew";
    EXPECT_NEAR(double(routine(*is[4].routineId).totalDuration()), 45 * 60.0, 5 * 60.0);
}

TEST_F(ProgramFunctionsTest, SavingActivatesOnlyTheCallersRoutines)
{
    const WeekCase week{"", {{"useFrequency", true}, {"frequency", 2}}, Json::array(), 0, 60, {}, {}, {}};
    const auto ids = PersonalProgramResult::fromJson(generate({{"questionnaire", questionnaireOf(week)}})).schedule->allRoutineIds();
    ASSERT_FALSE(ids.empty());

    signIn("bob");
    EXPECT_EQ(failureCode(client.call("activateScheduleEU", Json{{"newRoutineIds", ids}, {"useDataconnect", true}})),
              "permission-denied");
    signIn("alice");
    EXPECT_EQ(routine(ids.front()).unlisted, true) << "a refused activation changes nothing";
    const Json activated = settled(client.call("activateScheduleEU", Json{{"newRoutineIds", ids}, {"useDataconnect", true}}));
    EXPECT_EQ(activated["activatedRoutineIds"], Json(ids));
    for (const std::string &id : ids)
        EXPECT_NE(routine(id).unlisted, true) << id;
}

TEST_F(ProgramFunctionsTest, TheGeneratorAnswersOnlySignedInCallersAndFailsWhenSetTo)
{
    const Json request{{"questionnaire", Json::object()}};
    backend.setProgramGeneratorFails(true);
    EXPECT_EQ(failureCode(client.call("createProgramWithAI", request)), "internal");
    backend.setProgramGeneratorFails(false);
    EXPECT_EQ(failureCode(client.call("createProgramWithAI", request)), "");
    signIn("");
    EXPECT_EQ(failureCode(client.call("createProgramWithAI", request)), "unauthenticated");
    EXPECT_EQ(failureCode(client.call("syncScheduleFromTemplateEU", Json{{"id", "s"}})), "unauthenticated");
}

/// One edition's last questionnaire answers and the kind of training day its program must have.
struct EditionProgramCase {
    const char *name;
    MovaraAppId edition;
    Json questionnaire;
    std::string title;
    std::string firstComponent;
};

class EditionPrograms : public ProgramFunctionsTest, public ::testing::WithParamInterface<EditionProgramCase> {
protected:
    void SetUp() override
    {
        ProgramFunctionsTest::SetUp();
        previousClients = backendClients();
        backendClients().functions = &client;
    }
    void TearDown() override
    {
        backendClients() = previousClients;
        ProgramFunctionsTest::TearDown();
    }
    BackendClients previousClients;
};

// The end of each edition's questionnaire asks the App's program creation for the program, which calls the
// edition's generator; each now answers with a program of the edition's kind on the chosen days.
TEST_P(EditionPrograms, TheQuestionnairesEndGetsAProgram)
{
    const EditionProgramCase &c = GetParam();
    MovaraAppId edition = c.edition;
    ProgramCreation creation(ProgramCreation::Services{
        .generators = {.createProgramWithAI = functions::createProgramWithAI,
                       .getQuillonProgram = functions::getQuillonProgram,
                       .getQuillonProgram03 = functions::getQuillonProgram03,
                       .getBrisadeProgram = functions::getBrisadeProgram,
                       .getHolmgardProgram = functions::getHolmgardProgram,
                       .getTolvernProgram = functions::getTolvernProgram},
        .edition = [&edition] { return edition; },
        .useDataconnect = [] { return true; }});
    ProgramRequest request;
    request.questionnaire = c.questionnaire;
    request.uid = "alice";
    const PersonalProgramResult result = settled(creation.getCreateProgram(request));
    ASSERT_TRUE(result.schedule);
    EXPECT_EQ(result.schedule->title, c.title);
    EXPECT_EQ(result.schedule->uid, "alice");
    const std::vector<ScheduleEntry> days = daysOf(*result.schedule);
    ASSERT_FALSE(days.empty());
    // Monday, Wednesday and Friday train, the other days rest.
    for (size_t x = 0; x < days.size(); ++x) {
        ASSERT_EQ(days[x].routineId.has_value(), x % 7 == 0 || x % 7 == 2 || x % 7 == 4) << "day " << x;
        if (days[x].routineId)
            EXPECT_EQ(days[x].extras.at("scheduledSplitComponents").at(0), c.firstComponent) << "day " << x;
    }
    // The routines the days name can be read back, as the program page reads them.
    for (const std::string &id : routineIdsOf(*result.schedule))
        EXPECT_GT(routine(id).totalDuration(), 0) << id;

    signIn("");
    EXPECT_EQ(failureCode(creation.getCreateProgram(request)), "unauthenticated");
}

const Json kEditionDays = {{"selectedDays", {true, false, true, false, true, false, false}}};

INSTANTIATE_TEST_SUITE_P(
    , EditionPrograms,
    ::testing::Values(
        EditionProgramCase{"brisade", MovaraAppId::BRISADE,
                           {{"status", {{"canFreestand10Sec", "Yes"}}}, {"selectedSkills", {"handstand"}}, {"schedule", kEditionDays}},
                           "Handstand Program", "handstand-balance"},
        EditionProgramCase{"tolvern", MovaraAppId::TOLVERN,
                           {{"mobilityMuscleGroupPriorities", {{"hips", 1.5}, {"quads", 0.5}}},
                            {"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}, {"duration", 10}}},
                            {"equipment", {{"equipment", {"Box / Bench / Step / Chair / etc."}}}}},
                           "Mobility Program", "mobility-hips"},
        EditionProgramCase{"ravelin", MovaraAppId::RAVELIN,
                           {{"schedule", kEditionDays}, {"priorities", {{"goals", {"Build Muscle"}}}}},
                           "Full Body Program", "fullbody"},
        EditionProgramCase{"holmgard", MovaraAppId::HOLMGARD,
                           {{"schedule", kEditionDays}, {"priorities", {{"goals", {"Build Muscle", "Loose Weight"}}}}},
                           "Full Body Program", "fullbody"}),
    [](const auto &info) { return std::string(info.param.name); });

// "Adjust this workout" on the routine page of a partner edition: the day gets a routine of its own that the
// page can take back, and the program keeps its answers and its other days.
TEST_F(EditionPrograms, AnAdjustedWorkoutChangesOnlyThatDayOfTheStoredProgram)
{
    MovaraAppId edition = MovaraAppId::QUILLON;
    ProgramCreation creation(ProgramCreation::Services{
        .generators = {.getQuillonProgram03 = functions::getQuillonProgram03},
        .edition = [&edition] { return edition; },
        .useDataconnect = [] { return true; }});
    const Json answers{{"schedule", {{"selectedDays", {true, true, true, true, true, true, true}}, {"duration", 2}, {"specifyDuration", 0}}},
                       {"priorities", {{"goals", {"Build Muscle"}}}}};
    ProgramRequest first;
    first.questionnaire = answers;
    const PersonalProgramResult made = settled(creation.getCreateProgram(first));
    const SchedulePtr program = ProgramCreation::createOrUpdateScheduleInstanceFromResult(true, answers, made);
    auto *running = dynamic_cast<SequentialSchedule *>(program.get());
    ASSERT_TRUE(running);
    const std::vector<ScheduleEntry> before = daysOf(*running);
    const ScheduleEntry &today = before.at(1);
    ASSERT_TRUE(today.routineId && today.dayIndex);

    ProgramRequest adjustment;
    adjustment.questionnaire = *program->questionnaire;
    adjustment.questionnaire["schedule"]["duration"] = 0;
    adjustment.previousQuestionnaire = program->questionnaire;
    adjustment.currentSchedule = *running;
    adjustment.modifyCurrentWorkoutOnly = true;
    adjustment.adjustedDayIndex = today.dayIndex;
    adjustment.adjustedPhaseIndex = 0;
    const PersonalProgramResult adjusted = settled(creation.getCreateProgram(adjustment));
    const SchedulePtr stored = ProgramCreation::createOrUpdateScheduleInstanceFromResult(true, std::nullopt, adjusted);
    const std::vector<ScheduleEntry> after = daysOf(*dynamic_cast<SequentialSchedule *>(stored.get()));
    ASSERT_EQ(after.size(), before.size());
    for (size_t day = 0; day < after.size(); ++day)
        if (day != 1)
            EXPECT_EQ(after[day].routineId, before[day].routineId) << "day " << day;
    EXPECT_EQ(after[1].previousRoutineId, today.routineId) << "the routine page can reset the adjustment";
    ASSERT_TRUE(after[1].routineId);
    EXPECT_NE(after[1].routineId, today.routineId);
    EXPECT_LT(routine(*after[1].routineId).totalDuration(), routine(*today.routineId).totalDuration());
    EXPECT_EQ((*stored->questionnaire)["schedule"]["duration"], 2) << "the other days keep the program's answers";
    EXPECT_EQ((*after[1].adjustedQuestionnaireMin)["schedule"]["duration"], 0);
}

TEST_F(ProgramFunctionsTest, TheSplitRecommendationAnswersAWeekToSignedInCallersAndFailsWhenSetTo)
{
    const Json questionnaire{{"schedule", {{"selectedDays", {true, false, true, false, false, false, false}}}}};
    EXPECT_EQ(sortedKeys(settled(client.call("getCustomSplitComponentsEU", questionnaire))),
              nlohmann::json::parse(R"([["fullbody"],[],["fullbody"],[],[],[],[]])"));
    backend.setCustomSplitFails(true);
    EXPECT_EQ(failureCode(client.call("getCustomSplitComponentsEU", questionnaire)), "internal");
    backend.setCustomSplitFails(false);
    signIn("");
    EXPECT_EQ(failureCode(client.call("getCustomSplitComponentsEU", questionnaire)), "unauthenticated");
}

TEST_F(ProgramFunctionsTest, TheWorkoutGeneratorAnswersARoutineToSignedInCallersAndFailsWhenSetTo)
{
    const Json request{{"questionnaire", {{"priorities", {{"goals", {"Build Muscle"}}}}}}};
    const Json answer = settled(client.call("generateRavelinWorkout", request));
    ASSERT_TRUE(answer.contains("routine"));
    EXPECT_EQ(answer["routine"]["name"], "Full Body Workout");
    EXPECT_FALSE(answer["routine"]["exercises"].empty());
    EXPECT_EQ(failureCode(client.call("generateRavelinWorkout", Json{{"questionnaire", "gym"}})), "invalid-argument");
    backend.setWorkoutGeneratorFails(true);
    EXPECT_EQ(failureCode(client.call("generateRavelinWorkout", request)), "internal");
    backend.setWorkoutGeneratorFails(false);
    signIn("");
    EXPECT_EQ(failureCode(client.call("generateRavelinWorkout", request)), "unauthenticated");
}

TEST_F(ProgramFunctionsTest, TemplateSyncAnswersWhatTheProgramPageReads)
{
    const Json phase{{"id", "p1"}, {"schedule", Json::array({Json{{"routineId", "a"}, {"dayId", "d1"}}})}};
    Json edited = phase;
    edited["schedule"][0]["routineId"] = "b";
    const Json answer = settled(client.call(
        "syncScheduleFromTemplateEU",
        Json{{"id", "s"}, {"startedAt", 1700000000000}, {"phases", Json::array({phase})}, {"templatePhases", Json::array({edited})}}));
    EXPECT_EQ(answer["changed"], true);
    EXPECT_EQ(sortedKeys(answer["phases"]), sortedKeys(Json::array({edited})));
    EXPECT_EQ(answer["startedAt"], 1700000000000);
}

} // namespace
