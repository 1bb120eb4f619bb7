#include "api/dataconnect/schedules-db-dataconnect.h"

#include "support/fake-model-services.h"
#include "support/future-results.h"
#include "support/scripted-transport.h"
#include "utils/debug-print.h"
#include "utils/logging.h"

#include <gtest/gtest.h>

namespace movara::dataconnect {
namespace {

using movara::test_support::settled;

class ScheduleAccess : public movara::test_support::DataConnectAccessTest {
protected:
    void SetUp() override
    {
        DataConnectAccessTest::SetUp();
        transport.answers["UpsertSchedule"] = {{"schedule_upsert", {{"id", "s1"}}}};
        transport.answers["UpsertScheduleWithEmbeddingUser"] = {{"schedule_upsert", {{"id", "s1"}}}};
    }

    static SequentialSchedule schedule(const Json &extra)
    {
        Json j{{"id", "s1"}};
        if (extra.is_object())
            j.update(extra);
        return *SequentialSchedule::fromJson(j);
    }
    static Json phases(std::vector<std::string> titles)
    {
        Json list = Json::array();
        for (const auto &title : titles)
            list.push_back({{"id", "p" + std::to_string(list.size())}, {"title", title}, {"schedule", Json::array()}});
        return list;
    }
    const Json &saved(const SequentialSchedule &s)
    {
        transport.sent.clear();
        settled(upsertScheduleWithPhasesDataConnect(s));
        return transport.sent.at(0).variables;
    }
};

TEST_F(ScheduleAccess, TheEmbeddingTextNamesTitleTagsAndTheFirstFivePhases)
{
    struct Case {
        Json extra;
        const char *expected;
    };
    const Json tags = Json::parse(R"([{"tag": "Cycle"}, {"tag": ""}, {}])");
    for (const Case &c : {Case{{{"title", "Strength"}, {"tags", tags}, {"templatePhases", phases({"Base", "", "Peak"})}},
                              "Strength. Cycle. Phases: Base, Peak"},
             Case{{{"title", "T"}, {"tags", Json::parse(R"([{"tag": ""}])")}, {"phases", phases({"A"})}}, "T. . Phases: A"},
             Case{{{"title", "Seven"}, {"phases", phases({"1", "2", "3", "4", "5", "6", "7"})}}, "Seven. Phases: 1, 2, 3, 4, 5"},
             Case{{{"templatePhases", phases({"Designed"})}, {"phases", phases({"Running"})}}, "Phases: Designed"},
             Case{{{"title", ""}}, ""}, Case{{}, ""}}) {
        EXPECT_EQ(buildScheduleEmbeddingText(schedule(c.extra)), c.expected) << c.extra.dump();
    }
}

TEST_F(ScheduleAccess, ATemplateIsSavedWithItsSearchTextAndUntitledWithoutTitle)
{
    struct Case {
        Json extra;
        const char *title;
        const char *embeddingText;
    };
    for (const Case &c : {Case{{{"isTemplate", true}}, "Untitled Program", "Untitled Program"},
             Case{{{"isTemplate", true}, {"title", ""}}, "", ""},
             Case{{{"isTemplate", true}, {"title", "Base"}, {"phases", phases({"One"})}}, "Base", "Base. Phases: One"}}) {
        const Json &sent = saved(schedule(c.extra));
        EXPECT_EQ(transport.sent.at(0).operation, "UpsertScheduleWithEmbeddingUser");
        EXPECT_EQ(sent["title"], c.title);
        EXPECT_EQ(sent["embeddingText"], c.embeddingText);
    }
    saved(schedule({{"title", "Mine"}, {"uid", "u1"}}));
    EXPECT_EQ(transport.sent.at(0).operation, "UpsertSchedule");
    EXPECT_FALSE(transport.sent.at(0).variables.contains("embeddingText"));
}

TEST_F(ScheduleAccess, ASaveSetsEveryColumnAndNullsWhatTheScheduleLacks)
{
    const Json &sent = saved(schedule({{"title", "Mine"}, {"startedAt", int64_t(1700000000123)}, {"phases", Json::array()},
        {"templatePhases", phases({"Designed"})}, {"questionnaire", {{"goal", "strength"}}}, {"unknownKey", 7}}));
    // The three required ones and every optional one but the programming guidelines, which the service keeps.
    EXPECT_EQ(sent.size(), 50u) << sent.dump();
    EXPECT_FALSE(sent.contains("programmingGuidelines"));
    EXPECT_EQ(sent["scheme"], "sequential");
    EXPECT_EQ(sent["phases"], Json::array()) << "an empty phase list stays empty";
    EXPECT_EQ(sent["templatePhases"].size(), 1u);
    EXPECT_TRUE(sent["evolutions"].is_null());
    EXPECT_TRUE(sent["uid"].is_null());
    EXPECT_EQ(sent["organizationId"], "org1");
    EXPECT_EQ(sent["creatorUid"], "u1");
    EXPECT_EQ(sent["questionnaire"], (Json{{"goal", "strength"}}));
    EXPECT_EQ(sent["extras"], (Json{{"unknownKey", 7}}));
    EXPECT_EQ(sent["startedAt"], "2023-11-14T22:13:20.123000000Z");
    const Timestamp started = millisToTimestamp(1700000000123);
    EXPECT_EQ(started.seconds, 1700000000);
    EXPECT_EQ(started.nanoseconds, 123'000'000);

    // Without phases the designed ones are the phases; without either both are null.
    EXPECT_EQ(saved(schedule({{"templatePhases", phases({"Designed"})}}))["phases"][0]["title"], "Designed");
    EXPECT_TRUE(saved(schedule({}))["phases"].is_null());
    EXPECT_TRUE(printed("Upserted schedule s1 with 0 phases"));
}

TEST_F(ScheduleAccess, WritesWithoutOrganisationFailAndUnderTheHarnessNothingIsSent)
{
    services.organization.reset();
    EXPECT_STREQ(movara::test_support::failureOf<std::runtime_error>(upsertScheduleWithPhasesDataConnect(schedule({}))).what(),
        "Organization ID is required");
    ASSERT_EQ(severes.size(), 1u);
    EXPECT_NE(severes[0].find("Error upserting schedule with phases in Data Connect"), std::string::npos);
    EXPECT_TRUE(transport.sent.empty());
    // The schedule's own organisation is enough; a deletion needs none.
    settled(upsertScheduleWithPhasesDataConnect(schedule({{"organizationId", "own"}})));
    EXPECT_EQ(transport.sent.at(0).variables["organizationId"], "own");
    settled(deleteScheduleDataConnect("s1"));
    EXPECT_EQ(transport.sent.at(1).variables, Json::parse(R"({"id": "s1", "creatorUid": "u1"})"));

    transport.sent.clear();
    qputenv("MOVARA_TEST_HARNESS", "1");
    settled(upsertScheduleWithPhasesDataConnect(schedule({})));
    settled(deleteScheduleDataConnect("s1"));
    EXPECT_FALSE(settled(fetchScheduleWithPhasesDataConnect("s1")));
    EXPECT_TRUE(transport.sent.empty());
}

TEST_F(ScheduleAccess, RowsMapWithTimestampsInMillisecondsAndPhasesAlwaysAList)
{
    const SequentialSchedule mapped = *mapScheduleFromDataConnect(Json::parse(R"({"id": "s1", "title": "T",
        "organizationId": "org1", "createdAt": "2024-05-01T08:00:05.250Z", "updatedAt": "2024-05-02T08:00:00Z",
        "phases": null, "extras": {"future": 1}, "isProvisional": true, "questionnaire": {"goal": "x"}})"));
    EXPECT_EQ(mapped.createdAt, 1714550405250);
    EXPECT_FALSE(mapped.startedAt);
    ASSERT_TRUE(mapped.phases);
    EXPECT_TRUE(mapped.phases->empty());
    EXPECT_EQ(mapped.extras, (Json{{"future", 1}})) << "the row's update time is not one of the extras";
    EXPECT_EQ(mapped.isProvisional, true);
    EXPECT_EQ(mapped.questionnaire, (Json{{"goal", "x"}}));
}

TEST_F(ScheduleAccess, AReadAnswersTheFirstRowOrNoneAndLogsOnlyUnexpectedFailures)
{
    const Json row{{"id", "s1"}, {"title", "First"}, {"organizationId", "org1"}};
    transport.answers["GetScheduleWithPhases"] = {{"schedules", Json::array({row, {{"id", "s1"}, {"title", "Second"}, {"organizationId", "org1"}}})}};
    const auto read = settled(fetchScheduleWithPhasesDataConnect("s1"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title, "First");
    EXPECT_EQ(transport.sent.at(0).variables, Json::parse(R"({"id": "s1", "organizationId": "org1"})"));

    transport.answers["GetScheduleWithPhases"] = {{"schedules", Json::array()}};
    EXPECT_FALSE(settled(fetchScheduleWithPhasesDataConnect("s2")));
    EXPECT_TRUE(printed("Schedule not found or no permission: s2"));
    transport.failures["GetScheduleWithPhases"] = std::make_exception_ptr(OperationError("permission-denied", "not yours"));
    EXPECT_FALSE(settled(fetchScheduleWithPhasesDataConnect("s3")));
    EXPECT_TRUE(printed("Error message: not yours"));
    EXPECT_TRUE(severes.empty());

    // A user of no organisation reads too: their own schedules and the catalogue's templates.
    services.organization.reset();
    transport.failures.erase("GetScheduleWithPhases");
    transport.answers["GetScheduleWithPhases"] = {{"schedules", Json::array({row})}};
    transport.sent.clear();
    EXPECT_TRUE(settled(fetchScheduleWithPhasesDataConnect("s1")));
    EXPECT_EQ(transport.sent.at(0).variables, Json::parse(R"({"id": "s1"})"));
    EXPECT_TRUE(severes.empty());
}

/// The four pages of the selected organisation's schedules, by their wrapper, operations and texts.
struct ScheduleList {
    const char *label;
    std::function<QFuture<PaginatedResult<SchedulePtr>>(int64_t limit, int64_t offset)> read;
    const char *page;
    const char *count;
    const char *pageTimeout;
};

const std::vector<ScheduleList> &scheduleLists()
{
    static const std::vector<ScheduleList> lists{
        {"search", [](int64_t l, int64_t o) { return searchOrgSchedulesPaginatedDataConnect("50%", l, o); },
         "SearchOrgSchedulesPaginated", "CountOrgSchedulesSearch", "Search query timed out"},
        {"organisation", [](int64_t l, int64_t o) { return fetchOrgSchedulesPaginatedDataConnect(l, o, false); },
         "ListOrgSchedulesPaginated", "CountOrgSchedules", "Query timed out"},
        {"templates", [](int64_t l, int64_t o) { return fetchTemplateSchedulesPaginatedDataConnect(l, o, true); },
         "ListTemplateSchedulesPaginated", "CountTemplateSchedules", "Query timed out"},
        {"without embedding", [](int64_t l, int64_t o) { return fetchSchedulesWithoutEmbeddingDataConnect(l, o, false); },
         "ListSchedulesWithoutEmbedding", "CountSchedulesWithoutEmbedding", "Query timed out"},
    };
    return lists;
}

class ScheduleListAccess : public movara::test_support::TimedDataConnectAccessTest {
protected:
    void answer(const ScheduleList &list, int rows, std::optional<int64_t> count)
    {
        Json page = Json::array();
        for (int i = 0; i < rows; ++i)
            page.push_back({{"id", "s" + std::to_string(i)}, {"title", "Plan"}, {"organizationId", "org1"}});
        transport.answers[list.page] = {{"schedules", page}};
        transport.answers[list.count] = {{"schedules", count ? Json::array({{{"_count", *count}}}) : Json::array()}};
    }
};

TEST_F(ScheduleListAccess, WithoutAnOrganisationNothingIsAsked)
{
    services.organization.reset();
    for (const ScheduleList &list : scheduleLists()) {
        const auto page = settled(list.read(20, 0));
        EXPECT_TRUE(page.items.empty()) << list.label;
        EXPECT_EQ(page.totalCount, 0);
        EXPECT_FALSE(page.hasMore);
    }
    EXPECT_TRUE(settled(fetchSchedulesByTemplateDataConnect("t1")).empty());
    EXPECT_TRUE(printed("Cannot fetch template schedules - no organization"));
    EXPECT_TRUE(transport.sent.empty());
}

TEST_F(ScheduleListAccess, APageSaysWhetherMoreFollowsAndOrdersByCreationTimeOnly)
{
    for (const ScheduleList &list : scheduleLists()) {
        for (const auto &[count, more] : {std::pair{std::optional<int64_t>(31), true}, std::pair{std::optional<int64_t>(30), false},
                                          std::pair{std::optional<int64_t>(), false}}) {
            answer(list, 10, count);
            transport.sent.clear();
            const auto page = settled(list.read(10, 20));
            EXPECT_EQ(page.items.size(), 10u) << list.label;
            EXPECT_EQ(page.totalCount, count.value_or(0)) << list.label;
            EXPECT_EQ(page.hasMore, more) << list.label << " " << count.value_or(-1);
            ASSERT_TRUE(page.items.at(0)->phases);
            EXPECT_TRUE(page.items.at(0)->phases->empty()) << "list rows carry no phases";
            ASSERT_EQ(transport.names(), (std::vector<std::string>{list.page, list.count}));
            const Json &variables = transport.sent[0].variables;
            EXPECT_EQ(variables["organizationId"], "org1") << list.label;
            EXPECT_EQ(variables["limit"], 10);
            EXPECT_EQ(variables["offset"], 20);
            EXPECT_FALSE(variables.contains("orderByTitle")) << list.label;
        }
    }
    EXPECT_EQ(transport.sent[0].variables.dump(), R"({"organizationId":"org1","limit":10,"offset":20,"orderByCreatedAt":"DESC"})");
    EXPECT_EQ(transport.sent[1].variables.dump(), R"({"organizationId":"org1"})");
    EXPECT_TRUE(printed("Fetching org schedules: limit=10, offset=20"));
    EXPECT_TRUE(printed("Org schedules fetched: 10 items"));
    EXPECT_TRUE(printed("Fetching template schedules: limit=10, offset=20"));
    EXPECT_TRUE(printed("Fetching schedules without embedding: limit=10, offset=20"));
    EXPECT_TRUE(printed("Searching org schedules: query=50%, limit=10, offset=20"));
}

TEST_F(ScheduleListAccess, TheSearchSendsOnePatternToThePageAndTheCount)
{
    answer(scheduleLists().front(), 0, 0);
    settled(searchOrgSchedulesPaginatedDataConnect("a_b", 20, 0));
    ASSERT_EQ(transport.sent.size(), 2u);
    EXPECT_EQ(transport.sent[0].variables.dump(),
              R"({"organizationId":"org1","searchQuery":"%a_b%","limit":20,"offset":0,"orderByCreatedAt":"ASC"})");
    EXPECT_EQ(transport.sent[1].variables.dump(), R"({"organizationId":"org1","searchQuery":"%a_b%"})");
}

TEST_F(ScheduleListAccess, EachStepTimesOutWithItsOwnMessage)
{
    for (const ScheduleList &list : scheduleLists()) {
        for (const bool countHeld : {false, true}) {
            answer(list, 1, 1);
            transport.held = {countHeld ? list.count : list.page};
            auto page = list.read(20, 0);
            EXPECT_FALSE(movara::test_support::waitFor(page, 20));
            clock->advance(29'999);
            EXPECT_FALSE(page.isFinished());
            clock->advance(1);
            EXPECT_STREQ(movara::test_support::failureOf<std::runtime_error>(page).what(),
                         countHeld ? "Count query timed out" : list.pageTimeout)
                << list.label;
        }
    }
    ASSERT_EQ(severes.size(), 8u);
    EXPECT_EQ(severes[0].rfind("Error searching paginated org schedules from Data Connect", 0), 0u);
    EXPECT_EQ(severes[2].rfind("Error fetching paginated org schedules from Data Connect", 0), 0u);
    EXPECT_EQ(severes[4].rfind("Error fetching paginated template schedules from Data Connect", 0), 0u);
    EXPECT_EQ(severes[6].rfind("Error fetching schedules without embedding from Data Connect", 0), 0u);
}

TEST_F(ScheduleListAccess, TheSchedulesOfATemplateComeWithTheirPhasesAndNeverFail)
{
    transport.answers["ListSchedulesByTemplate"] = {{"schedules", Json::parse(R"([
        {"id": "c1", "title": "Anna's plan", "organizationId": "org1", "uid": "anna", "templateId": "t1",
         "phases": [{"id": "p1", "title": "Base", "schedule": []}]},
        {"id": "c2", "title": "Ben's plan", "organizationId": "org1", "uid": "ben", "templateId": "t1"}])")}};
    const auto schedules = settled(fetchSchedulesByTemplateDataConnect("t1"));
    ASSERT_EQ(schedules.size(), 2u);
    ASSERT_TRUE(schedules[0]->phases && schedules[1]->phases);
    ASSERT_EQ(schedules[0]->phases->size(), 1u);
    EXPECT_EQ(schedules[0]->phases->at(0).title, "Base");
    EXPECT_TRUE(schedules[1]->phases->empty());
    EXPECT_EQ(transport.sent.at(0).variables.dump(), R"({"organizationId":"org1","templateId":"t1"})");
    EXPECT_TRUE(printed("Fetching schedules for template: t1 in org: org1"));
    EXPECT_TRUE(printed("Found 2 schedules for template: t1"));

    transport.held = {"ListSchedulesByTemplate"};
    auto late = fetchSchedulesByTemplateDataConnect("t1");
    clock->advance(30'000);
    EXPECT_TRUE(settled(late).empty());
    ASSERT_EQ(severes.size(), 1u);
    EXPECT_EQ(severes[0].rfind("Error fetching schedules by template from Data Connect", 0), 0u);
    EXPECT_NE(severes[0].find("Query timed out"), std::string::npos);
}

TEST_F(ScheduleListAccess, ADecodedRowMapsAsItsJsonDoes)
{
    // Every column the reads take over from the decoded row: stored JSON values, times in and out of whole
    // milliseconds, the update time that is none of the extras.
    const Json row = Json::parse(R"({"id": "c1", "title": "Anna's plan", "organizationId": "org1", "uid": "anna",
        "templateId": "t1", "createdAt": "2024-05-01T08:00:05.250Z", "startedAt": "2024-05-02T07:30:00.123999999Z",
        "updatedAt": "2024-05-03T08:00:00Z", "scheme": "sequential",
        "phases": [{"id": "p1", "title": "Base", "schedule": [{"routineId": "r1"}, {}]}],
        "templatePhases": [{"id": "p1", "title": "Designed", "schedule": [{"routineId": "r1"}]}],
        "tags": [{"tag": "strength"}], "extras": {"future": 1}, "questionnaire": {"goal": "x"}})");
    const SchedulePtr expected = mapScheduleFromDataConnect(row);
    ASSERT_EQ(expected->createdAt, 1714550405250);
    ASSERT_EQ(expected->startedAt, 1714635000123);
    ASSERT_EQ(expected->extras, (Json{{"future", 1}}));

    struct Read {
        const char *operation;
        std::function<SchedulePtr()> read;
    };
    for (const Read &read : {Read{"ListSchedulesByTemplate", [] { return settled(fetchSchedulesByTemplateDataConnect("t1")).at(0); }},
                             Read{"GetScheduleWithPhases", [] { return settled(fetchScheduleWithPhasesDataConnect("c1")); }}}) {
        transport.answers[read.operation] = {{"schedules", Json::array({row})}};
        const SchedulePtr mapped = read.read();
        ASSERT_TRUE(mapped) << read.operation;
        EXPECT_EQ(mapped->toJson(), expected->toJson()) << read.operation;
        EXPECT_EQ(mapped->createdAt, expected->createdAt) << read.operation;
        EXPECT_EQ(mapped->startedAt, expected->startedAt) << read.operation;
        EXPECT_EQ(mapped->extras, expected->extras) << read.operation;
        ASSERT_TRUE(mapped->templatePhases) << read.operation;
        EXPECT_EQ(mapped->templatePhases->at(0).title, "Designed") << read.operation;
    }
    EXPECT_TRUE(severes.empty());
}

TEST_F(ScheduleListAccess, EveryColumnOfADecodedRowMapsAsItsJsonDoes)
{
    // The reads set a row's plain columns on the schedule one by one: each must come out as the JSON read makes
    // it, set or left out, and stored values that are present but empty stay present.
    const Json full = Json::parse(R"({"id": "c1", "title": "Anna's plan", "programId": "prog", "programVersion": 2.5,
        "uid": "anna", "organizationId": "org1", "creatorUid": "coach", "isStarted": true, "isPaused": false,
        "isTemplate": false, "scheme": "sequential", "scheduleType": "Default", "scheduleRounds": 3, "repeatAtPhase": 1,
        "repeating": false, "handleMissedWorkouts": 2, "isAdjustable": true, "exerciseStatusGroupId": "group",
        "locale": "de", "startedAt": "2024-05-02T07:30:00.123Z", "createdAt": "2024-05-01T08:00:05.250Z",
        "updatedAt": "2024-05-03T08:00:00Z", "phases": [{"id": "p1", "title": "Base", "schedule": [{"routineId": "r1"}, {}]}],
        "templatePhases": [], "tags": [], "extras": {"future": 1}, "programmingGuidelines": "slowly", "templateId": "t1",
        "currentPhaseIndex": 5, "currentDayInCurrentPhase": 9, "lastPhaseIndex": 1, "userCreated": true,
        "isSkeleton": false, "isAiGenerated": true, "isProvisional": true, "questionnaire": {}, "programConfig": {},
        "evolutions": [], "currentExercises": {}, "evolutionCategories": [], "exerciseEvolutionProgresses": {},
        "ignoredTransformationIds": ["a", "a", "b"], "appliedExerciseTransformationIds": ["c"],
        "ignoredExerciseEvolutionIds": ["d"], "appliedExerciseEvolutionIds": ["e"],
        "fulfilledExerciseEvolutionsLiteralIds": ["f"], "warmupConfigs": [], "programImprovementHints": [],
        "availablePhases": [], "scheduleExplanationItems": [], "goalJourneys": {},
        "scheduleSplitStartingDayOptions": ["Monday"], "scheduleSplitStartingDayIndex": 2})");
    // Null columns leave the fields unset, also those a new schedule has a value for.
    const Json bare = Json::parse(R"({"id": "c2", "title": "", "organizationId": "org1", "scheduleRounds": null,
        "lastPhaseIndex": null, "repeating": null, "phases": null, "extras": null})");
    const Json personal = [&full] {
        Json row = full;
        row["id"] = Schedule::kPersonalProgramId;
        return row;
    }();

    struct Read {
        const char *operation;
        std::function<SchedulePtr(const std::string &id)> read;
    };
    const Read reads[] = {
        {"ListSchedulesByTemplate", [](const std::string &) { return settled(fetchSchedulesByTemplateDataConnect("t1")).at(0); }},
        {"GetScheduleWithPhases", [](const std::string &id) { return settled(fetchScheduleWithPhasesDataConnect(id)); }}};
    for (const Json *row : {&full, &bare, &personal}) {
        const SchedulePtr expected = mapScheduleFromDataConnect(*row);
        for (const Read &read : reads) {
            const std::string label = std::string(read.operation) + " " + row->at("id").get<std::string>();
            transport.answers[read.operation] = {{"schedules", Json::array({*row})}};
            const SchedulePtr mapped = read.read(row->at("id").get<std::string>());
            ASSERT_TRUE(mapped) << label;
            EXPECT_EQ(mapped->toJson(), expected->toJson()) << label;
            EXPECT_EQ(mapped->extras, expected->extras) << label;
            EXPECT_EQ(mapped->isProvisional, expected->isProvisional) << label;
            EXPECT_EQ(mapped->scheduleRounds, expected->scheduleRounds) << label;
            EXPECT_EQ(mapped->repeating, expected->repeating) << label;
        }
    }
    const SchedulePtr expected = mapScheduleFromDataConnect(full);
    EXPECT_EQ(expected->toJson().at("programVersion"), 2.5) << "the reference reads every column";
    EXPECT_EQ(expected->isProvisional, true);
    EXPECT_EQ(expected->ignoredTransformationIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(mapScheduleFromDataConnect(bare)->scheduleRounds);
    EXPECT_TRUE(severes.empty());
}

} // namespace
} // namespace movara::dataconnect
