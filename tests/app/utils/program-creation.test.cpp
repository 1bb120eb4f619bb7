#include "utils/program-creation.h"

#include "../api/fake-services.h"
#include "api/backend-clients.h"
#include "api/functions.h"
#include "support/fake-model-services.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::FakeServices;
using movara::test_support::settled;

namespace {

constexpr int64_t kSundayNoon = 1704628800000;    // 2024-01-07T12:00:00Z
constexpr int64_t kMondayNoon = 1704715200000;    // 2024-01-08
constexpr int64_t kWednesdayNoon = 1704888000000; // 2024-01-10
constexpr int64_t kThursdayNoon = 1704974400000;  // 2024-01-11


/// The value with its maps' keys sorted: the channel's maps do not keep the order they were built in.
nlohmann::json sortedKeys(const Json &value)
{
    return nlohmann::json::parse(value.dump());
}

/// A generated program as the generator answers it: one phase of a week, two routines.
Json generatedSchedule()
{
    return Json::parse(R"({"id": "ACADEMY_SCHEDULE_BUILDER_ID", "title": "Full Body Program", "uid": "ann",
        "programVersion": 5, "isAdjustable": true,
        "phases": [{"id": "p1", "schedule": [{"routineId": "r1", "dayId": "d1"}, {"dayId": "d2"},
                                              {"routineId": "r2", "dayId": "d3"}]}]})");
}

/// The generators over a scripted functions service that records what each call sent; everything else
/// recorded in order.
class ProgramCreationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        backendClients().functions = &functions;
        model.now = kSundayNoon;
        model.user = "ann";
        model.language = "de";
    }
    void TearDown() override { backendClients() = previous; }

    ProgramCreation::Services services()
    {
        return ProgramCreation::Services{
            .generators = {.createProgramWithAI = functions::createProgramWithAI,
                           .getQuillonProgram = functions::getQuillonProgram,
                           .getQuillonProgram03 = functions::getQuillonProgram03,
                           .getBrisadeProgram = functions::getBrisadeProgram,
                           .getHolmgardProgram = functions::getHolmgardProgram,
                           .getTolvernProgram = functions::getTolvernProgram},
            .edition = [this] { return edition; },
            .latestProgramVersion = [] { return 1.0; },
            .useDataconnect = [] { return true; },
            .recordBodyData = [this](const ProgramBodyData &data) { body = data; },
            .emitProgramCreated = [this](const Json &questionnaire) { created.push_back(questionnaire); },
            .emitProgramSaved = [this] { happened.push_back("program.saved"); },
            .addLeadLifecycleEvent = [this](const std::string &uid, const std::string &type) {
                happened.push_back("lead " + uid + " " + type);
            },
            .logEvent = [this](const std::string &name, const Json &) { happened.push_back(name); },
            .removeCachedRoutines = [this](const std::vector<std::string> &ids) { removedFromCache = ids; },
            .setActivatedRoutines = [this](const std::vector<std::string> &ids) { markedActive = ids; },
            .activateSchedule =
                [this](const std::vector<std::string> &ids, bool) {
                    activated = ids;
                    return activationFails ? QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("refused")))
                                           : QtFuture::makeReadyFuture();
                },
            .updateScheduleStatus =
                [this](const SchedulePtr &schedule) {
                    stored.push_back(schedule);
                    return writeFails ? QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("offline")))
                                      : QtFuture::makeReadyFuture();
                },
        };
    }

    /// A running personal program, started on a Thursday, whose questionnaire names version 3.
    static SchedulePtr runningProgram()
    {
        auto schedule = std::make_shared<SequentialSchedule>(SequentialSchedule::recordFromJson(generatedSchedule()));
        schedule->isStarted = true;
        schedule->startedAt = kThursdayNoon;
        schedule->questionnaire = Json{{"version", 3}};
        schedule->appliedExerciseEvolutionIds = std::vector<std::string>{"e1"};
        return schedule;
    }

    /// The name and request of the last generator call.
    std::pair<std::string, Json> lastCall() const
    {
        const Json &arguments = fake.calls.back()["arguments"];
        return {arguments["name"].get<std::string>(), arguments["data"]};
    }
    const Json &sent() const { return fake.calls.back()["arguments"]["data"]["questionnaire"]; }

    Json answer = Json{{"schedule", generatedSchedule()}, {"questionnaire", Json::object()}};
    bool generatorFails = false;
    FakeServices fake{{"movara/functions"}, [this](const std::string &, const std::string &, const Json &) {
                          if (generatorFails)
                              throw embedding::PlatformException("internal", "the generator failed");
                          return answer;
                      }};
    FunctionsClient functions{fake.app};
    BackendClients previous = backendClients();
    test::FakeModelServices model;

    MovaraAppId edition = MovaraAppId::MOVARA;
    std::optional<ProgramBodyData> body;
    std::vector<Json> created;
    std::vector<std::string> happened;
    std::optional<std::vector<std::string>> removedFromCache, markedActive, activated;
    std::vector<SchedulePtr> stored;
    bool activationFails = false;
    bool writeFails = false;
    ProgramCreation creation{services()};
};

struct WeekdayCase {
    const char *name;
    int64_t now;
    std::optional<int64_t> startingDate;
    bool update;
    std::optional<int64_t> startedAt;
    int weekday;
};

class StartingWeekday : public ProgramCreationTest, public ::testing::WithParamInterface<WeekdayCase> {};

TEST_P(StartingWeekday, IsTheWeekdayTheProgramStartsOn)
{
    const WeekdayCase &c = GetParam();
    model.now = c.now;
    SchedulePtr current;
    if (c.update) {
        current = runningProgram();
        current->startedAt = c.startedAt;
    }
    settled(creation.createOrUpdatePersonalProgram(current, Json::object(), {.startingDateMs = c.startingDate}));
    EXPECT_EQ(sent()["startingWeekday"], c.weekday);
    if (c.update) {
        // A program without a start starts now, and is sent so.
        const int64_t start = c.startedAt.value_or(c.now);
        EXPECT_EQ(current->startedAt, start);
        EXPECT_EQ(lastCall().second["currentSchedule"]["startedAt"], start);
    }
}

INSTANTIATE_TEST_SUITE_P(, StartingWeekday,
                         ::testing::Values(WeekdayCase{"newOnASunday", kSundayNoon, std::nullopt, false, std::nullopt, 6},
                                           WeekdayCase{"newOnAMonday", kMondayNoon, std::nullopt, false, std::nullopt, 0},
                                           WeekdayCase{"givenStartDate", kSundayNoon, kWednesdayNoon, false, std::nullopt, 2},
                                           WeekdayCase{"updateFromItsStart", kSundayNoon, kWednesdayNoon, true, kThursdayNoon, 3},
                                           WeekdayCase{"updateWithoutAStart", kMondayNoon, std::nullopt, true, std::nullopt, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

struct SentCase {
    const char *name;
    Json questionnaire;
    bool update;
    std::optional<double> programVersion;
    Json schedule;
    Json version;
};

class SentQuestionnaire : public ProgramCreationTest, public ::testing::WithParamInterface<SentCase> {};

TEST_P(SentQuestionnaire, CarriesTheScheduleMapAndVersion)
{
    const SentCase &c = GetParam();
    SchedulePtr current;
    if (c.update) {
        current = runningProgram();
        current->programVersion = c.programVersion;
    }
    const auto done = settled(creation.createOrUpdatePersonalProgram(current, c.questionnaire));
    EXPECT_EQ(sortedKeys(sent()["schedule"]), sortedKeys(c.schedule));
    EXPECT_EQ(sent().value("version", Json()), c.version);
    EXPECT_EQ(sent()["locale"], "de");
    EXPECT_EQ(sent()["isAdjustable"], true);
    EXPECT_TRUE(sent()["creationId"].is_string());
    EXPECT_EQ(sortedKeys(done.questionnaire), sortedKeys(sent())) << "the map that was sent comes back with the result";
}

const Json kWithStart = {{"schedule", {{"startingWeekday", 4}, {"frequency", 2}}}, {"version", 3}};

INSTANTIATE_TEST_SUITE_P(
    , SentQuestionnaire,
    ::testing::Values(SentCase{"noSchedule", {{"version", 3}}, false, std::nullopt, Json::object(), 1.0},
                      SentCase{"nullSchedule", {{"schedule", nullptr}}, false, std::nullopt, Json::object(), 1.0},
                      SentCase{"newDropsItsStartingWeekday", kWithStart, false, std::nullopt, {{"frequency", 2}}, 1.0},
                      SentCase{"updateKeepsIt", kWithStart, true, 5.0, kWithStart["schedule"], 1.0},
                      SentCase{"versionFourKeepsTheVersion", kWithStart, true, 4.0, kWithStart["schedule"], 3},
                      SentCase{"noProgramVersionKeepsIt", kWithStart, true, std::nullopt, kWithStart["schedule"], 3}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProgramCreationTest, BodyDataThatAreNoWholeNumbersFailBeforeAnythingIsSent)
{
    const Json questionnaire{{"meta", {{"age", 30}, {"weight", 72.5}}}, {"experience", {{"experienceAssessment", 2}}}};
    try {
        settled(creation.createOrUpdatePersonalProgram(nullptr, questionnaire));
        ADD_FAILURE() << "a weight of 72.5 must fail";
    } catch (const JsonTypeError &error) {
        EXPECT_EQ(error.key(), "meta.weight");
    }
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_FALSE(body) << "no value is recorded when one is bad";
    EXPECT_TRUE(created.empty());

    settled(creation.createOrUpdatePersonalProgram(nullptr, Json{{"meta", {{"age", 30}, {"weight", 72}, {"height", nullptr}}},
                                                                 {"experience", {{"experienceAssessment", 2}}}}));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->gender, 0);
    EXPECT_EQ(body->age, 30);
    EXPECT_EQ(body->weight, 72);
    EXPECT_EQ(body->height, std::nullopt);
    EXPECT_EQ(body->experienceLevel, 2);
}

TEST_F(ProgramCreationTest, GenerationMarksGoAndTheEquipmentPresetsStay)
{
    const Json presets = Json::parse(R"([{"name": "Home", "equipments": ["Dumbbells"]}])");
    answer["questionnaire"] = Json{{"modifiedSchedule", true}, {"fromEvolution", true},
                                   {"equipment", {{"equipment", {"Dumbbells"}}, {"presets", Json::array()}}}};
    const Json questionnaire{{"modifiedSchedule", true}, {"fromEvolution", true}, {"equipment", {{"presets", presets}}}};
    const auto done = settled(creation.createOrUpdatePersonalProgram(nullptr, questionnaire));

    EXPECT_EQ(sent()["modifiedSchedule"], true) << "the generator sees them";
    EXPECT_EQ(sent()["fromEvolution"], true);
    for (const Json *map : {&*done.result.questionnaire, &done.questionnaire}) {
        EXPECT_FALSE(map->contains("modifiedSchedule")) << *map;
        EXPECT_FALSE(map->contains("fromEvolution")) << *map;
    }
    EXPECT_EQ(sortedKeys((*done.result.questionnaire)["equipment"]["presets"]), sortedKeys(presets));
    EXPECT_EQ((*done.result.questionnaire)["equipment"]["equipment"], Json({"Dumbbells"}));
}

TEST_F(ProgramCreationTest, ANewProgramIsAskedForWithoutACurrentSchedule)
{
    settled(creation.createOrUpdatePersonalProgram(nullptr, Json::object()));
    EXPECT_EQ(lastCall().first, "createProgramWithAI");
    EXPECT_FALSE(lastCall().second.contains("currentSchedule"));
    EXPECT_FALSE(removedFromCache);
    EXPECT_EQ(happened, (std::vector<std::string>{"Create or Update Program took", "Personal Program Created",
                                                   "lead ann program_created"}));
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(sortedKeys(created[0]), sortedKeys(sent()));

    happened.clear();
    const SchedulePtr current = runningProgram();
    settled(creation.createOrUpdatePersonalProgram(current, Json::object()));
    EXPECT_EQ(lastCall().second["currentSchedule"]["id"], Schedule::kPersonalProgramId);
    EXPECT_EQ(removedFromCache, (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(happened, (std::vector<std::string>{"Create or Update Program took", "Personal Program Updated"}));
}

TEST_F(ProgramCreationTest, AFailedGenerationLeavesTheProgramsQuestionnaireAsItWas)
{
    const SchedulePtr current = runningProgram();
    generatorFails = true;
    try {
        settled(creation.regeneratePersonalProgram(current, *current->questionnaire, {}));
        ADD_FAILURE() << "the generator's failure must reach the caller";
    } catch (const embedding::PlatformException &error) {
        EXPECT_EQ(error.code(), "internal");
    }
    EXPECT_EQ(current->questionnaire, (Json{{"version", 3}}));
    EXPECT_TRUE(stored.empty());
    EXPECT_TRUE(std::find(happened.begin(), happened.end(), "Create or Update Program took") == happened.end());
}

struct ProgramEditionCase {
    const char *name;
    MovaraAppId edition;
    std::optional<int> previousVersion;
    const char *function;
};

class EditionGenerator : public ProgramCreationTest, public ::testing::WithParamInterface<ProgramEditionCase> {};

TEST_P(EditionGenerator, IsCalledWithTheAdjustment)
{
    const ProgramEditionCase &c = GetParam();
    edition = c.edition;
    const SchedulePtr current = runningProgram();
    current->questionnaire = c.previousVersion ? Json{{"version", *c.previousVersion}} : Json::object();
    settled(creation.createOrUpdatePersonalProgram(current, Json::object(),
                                                   {.adjustedDayIndex = 2, .modifyCurrentWorkoutOnly = true}));
    const auto [name, request] = lastCall();
    EXPECT_EQ(name, c.function);
    if (c.edition == MovaraAppId::TORMUND) {
        EXPECT_TRUE(request["adjustedDayIndex"].is_null());
        EXPECT_EQ(request["modifyCurrentWorkoutOnly"], false);
    } else if (request.contains("adjustedDayIndex")) {
        EXPECT_EQ(request["adjustedDayIndex"], 2);
        EXPECT_EQ(request["modifyCurrentWorkoutOnly"], true);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , EditionGenerator,
    ::testing::Values(ProgramEditionCase{"movara", MovaraAppId::MOVARA, 3, "createProgramWithAI"},
                      ProgramEditionCase{"quillonOlderProgram", MovaraAppId::QUILLON, 3, "getQuillonProgramEU"},
                      ProgramEditionCase{"quillonUnversioned", MovaraAppId::QUILLON, std::nullopt, "getQuillonProgramEU03"},
                      ProgramEditionCase{"ravelinVersionFour", MovaraAppId::RAVELIN, 4, "getQuillonProgramEU03"},
                      ProgramEditionCase{"brisade", MovaraAppId::BRISADE, 3, "getBrisadeProgram"},
                      ProgramEditionCase{"holmgard", MovaraAppId::HOLMGARD, 3, "getHolmgardProgramEU"},
                      ProgramEditionCase{"tolvern", MovaraAppId::TOLVERN, 3, "getTolvernProgram"},
                      ProgramEditionCase{"tormundWholeProgram", MovaraAppId::TORMUND, 3, "getQuillonProgramEU03"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProgramCreationTest, AnEditionWithoutAGeneratorFails)
{
    edition = MovaraAppId::JORY5;
    try {
        settled(creation.createOrUpdatePersonalProgram(nullptr, Json::object()));
        ADD_FAILURE();
    } catch (const std::runtime_error &error) {
        EXPECT_EQ(std::string(error.what()), "Unknown MovaraAppId MovaraAppId.JORY5");
    }
    EXPECT_TRUE(fake.calls.empty());
}

TEST_F(ProgramCreationTest, AResultWithoutAScheduleMakesNoInstance)
{
    for (const bool inPlace : {true, false}) {
        try {
            ProgramCreation::createOrUpdateScheduleInstanceFromResult(inPlace, std::nullopt, PersonalProgramResult{});
            ADD_FAILURE() << inPlace;
        } catch (const std::runtime_error &error) {
            EXPECT_EQ(std::string(error.what()), inPlace ? "Schedule is null" : "Unknown schedule type Null");
        }
    }
}

TEST_F(ProgramCreationTest, ANewInstanceStartsOnTheStartingDateWithTheResultsQuestionnaire)
{
    PersonalProgramResult result = PersonalProgramResult::fromJson(answer);
    result.questionnaire.reset();
    const SchedulePtr instance =
        ProgramCreation::createOrUpdateScheduleInstanceFromResult(false, Json{{"given", true}}, result, kWednesdayNoon);
    EXPECT_EQ(instance->startedAt, kWednesdayNoon);
    EXPECT_EQ(instance->isStarted, true);
    EXPECT_EQ(instance->id, Schedule::kPersonalProgramId);
    EXPECT_EQ(instance->questionnaire, (Json{{"given", true}}));
    EXPECT_EQ(instance->allRoutineIds(), (std::vector<std::string>{"r1", "r2"}));
}

TEST_F(ProgramCreationTest, ApplyingAResultTwiceGivesTheSameSchedule)
{
    Json withEvolutions = answer;
    withEvolutions["initialExerciseEvolutionIds"] = {"e2", "e3", "e2"};
    withEvolutions["evolutions"] = Json::parse(R"([{"id": "e2", "when": [{"id": "c1"}, {"id": "c2"}]}])");
    const PersonalProgramResult result = PersonalProgramResult::fromJson(withEvolutions);
    const SchedulePtr schedule = runningProgram();
    schedule->addedExerciseEvolutionIds = std::vector<std::string>{"e9"};
    ProgramCreation::setPersonalProgramResultToSchedule(*schedule, result);
    const Json once = schedule->toJson();
    ProgramCreation::setPersonalProgramResultToSchedule(*schedule, result);
    EXPECT_EQ(schedule->toJson(), once);
    EXPECT_EQ(schedule->appliedExerciseEvolutionIds, (std::vector<std::string>{"e2", "e3"}));
    EXPECT_EQ(schedule->appliedExerciseTransformationIds, (std::vector<std::string>{"e2", "e3"}));
    EXPECT_EQ(schedule->fulfilledExerciseEvolutionsLiteralIds, (std::vector<std::string>{"c1", "c2"}));
    EXPECT_FALSE(schedule->addedExerciseEvolutionIds);

    // A result without evolution ids leaves the schedule's sets as they were.
    const SchedulePtr other = runningProgram();
    other->addedExerciseEvolutionIds = std::vector<std::string>{"e9"};
    ProgramCreation::setPersonalProgramResultToSchedule(*other, PersonalProgramResult::fromJson(answer));
    EXPECT_EQ(other->appliedExerciseEvolutionIds, (std::vector<std::string>{"e1"}));
    EXPECT_EQ(other->addedExerciseEvolutionIds, (std::vector<std::string>{"e9"}));
}

TEST_F(ProgramCreationTest, SavingStoresTheProgramAndActivatesItsRoutines)
{
    const SchedulePtr program = runningProgram();
    settled(creation.savePersonalProgram(program));
    EXPECT_EQ(activated, (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(stored, std::vector<SchedulePtr>{program});
    EXPECT_EQ(markedActive, (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(happened, (std::vector<std::string>{"program.saved", "lead ann program_saved", "Personal Program Saved"}));
}

TEST_F(ProgramCreationTest, ChangingOnlyTheCurrentWorkoutStoresWithoutActivating)
{
    settled(creation.savePersonalProgram(runningProgram(), true));
    EXPECT_FALSE(activated);
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_EQ(markedActive, (std::vector<std::string>{"r1", "r2"}));
}

TEST_F(ProgramCreationTest, AFailedSaveMarksNothingAndRaisesNoEvent)
{
    for (const bool activationRefused : {true, false}) {
        activationFails = activationRefused;
        writeFails = !activationRefused;
        EXPECT_THROW(settled(creation.savePersonalProgram(runningProgram())), std::runtime_error);
        EXPECT_FALSE(markedActive);
        EXPECT_TRUE(happened.empty());
    }
}

TEST_F(ProgramCreationTest, ANewProgramIsStoredOnlyWhenTheAthleteSavesItsReview)
{
    SchedulePtr reviewed;
    const auto review = [&](bool save) {
        return [&reviewed, save](const SchedulePtr &program, std::function<QFuture<void>(const Schedule &)> onSave) {
            reviewed = program;
            return save ? onSave(*program) : QtFuture::makeReadyFuture();
        };
    };
    const Json questionnaire{{"meta", {{"age", 41}}}};
    EXPECT_FALSE(settled(creation.onCreatePersonalProgram(review(false), std::nullopt, questionnaire, std::string("ann"))));
    ASSERT_TRUE(reviewed);
    EXPECT_EQ(reviewed->startedAt, kSundayNoon) << "a new program starts now";
    EXPECT_EQ(reviewed->questionnaire, answer["questionnaire"]);
    EXPECT_TRUE(stored.empty());

    const auto result = settled(creation.onCreatePersonalProgram(review(true), std::nullopt, questionnaire, std::string("ann")));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->schedule->id, Schedule::kPersonalProgramId);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->id, Schedule::kPersonalProgramId);
    EXPECT_EQ(activated, (std::vector<std::string>{"r1", "r2"}));
}

TEST_F(ProgramCreationTest, ARegenerationStoresTheResultInPlaceOfTheCurrentProgram)
{
    answer["schedule"]["startedAt"] = kThursdayNoon;
    answer["schedule"]["isStarted"] = true;
    answer["questionnaire"] = Json{{"kept", true}};
    const SchedulePtr current = runningProgram();
    const SchedulePtr saved = settled(creation.regeneratePersonalProgram(current, *current->questionnaire, {}));
    EXPECT_EQ(stored, std::vector<SchedulePtr>{saved});
    EXPECT_EQ(saved->startedAt, kThursdayNoon) << "in place: the result's own schedule, not a new start";
    EXPECT_EQ(saved->questionnaire, (Json{{"kept", true}}));
    EXPECT_EQ(activated, (std::vector<std::string>{"r1", "r2"}));

    // Without a current program the result is started as a new one.
    const SchedulePtr fresh = settled(creation.regeneratePersonalProgram(nullptr, Json::object(), {}));
    EXPECT_EQ(fresh->startedAt, kSundayNoon);
}

} // namespace
