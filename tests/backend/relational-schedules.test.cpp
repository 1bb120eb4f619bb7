#include "relational-store-fixture.h"

#include <string>
#include <vector>

namespace movara::backend::test_support {
namespace {

class Schedules : public RelationalStoreTest {
protected:
    Json save(const std::string &uid, const std::string &id, Json extra = Json::object(),
              const std::string &operation = "UpsertSchedule")
    {
        Json variables{{"id", id}, {"title", "Program " + id}, {"creatorUid", uid}, {"organizationId", "org1"}};
        if (operation == "UpsertScheduleWithEmbeddingUser")
            variables["embeddingText"] = "Program " + id;
        variables.update(extra);
        return run(uid, operation, variables);
    }

    Json byId(const std::string &uid, const std::string &id)
    {
        return run(uid, "GetScheduleWithPhases", {{"id", id}})["schedules"];
    }

    static std::vector<std::string> scheduleIds(const Json &answer)
    {
        std::vector<std::string> result;
        for (const Json &row : answer.at("schedules"))
            result.push_back(row.at("id").get<std::string>());
        return result;
    }
};

/// Every optional variable of the upserts set, as a schedule in the middle of its program has them.
const Json kEverything = Json::parse(R"({
    "uid": "alice", "organizationId": "org1", "programId": "prog1", "programVersion": 2.5, "isStarted": true,
    "isPaused": false, "isTemplate": false, "templateId": "tpl1", "scheme": "sequential", "scheduleType": "weekly",
    "currentPhaseIndex": 1, "currentDayInCurrentPhase": 3, "scheduleRounds": 2, "repeatAtPhase": 0, "lastPhaseIndex": 2,
    "repeating": true, "handleMissedWorkouts": 1, "userCreated": false, "isSkeleton": false, "isAdjustable": true,
    "isAiGenerated": true, "isProvisional": false, "exerciseStatusGroupId": "esg", "locale": "de",
    "startedAt": "2024-04-01T06:00:00.000Z", "phases": [{"title": "Base", "days": 7}], "templatePhases": [{"title": "Base"}],
    "questionnaire": {"goal": "strength", "daysPerWeek": 3}, "programConfig": {"split": "upperLower"},
    "evolutions": [{"id": "ev1"}], "currentExercises": [{"id": "ex1"}], "evolutionCategories": ["push"],
    "exerciseEvolutionProgresses": {"ex1": 0.5}, "ignoredTransformationIds": ["t1"],
    "appliedExerciseTransformationIds": ["t2"], "ignoredExerciseEvolutionIds": ["e1"],
    "appliedExerciseEvolutionIds": ["e2"], "fulfilledExerciseEvolutionsLiteralIds": ["e3"],
    "warmupConfigs": {"default": {"sets": 2}}, "programImprovementHints": [{"text": "sleep"}], "tags": [{"name": "gym"}],
    "availablePhases": [{"id": "p1"}], "scheduleExplanationItems": [{"title": "Why"}], "goalJourneys": [{"id": "gj1"}],
    "scheduleSplitStartingDayOptions": [0, 2], "scheduleSplitStartingDayIndex": 1, "extras": {"color": "blue"},
    "programmingGuidelines": "Keep two reps in reserve"})");

TEST_F(Schedules, AScheduleReadEditedAndSavedKeepsEveryColumn)
{
    ASSERT_EQ(kEverything.size() + 3, 51u);
    // creatorUid is only a claim: the schedule is the caller's.
    Json variables{{"id", "s1"}, {"title", "Strength"}, {"creatorUid", "bob"}};
    variables.update(kEverything);
    EXPECT_EQ(run("alice", "UpsertSchedule", variables), Json::parse(R"({"schedule_upsert": {"id": "s1"}})"));
    Json expected = variables;
    expected["creatorUid"] = "alice";
    expected["createdAt"] = "2024-05-01T08:00:00.123Z";
    expected["updatedAt"] = "2024-05-01T08:00:00.123Z";
    const Json row = byId("alice", "s1").at(0);
    expectSameMembers(row, expected);
    expectSameMembers(run("alice", "ListSchedulesByTemplate", {{"templateId", "tpl1"}, {"organizationId", "org1"}})["schedules"].at(0),
                      expected);

    // The access layer saves what it read with every variable set, the absent ones as null; nothing is lost.
    now += 60'000;
    Json resave = row;
    resave.erase("createdAt");
    resave.erase("updatedAt");
    resave["title"] = "Strength II";
    resave["currentPhaseIndex"] = 2;
    run("coach", "UpsertSchedule", resave);
    expected["title"] = "Strength II";
    expected["currentPhaseIndex"] = 2;
    expected["updatedAt"] = "2024-05-01T08:01:00.123Z";
    expectSameMembers(byId("alice", "s1").at(0), expected);
}

TEST_F(Schedules, PagesCountsAndSearchesAgree)
{
    const auto at = [&](int minute) { now = kNow + minute * 60'000; };
    at(1);
    save("coach", "tpl-a", {{"title", "50% Strength"}, {"isTemplate", true}}, "UpsertScheduleWithEmbeddingUser");
    at(2);
    save("coach", "tpl-b", {{"title", "a_b Mobility"}, {"isTemplate", true}});
    at(3);
    save("alice", "alice-1", {{"title", "Alice 500 plan"}, {"uid", "alice"}});
    at(4);
    save("bob", "bob-1", {{"title", "aXb plan"}, {"uid", "bob"}});
    at(5);
    save("coach", "bob-2", {{"title", "Bob 50% plan"}, {"uid", "bob"}});
    save("carol", "org2-1", {{"organizationId", "org2"}, {"isTemplate", true}});

    struct Case {
        const char *uid;
        const char *list;
        const char *count;
        Json variables;
        std::vector<std::string> expected;
    };
    const Json org1{{"organizationId", "org1"}};
    const auto with = [&](Json extra) {
        Json v = org1;
        v.update(extra);
        return v;
    };
    for (const Case &c : {
             Case{"coach", "ListOrgSchedulesPaginated", "CountOrgSchedules", org1, {"bob-2", "bob-1", "alice-1", "tpl-b", "tpl-a"}},
             Case{"coach", "ListOrgSchedulesPaginated", "CountOrgSchedules", with({{"orderByCreatedAt", "ASC"}}),
                  {"tpl-a", "tpl-b", "alice-1", "bob-1", "bob-2"}},
             // A member reads the templates without owner and the own schedules only.
             Case{"alice", "ListOrgSchedulesPaginated", "CountOrgSchedules", org1, {"alice-1", "tpl-b", "tpl-a"}},
             Case{"coach", "SearchOrgSchedulesPaginated", "CountOrgSchedulesSearch", with({{"searchQuery", "%50%%"}}),
                  {"bob-2", "tpl-a"}},
             Case{"coach", "SearchOrgSchedulesPaginated", "CountOrgSchedulesSearch", with({{"searchQuery", "%A_B%"}}), {"tpl-b"}},
             Case{"bob", "ListTemplateSchedulesPaginated", "CountTemplateSchedules", org1, {"tpl-b", "tpl-a"}},
             Case{"coach", "ListSchedulesWithoutEmbedding", "CountSchedulesWithoutEmbedding",
                  with({{"orderByTitle", "DESC"}}), {"bob-2", "bob-1", "alice-1", "tpl-b"}},
         }) {
        Json count = c.variables;
        count.erase("orderByCreatedAt");
        count.erase("orderByTitle");
        std::vector<std::string> walked;
        for (int offset = 0; offset < 8; offset += 2) {
            Json page = c.variables;
            page["limit"] = 2;
            page["offset"] = offset;
            const auto ids = scheduleIds(run(c.uid, c.list, page));
            walked.insert(walked.end(), ids.begin(), ids.end());
        }
        EXPECT_EQ(walked, c.expected) << c.uid << " " << c.list << " " << c.variables.dump();
        EXPECT_EQ(run(c.uid, c.count, count)["schedules"], Json::array({Json{{"_count", c.expected.size()}}}))
            << c.uid << " " << c.count << " " << count.dump();
    }
}

TEST_F(Schedules, AnotherOrganisationReadsAndDeletesNothing)
{
    save("alice", "s1", {{"uid", "alice"}, {"templateId", "tpl1"}});
    save("coach", "tpl1", {{"isTemplate", true}});
    const Json before = byId("alice", "s1");
    ASSERT_EQ(before.size(), 1u);

    for (const char *uid : {"carol", "bob", "dave"}) {
        EXPECT_EQ(byId(uid, "s1"), Json::array()) << uid;
        EXPECT_EQ(run(uid, "ListSchedulesByTemplate", {{"templateId", "tpl1"}})["schedules"], Json::array()) << uid;
        for (const char *creator : {"", "alice"})
            EXPECT_EQ(refusal(uid, "DeleteSchedule", {{"id", "s1"}, {"creatorUid", creator}}), "permission-denied") << uid;
        EXPECT_EQ(refusal(uid, "UpsertSchedule", {{"id", "s1"}, {"title", "Taken"}, {"creatorUid", "alice"},
                                                  {"organizationId", "org1"}}),
                  "permission-denied")
            << uid;
    }
    EXPECT_EQ(byId("carol", "tpl1"), Json::array());
    EXPECT_EQ(byId("bob", "tpl1").size(), 1u) << "a template without owner is the organisation's";
    for (const char *operation : {"ListOrgSchedulesPaginated", "ListTemplateSchedulesPaginated", "ListSchedulesWithoutEmbedding"})
        EXPECT_EQ(refusal("carol", operation, {{"organizationId", "org1"}, {"limit", 10}, {"offset", 0}}), "permission-denied");
    EXPECT_EQ(refusal("carol", "CountOrgSchedules", {{"organizationId", "org1"}}), "permission-denied");
    // A schedule for a user outside the caller's coaching, or without organisation, is not written.
    EXPECT_EQ(refusal("alice", "UpsertSchedule", {{"id", "s9"}, {"title", "T"}, {"creatorUid", "alice"}, {"uid", "bob"},
                                                   {"organizationId", "org1"}}),
              "permission-denied");
    EXPECT_EQ(refusal("alice", "UpsertSchedule", {{"id", "s9"}, {"title", "T"}, {"creatorUid", "alice"}}), "permission-denied");
    EXPECT_EQ(byId("admin", "s9"), Json::array());
    EXPECT_EQ(byId("alice", "s1"), before);

    // The coach of the organisation acts for its client; the owner deletes without naming the creator.
    save("coach", "s2", {{"uid", "bob"}});
    EXPECT_EQ(byId("bob", "s2").at(0)["creatorUid"], "coach");
    EXPECT_EQ(run("alice", "DeleteSchedule", {{"id", "s1"}, {"creatorUid", ""}}), Json::parse(R"({"schedule_delete": {"id": "s1"}})"));
    EXPECT_EQ(run("alice", "DeleteSchedule", {{"id", "s1"}, {"creatorUid", ""}}), Json::parse(R"({"schedule_delete": null})"));
    EXPECT_EQ(run("coach", "DeleteSchedule", {{"id", "s2"}, {"creatorUid", "coach"}}), Json::parse(R"({"schedule_delete": {"id": "s2"}})"));
}

TEST_F(Schedules, OnlyACoachOfTheClientsOrganisationStartsAndListsATemplateForThem)
{
    save("coach", "tpl1", {{"isTemplate", true}});
    // The coach starts the template for a client of the organisation it coaches.
    save("coach", "alice-copy", {{"uid", "alice"}, {"templateId", "tpl1"}, {"isTemplate", false}});
    const Json copy = byId("coach", "alice-copy");
    ASSERT_EQ(copy.size(), 1u);
    // A coach of another organisation copies the template's days into that organisation's own schedule.
    run("coach2", "UpsertSchedule", {{"id", "org2-copy"}, {"title", "Copy"}, {"creatorUid", "coach2"}, {"uid", "carol"},
                                     {"templateId", "tpl1"}, {"organizationId", "org2"}});

    // It neither writes under the client's id, nor changes the client's copy, nor reads or lists it.
    for (const Json &variables : {Json{{"id", "new-copy"}, {"title", "T"}, {"creatorUid", "coach2"}, {"uid", "alice"},
                                       {"templateId", "tpl1"}, {"organizationId", "org2"}},
                                  Json{{"id", "alice-copy"}, {"title", "Taken"}, {"creatorUid", "coach2"}, {"uid", "alice"},
                                       {"organizationId", "org1"}}})
        EXPECT_EQ(refusal("coach2", "UpsertSchedule", variables), "permission-denied") << variables.dump();
    EXPECT_EQ(byId("coach", "new-copy"), Json::array());
    EXPECT_EQ(byId("coach", "alice-copy"), copy);
    EXPECT_EQ(byId("coach2", "alice-copy"), Json::array());
    EXPECT_EQ(refusal("coach2", "ListSchedulesByTemplate", {{"templateId", "tpl1"}, {"organizationId", "org1"}}),
              "permission-denied");

    // Each organisation lists only its own rows under the template.
    struct Case {
        const char *uid;
        std::vector<std::string> expected;
    };
    for (const Case &c : {Case{"coach", {"alice-copy"}}, Case{"coach2", {"org2-copy"}}, Case{"alice", {"alice-copy"}},
                          Case{"bob", {}}, Case{"dave", {}}})
        EXPECT_EQ(scheduleIds(run(c.uid, "ListSchedulesByTemplate", {{"templateId", "tpl1"}})), c.expected) << c.uid;
}

} // namespace
} // namespace movara::backend::test_support
