#include "relational-store-fixture.h"

namespace movara::backend::test_support {
namespace {

std::vector<std::string> names(const Json &data)
{
    std::vector<std::string> result;
    for (const Json &row : data.front())
        result.push_back(row["name"].get<std::string>());
    return result;
}

TEST_F(RelationalStoreTest, PresetComesBackInTheKindsItWasWritten)
{
    upsertPreset("alice", "p1", "Push-Up",
                 {{"isWeighted", true}, {"progressionCount", 3}, {"equipment", {"bar", "band"}},
                  {"attachment", {{"url", "a.png"}, {"size", 2}}}, {"progressions", "[not parsed]"},
                  {"guideMd", nullptr}, {"organizationId", "org1"}, {"availability", "public"}});
    const Json data = run("alice", "GetPreset", {{"id", "p1"}, {"userId", "alice"}, {"organizationId", "org1"}});
    EXPECT_EQ(data, Json::parse(R"({"presets": [{"id": "p1", "name": "Push-Up", "isWeighted": true,
        "attachment": {"url": "a.png", "size": 2}, "progressions": "[not parsed]", "equipment": ["bar", "band"],
        "availability": "public", "organizationId": "org1", "createdBy": "alice",
        "createdAt": "2024-05-01T08:00:00.123Z", "updatedAt": "2024-05-01T08:00:00.123Z",
        "presetAssignments_on_preset": []}]})"));
    EXPECT_EQ(run("alice", "GetPreset", {{"id", "missing"}}), Json::parse(R"({"presets": []})"));
}

TEST_F(RelationalStoreTest, UpsertKeepsUnsentVariablesAndClearsNullOnes)
{
    upsertPreset("alice", "p1", "Squat", {{"description", "deep"}, {"mainAbility", "legs"}});
    now += 60'000;
    upsertPreset("alice", "p1", "Front Squat", {{"description", nullptr}});
    const Json row = run("alice", "GetPresetsByAbility", {{"ability", "legs"}})["presets"].at(0);
    EXPECT_EQ(row["name"], "Front Squat");
    EXPECT_FALSE(row.contains("description"));
    const Json detail = run("alice", "GetPreset", {{"id", "p1"}})["presets"].at(0);
    EXPECT_EQ(detail["createdAt"], "2024-05-01T08:00:00.123Z");
    EXPECT_EQ(detail["updatedAt"], "2024-05-01T08:01:00.123Z");
}

TEST_F(RelationalStoreTest, OrganisationMembersChangeEachOthersPresetsButNobodyForgesACreator)
{
    upsertPreset("alice", "p1", "Row", {{"organizationId", "org1"}});
    // A colleague sends the stored creator; the row stays alice's.
    run("bob", "UpsertPreset", {{"id", "p1"}, {"name", "Bent Row"}, {"embeddingText", "x"}, {"createdBy", "alice"}});
    EXPECT_EQ(run("bob", "GetPreset", {{"id", "p1"}})["presets"][0]["createdBy"], "alice");
    EXPECT_EQ(run("bob", "GetPreset", {{"id", "p1"}})["presets"][0]["name"], "Bent Row");
    // Writing a new preset in someone else's name, or changing another organisation's, is refused.
    EXPECT_EQ(refusal("carol", "UpsertPreset", {{"id", "p2"}, {"name", "n"}, {"embeddingText", ""}, {"createdBy", "alice"}}),
              "permission-denied");
    EXPECT_EQ(refusal("carol", "UpsertPreset", {{"id", "p1"}, {"name", "n"}, {"embeddingText", ""}, {"createdBy", "carol"}}),
              "permission-denied");
    EXPECT_EQ(refusal("carol", "UpsertPreset", {{"id", "p1"}, {"name", "n"}, {"embeddingText", ""}, {"createdBy", "alice"}}),
              "permission-denied");
    EXPECT_EQ(run("bob", "GetPreset", {{"id", "p1"}})["presets"][0]["name"], "Bent Row");
    // A delete reaches only what the caller may change; another's is refused.
    EXPECT_EQ(refusal("carol", "DeletePreset", {{"id", "p1"}}), "permission-denied");
    EXPECT_EQ(run("carol", "DeletePreset", {{"id", "missing"}}), Json::parse(R"({"preset_delete": null})"));
    EXPECT_EQ(run("bob", "DeletePreset", {{"id", "p1"}}), Json::parse(R"({"preset_delete": {"id": "p1"}})"));
    EXPECT_EQ(run("alice", "CountPresets", Json::object()), Json::parse(R"({"presets": [{"_count": 0}]})"));
}

TEST_F(RelationalStoreTest, PrivateAndOrganisationPresetsStayWithTheirPeople)
{
    upsertPreset("alice", "public", "Public");
    upsertPreset("alice", "private", "Private", {{"availability", "private"}, {"organizationId", "org1"}});
    upsertPreset("alice", "org", "Org", {{"organizationId", "org1"}});
    EXPECT_EQ(names(run("alice", "ListPresets", Json::object())), (std::vector<std::string>{"Org", "Private", "Public"}));
    EXPECT_EQ(names(run("bob", "ListPresets", {{"organizationId", "org1"}})), (std::vector<std::string>{"Org", "Public"}));
    EXPECT_EQ(names(run("carol", "ListPresets", Json::object())), (std::vector<std::string>{"Public"}));
    EXPECT_EQ(run("carol", "CountPresets", Json::object())["presets"][0]["_count"], 1);
    // Asked for by its id (an exercise page's address), a private preset is not answered to an outsider.
    EXPECT_TRUE(run("carol", "GetPreset", {{"id", "private"}})["presets"].empty());
    EXPECT_EQ(run("alice", "GetPreset", {{"id", "private"}})["presets"][0]["name"], "Private");
}

TEST_F(RelationalStoreTest, SeveralPresetsReadTogetherAnswerAsEachReadAlone)
{
    upsertPreset("alice", "public", "Public", {{"equipment", {"bar"}}});
    upsertPreset("alice", "private", "Private", {{"availability", "private"}, {"organizationId", "org1"}});
    upsertPreset("alice", "org", "Org", {{"organizationId", "org1"}});
    const Json ids = {"private", "missing", "public", "org", "public"};
    const auto together = [&](const char *uid) { return run(uid, "GetPresetsByIds", {{"ids", ids}})["presets"]; };
    const auto alone = [&](const char *uid) {
        Json rows = Json::array();
        for (const char *id : {"org", "private", "public"}) {
            const Json data = run(uid, "GetPreset", {{"id", id}});
            for (const Json &row : data["presets"])
                rows.push_back(row);
        }
        return rows;
    };
    // A missing id and one the caller may not see are left out, not failed; an id asked twice comes once.
    for (const char *uid : {"alice", "bob", "carol"})
        EXPECT_EQ(together(uid), alone(uid)) << uid;
    EXPECT_EQ(names(run("carol", "GetPresetsByIds", {{"ids", ids}})), (std::vector<std::string>{"Public"}));
    EXPECT_EQ(run("alice", "GetPresetsByIds", {{"ids", Json::array()}}), Json::parse(R"({"presets": []})"));
    EXPECT_EQ(refusal("alice", "GetPresetsByIds", {{"ids", ids}, {"userId", "bob"}}), "permission-denied");
    EXPECT_EQ(refusal("alice", "GetPresetsByIds", {{"ids", "public"}}), "invalid-argument");
}

struct Refused {
    const char *uid;
    const char *operation;
    const char *variables;
    const char *code;
};

class RefusedRequest : public RelationalStoreTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedRequest, IsRefusedWithItsCode)
{
    EXPECT_EQ(refusal(GetParam().uid, GetParam().operation, Json::parse(GetParam().variables)), GetParam().code)
        << GetParam().operation << " " << GetParam().variables;
}

INSTANTIATE_TEST_SUITE_P(
    , RefusedRequest,
    ::testing::Values(
        // Identity comes from the session.
        Refused{"", "ListPresets", "{}", "permission-denied"},
        Refused{"alice", "GetPreset", R"({"id": "p", "userId": "bob"})", "permission-denied"},
        Refused{"alice", "ListPresetsPaginated", R"({"organizationId": "org2", "limit": 1, "offset": 0})", "permission-denied"},
        Refused{"alice", "UpsertExerciseTemplate",
                R"({"id": "t", "name": "n", "type": "BASE_EXERCISE", "organizationId": "org1", "createdBy": "bob"})",
                "permission-denied"},
        Refused{"carol", "ListExerciseTemplates", R"({"organizationId": "org1"})", "permission-denied"},
        Refused{"dave", "GetExerciseTemplate", R"({"id": "t"})", "permission-denied"},
        Refused{"alice", "GetRoutine", R"({"id": "r", "userId": "carol"})", "permission-denied"},
        // Variables are checked against the operation's declaration.
        Refused{"alice", "DropTables", "{}", "invalid-argument"},
        Refused{"alice", "GetPreset", "{}", "invalid-argument"},
        Refused{"alice", "GetPreset", R"({"id": null})", "invalid-argument"},
        Refused{"alice", "GetPreset", R"({"id": 7})", "invalid-argument"},
        Refused{"alice", "GetPreset", R"({"id": "p", "sql": "1"})", "invalid-argument"},
        Refused{"alice", "ListPresetsPaginated", R"({"limit": 1.5, "offset": 0})", "invalid-argument"},
        Refused{"alice", "ListPresetsPaginated", R"({"limit": -1, "offset": 0})", "invalid-argument"},
        Refused{"alice", "ListPresetsPaginated", R"({"limit": 10, "offset": 0, "orderByName": "name; --"})", "invalid-argument"},
        Refused{"alice", "UpsertPreset", R"({"id": "p", "name": "n", "embeddingText": "", "createdBy": "alice", "tags": [1]})",
                "invalid-argument"}));

TEST_F(RelationalStoreTest, PagesFollowTheOrderVariables)
{
    for (const char *name : {"Dip", "curl", "Bench", "Ab Roll", "Chin-Up"})
        upsertPreset("alice", name, name, {{"isProgression", std::string(name) == "Dip"}});
    const auto page = [&](Json order, int limit, int offset) {
        Json variables{{"limit", limit}, {"offset", offset}};
        variables.update(order);
        return names(run("alice", "ListPresetsPaginated", variables));
    };
    EXPECT_EQ(page({{"orderByName", "ASC"}}, 3, 0), (std::vector<std::string>{"Ab Roll", "Bench", "Chin-Up"}));
    EXPECT_EQ(page({{"orderByName", "DESC"}}, 2, 1), (std::vector<std::string>{"curl", "Chin-Up"}));
    EXPECT_EQ(page({{"orderByIsProgression", "DESC"}, {"orderByName", "ASC"}}, 2, 0),
              (std::vector<std::string>{"Dip", "Ab Roll"}));
    EXPECT_EQ(page({{"orderByName", "ASC"}}, 10, 4), (std::vector<std::string>{"Dip"}));
}

struct Search {
    const char *searchQuery;
    const char *searchKeyQuery;
    std::vector<std::string> found;
};

class PresetSearch : public RelationalStoreTest, public ::testing::WithParamInterface<Search> {};

TEST_P(PresetSearch, MatchesTypedWildcardsLiterallyAndCountsThePage)
{
    for (const char *name : {"100% Push", "1000 Push", "Push_Up", "PushXUp", "Pull-Up"})
        upsertPreset("alice", name, name);
    const Json filter{{"searchQuery", GetParam().searchQuery}, {"searchKeyQuery", GetParam().searchKeyQuery}};
    Json paged = filter;
    paged.update({{"limit", 20}, {"offset", 0}, {"orderByName", "ASC"}});
    EXPECT_EQ(names(run("alice", "SearchPresetsPaginated", paged)), GetParam().found);
    EXPECT_EQ(run("alice", "CountPresetsSearch", filter)["presets"][0]["_count"], GetParam().found.size());
}

INSTANTIATE_TEST_SUITE_P(
    , PresetSearch,
    ::testing::Values(Search{"%100%%", "%100%", {"100% Push", "1000 Push"}},
                      Search{"%100%%", "%", {"100% Push"}},
                      Search{"%h_U%", "%", {"Push_Up"}},
                      Search{"%push%", "%", {"100% Push", "1000 Push", "Push_Up", "PushXUp"}},
                      Search{"%pull up%", "%pullup%", {"Pull-Up"}},
                      Search{"%' OR 1=1 --%", "%or11%", {}},
                      Search{"%%", "%", {"100% Push", "1000 Push", "Pull-Up", "Push_Up", "PushXUp"}}));

} // namespace
} // namespace movara::backend::test_support
