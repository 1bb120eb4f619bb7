#include "routine-access-fixture.h"

#include "api/dataconnect/presets-db-dataconnect.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "generated/dataconnect/get_preset.h"
#include "generated/dataconnect/upsert_preset.h"
#include "utils/debug-print.h"
#include "utils/logging.h"

#include <algorithm>

using namespace movara;
using namespace movara::dataconnect;
using movara::test_support::failureOf;
using movara::test_support::settled;

namespace {

std::vector<std::string> keysOf(const Json &object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

/// The preset file of the access layer over the channel to the host's relational service; alice (signed in,
/// org1 selected) and the members a, b, c of org1.
class PresetAccessEndToEnd : public movara::test_support::RoutineAccessEndToEnd {
protected:
    void SetUp() override
    {
        RoutineAccessEndToEnd::SetUp();
        for (const char *uid : {"a", "b", "c"})
            serverSet(std::string("Users/") + uid, {{"organizationId", "org1"}});
        previousPrinter = setDebugPrinter([this](std::string_view line) { lines.emplace_back(line); });
        subscription = Logger::listen([this](const LogRecord &record) {
            // A severe record is the headline, then the error's own text on the next line: keep the headline.
            if (record.level == LogLevel::severe)
                severes.push_back(record.message.substr(0, record.message.find('\n')));
        });
        transport.sent.clear();
    }
    void TearDown() override
    {
        setDebugPrinter(previousPrinter);
        RoutineAccessEndToEnd::TearDown();
    }

    static ExercisePreset preset(const std::string &id, Json extra = Json::object())
    {
        Json form{{"id", id}, {"name", "Dip"}};
        form.update(extra);
        return ExercisePreset::fromJson(form);
    }

    /// The stored row as the service gives it.
    Json stored(const std::string &id)
    {
        const auto rows = settled(connector.getPreset(id).execute()).data.presets;
        return rows.empty() ? Json() : rows.front().toJson();
    }

    std::vector<Json> sentOf(const std::string &operation) const
    {
        std::vector<Json> variables;
        for (const auto &sent : transport.sent)
            if (sent.operation == operation)
                variables.push_back(sent.variables);
        return variables;
    }

    std::vector<std::string> assignedUsers(const std::string &id)
    {
        auto users = settled(getPresetAssignedUsersDataConnect(id));
        std::sort(users.begin(), users.end());
        return users;
    }

    bool printed(const std::string &line) const
    {
        return std::find(lines.begin(), lines.end(), "[DataConnect] " + line) != lines.end();
    }

    DebugPrinter previousPrinter;
    Logger::Subscription subscription;
    std::vector<std::string> lines;
    std::vector<std::string> severes;
};

TEST_F(PresetAccessEndToEnd, APushSendsTheWholePresetWithItsSearchText)
{
    settled(pushPresetDataConnect(preset("p1", {{"description", ""}, {"mainAbility", "push"},
                                                {"muscleGroups", {"chest", "triceps"}}, {"tags", {"bodyweight"}},
                                                {"equipment", {"bars"}}, {"isWeighted", false},
                                                {"progressions", Json::array({Json{{"id", "l1"}, {"name", "Bench Dip"}}})},
                                                {"availability", "public"}, {"createdBy", "alice"}})));
    const std::vector<Json> sent = sentOf("UpsertPreset");
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<std::string> keys = keysOf(sent[0]);
    EXPECT_EQ(keys.size(), 49u) << "the four required variables and the 45 set ones";
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 5),
              (std::vector<std::string>{"id", "name", "embeddingText", "description", "tags"}));
    for (const char *never : {"nameDe", "nameFr", "formCuesDe", "formCuesFr", "audioNameDe", "audioNameFr", "audioFormCuesDe",
                              "audioFormCuesFr", "isMobility", "requireEquipmentNew", "optionalEquipmentNew",
                              "bodyweightStrengthRatios"})
        EXPECT_FALSE(sent[0].contains(never)) << never;
    EXPECT_EQ(sent[0]["embeddingText"], "Dip push chest triceps bodyweight");
    EXPECT_TRUE(sent[0]["attachment"].is_null()) << "no attachment clears the stored one";
    EXPECT_TRUE(sent[0]["repTrackingConfig"].is_null());
    EXPECT_TRUE(sentOf("GetPresetAssignments").empty()) << "a public preset leaves its assignments alone";

    const auto read = settled(fetchPresetDataConnect("p1"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Dip");
    EXPECT_EQ(read->muscleGroups, (std::vector<std::string>{"chest", "triceps"}));
    ASSERT_TRUE(read->progressions && read->progressions->size() == 1u);
    EXPECT_EQ(read->progressions->front()->name, "Bench Dip");
    EXPECT_EQ(read->createdBy, "alice");
}

TEST_F(PresetAccessEndToEnd, APushDerivesEquipmentNeedOrganisationAndCreator)
{
    struct Case {
        const char *name;
        Json preset;
        std::optional<std::string> selectedOrganization;
        Json requiresEquipment;
        Json organizationId;
    };
    for (const Case &c : {Case{"no equipment", Json::object(), "org1", false, "org1"},
                          Case{"empty equipment", {{"equipment", Json::array()}}, "org1", false, "org1"},
                          Case{"equipment", {{"equipment", {"band"}}}, "org1", true, "org1"},
                          Case{"the preset's own organisation", {{"organizationId", "org1"}}, std::nullopt, false, "org1"},
                          Case{"no organisation at all", Json::object(), std::nullopt, false, nullptr}}) {
        SCOPED_TRACE(c.name);
        services.organization = c.selectedOrganization;
        transport.sent.clear();
        settled(pushPresetDataConnect(preset("p1", c.preset)));
        const Json sent = sentOf("UpsertPreset").at(0);
        EXPECT_EQ(sent["requiresEquipment"], c.requiresEquipment);
        EXPECT_EQ(sent["organizationId"], c.organizationId);
        EXPECT_EQ(sent["createdBy"], "alice") << "no creator: the signed-in user";
        EXPECT_EQ(stored("p1").value("organizationId", Json()), c.organizationId);
    }

    services.user = std::nullopt;
    transport.sent.clear();
    const auto failure = failureOf<std::runtime_error>(pushPresetDataConnect(preset("p2")));
    EXPECT_STREQ(failure.what(), "Cannot save preset: user must be authenticated");
    EXPECT_TRUE(transport.sent.empty());
    EXPECT_EQ(severes, std::vector<std::string>{"Error pushing preset to Data Connect"});
}

TEST_F(PresetAccessEndToEnd, APresetReadsInTheAppsLanguageAndSavesBackItsBaseTexts)
{
    auto upsert = connector.upsertPreset("p1", "Dip", "Dip", "alice");
    upsert.nameDe("Barrenstütz").formCues("Elbows in").formCuesDe("Ellbogen eng").audioFormCues("Elbows in, please")
        .audioFormCuesFr("Coudes serrés").organizationId("org1")
        .progressions(Json::parse(R"([{"id": "l1", "name": "Bench Dip", "nameDe": "Bankdip", "nameFr": ""}])"));
    settled(upsert.execute());
    settled(connector.upsertPreset("p2", "Row", "Row", "alice").nameDe("").execute());

    struct Case {
        const char *language;
        const char *id;
        std::string name;
        std::optional<std::string> formCues;
        std::optional<std::string> audioFormCues;
        std::string levelName;
    };
    for (const Case &c : {Case{"de", "p1", "Barrenstütz", "Ellbogen eng", "Elbows in, please", "Bankdip"},
                          Case{"de", "p2", "Row", std::nullopt, std::nullopt, ""},
                          Case{"it", "p1", "Dip", "Elbows in", "Elbows in, please", "Bench Dip"},
                          Case{"fr", "p1", "Dip", "Elbows in", "Coudes serrés", "Bench Dip"}}) {
        SCOPED_TRACE(std::string(c.language) + " " + c.id);
        services.language = c.language;
        const auto read = settled(fetchPresetDataConnect(c.id));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->name, c.name);
        EXPECT_EQ(read->formCues, c.formCues);
        EXPECT_EQ(read->audioFormCues, c.audioFormCues);
        if (!c.levelName.empty()) {
            ASSERT_TRUE(read->progressions && read->progressions->size() == 1u);
            EXPECT_EQ(read->progressions->front()->name, c.levelName);
        }
    }

    // A German user saves the preset without touching its name: everyone else still reads the base texts.
    services.language = "de";
    auto german = settled(fetchPresetDataConnect("p1"));
    ASSERT_TRUE(german);
    german->isWeighted = true;
    settled(pushPresetDataConnect(*german));
    Json row = stored("p1");
    EXPECT_EQ(row["name"], "Dip");
    EXPECT_EQ(row["nameDe"], "Barrenstütz");
    EXPECT_EQ(row["formCues"], "Elbows in");
    EXPECT_EQ(row["formCuesDe"], "Ellbogen eng");
    EXPECT_EQ(row["audioFormCues"], "Elbows in, please");
    EXPECT_EQ(row["isWeighted"], true);
    // A name the user changed is what the user typed.
    german->name = "Dips am Barren";
    settled(pushPresetDataConnect(*german));
    EXPECT_EQ(stored("p1")["name"], "Dips am Barren");
}

TEST_F(PresetAccessEndToEnd, PresetsOfAnAbilityComeInTheServicesOrder)
{
    for (const auto &[id, name, ability] : {std::tuple{"p1", "Squat", "legs"}, {"p2", "Lunge", "legs"}, {"p3", "Dip", "push"}})
        settled(connector.upsertPreset(id, name, name, "alice").mainAbility(std::string(ability)).execute());
    const auto legs = settled(fetchPresetsByAbilityDataConnect("legs"));
    ASSERT_TRUE(legs);
    std::vector<std::string> names;
    for (const ExercisePreset &p : *legs)
        names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Lunge", "Squat"}));
    EXPECT_EQ(sentOf("GetPresetsByAbility").at(0), Json::parse(R"({"organizationId": "org1", "ability": "legs"})"));
    const auto none = settled(fetchPresetsByAbilityDataConnect("pull"));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    transport.failing = {"GetPresetsByAbility"};
    EXPECT_FALSE(settled(fetchPresetsByAbilityDataConnect("legs")));
    EXPECT_EQ(severes, std::vector<std::string>{"Error fetching presets by ability from Data Connect"});
}

TEST_F(PresetAccessEndToEnd, APrivatePushMakesTheAssignmentsThePresetsUsers)
{
    const Json privateTo = {{"availability", "private"}, {"organizationId", "org1"}, {"assignedUserIds", {"a", "b"}}};
    settled(pushPresetDataConnect(preset("p1", privateTo)));
    EXPECT_EQ(assignedUsers("p1"), (std::vector<std::string>{"a", "b"}));
    const auto read = settled(fetchPresetDataConnect("p1"));
    ASSERT_TRUE(read && read->assignedUserIds);
    std::vector<std::string> readUsers = *read->assignedUserIds;
    std::sort(readUsers.begin(), readUsers.end());
    EXPECT_EQ(readUsers, (std::vector<std::string>{"a", "b"}));

    // Stored {a, b}, wanted {b, c}: one assignment and one removal.
    transport.sent.clear();
    Json changed = privateTo;
    changed["assignedUserIds"] = {"b", "c"};
    settled(pushPresetDataConnect(preset("p1", changed)));
    EXPECT_EQ(assignedUsers("p1"), (std::vector<std::string>{"b", "c"}));
    ASSERT_EQ(sentOf("AssignUserToPreset").size(), 1u);
    EXPECT_EQ(sentOf("AssignUserToPreset")[0],
              Json::parse(R"({"presetId": "p1", "userId": "c", "organizationId": "org1", "assignedBy": "alice"})"));
    EXPECT_EQ(sentOf("UnassignUserFromPreset"), std::vector<Json>{Json::parse(R"({"presetId": "p1", "userId": "a"})")});
    EXPECT_TRUE(printed("Syncing assignments for preset p1: adding 1, removing 1"));
    EXPECT_TRUE(printed("Assignment sync complete for preset p1"));

    // The same users again: only the read.
    transport.sent.clear();
    lines.clear();
    settled(syncPresetAssignmentsDataConnect("p1", std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(lines, std::vector<std::string>{"[DataConnect] No assignment changes needed for preset p1"});

    // A public preset keeps its rows whatever its list says.
    transport.sent.clear();
    Json madePublic = changed;
    madePublic["availability"] = "public";
    madePublic["assignedUserIds"] = Json::array();
    settled(pushPresetDataConnect(preset("p1", madePublic)));
    EXPECT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(assignedUsers("p1"), (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(severes.empty());
}

TEST_F(PresetAccessEndToEnd, WithoutAnOrganisationAssignmentsFailButRemovalsAndTheUpsertLand)
{
    settled(pushPresetDataConnect(preset("p1", {{"availability", "private"}, {"organizationId", "org1"}, {"assignedUserIds", {"a"}}})));
    services.organization = std::nullopt;
    transport.sent.clear();
    const Json wanted = {{"name", "Bench Dip"}, {"availability", "private"}, {"organizationId", "org1"}, {"assignedUserIds", {"b", "c"}}};
    const auto failure = failureOf<std::runtime_error>(pushPresetDataConnect(preset("p1", wanted)));
    EXPECT_STREQ(failure.what(), "Organization ID is required");
    EXPECT_TRUE(assignedUsers("p1").empty()) << "the removal ran";
    EXPECT_EQ(stored("p1")["name"], "Bench Dip") << "the upsert stays stored";
    EXPECT_TRUE(sentOf("AssignUserToPreset").empty());
    EXPECT_EQ(severes, (std::vector<std::string>{"Error assigning user to preset in Data Connect",
                                                 "Error assigning user to preset in Data Connect",
                                                 "Error syncing preset assignments in Data Connect",
                                                 "Error pushing preset to Data Connect"}));
}

TEST_F(PresetAccessEndToEnd, ASyncWhoseReadFailedDuplicatesNothing)
{
    settled(pushPresetDataConnect(preset("p1", {{"availability", "private"}, {"organizationId", "org1"}, {"assignedUserIds", {"a"}}})));
    transport.failing = {"GetPresetAssignments"};
    settled(syncPresetAssignmentsDataConnect("p1", std::vector<std::string>{"a", "b"}));
    transport.failing.clear();
    EXPECT_EQ(assignedUsers("p1"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(severes, std::vector<std::string>{"Error getting preset assignments from Data Connect"});
}

TEST_F(PresetAccessEndToEnd, AnotherUserCannotAssignUnassignOrDeleteAPreset)
{
    settled(pushPresetDataConnect(preset("p1", {{"availability", "private"}, {"organizationId", "org1"}, {"assignedUserIds", {"a"}}})));
    signIn("bob");
    services.user = "bob";
    for (auto attempt : {assignUserToPresetDataConnect("b", "p1"), unassignUserFromPresetDataConnect("a", "p1")}) {
        const auto refused = failureOf<embedding::PlatformException>(attempt);
        EXPECT_EQ(refused.code(), "permission-denied");
    }
    signIn("carol");
    EXPECT_EQ(failureOf<embedding::PlatformException>(deletePresetDataConnect("p1")).code(), "permission-denied");
    signIn("alice");
    services.user = "alice";
    EXPECT_EQ(assignedUsers("p1"), std::vector<std::string>{"a"});
    EXPECT_FALSE(stored("p1").is_null());
    settled(deletePresetDataConnect("p1"));
    EXPECT_TRUE(stored("p1").is_null());
}

} // namespace
