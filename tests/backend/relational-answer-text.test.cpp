#include "relational-store-fixture.h"

#include "backend/sqlite-database.h"

#include <string>
#include <vector>

namespace movara::backend::test_support {
namespace {

/// Presets whose values take every form a row writes: escaped and non-ASCII text, reals, flags, lists, JSON
/// values, nested rows and absent columns, p4 with the lists of p1 again; p2 is assigned to alice, so that
/// its assignment rows come along.
class RelationalAnswerText : public RelationalStoreTest {
protected:
    void SetUp() override
    {
        RelationalStoreTest::SetUp();
        const Json org1{{"organizationId", "org1"}, {"availability", "organization"}, {"isProgression", false}};
        const auto with = [&org1](const Json &more) {
            Json extra = org1;
            extra.update(more);
            return extra;
        };
        upsertPreset("bob", "p1", "Push-Up \"wide\" \\ tab\there\nnew line \x01\x1f\x7f",
                     with({{"nameDe", "Liegestütz 💪"}, {"equipment", {"bar"}}, {"muscleGroups", {"chest"}},
                           {"isMobility", true}, {"progressionCount", 3}, {"attachment", {{"url", "a.mp4"}, {"width", 640.5}}},
                           {"requireEquipmentNew", Json::array({Json::array({"bar"})})}}));
        upsertPreset("bob", "p2", "Cat Cow",
                     with({{"equipment", Json::array()}, {"muscleGroups", {"back"}}, {"isMobility", true},
                           {"progressions", {{{"id", "easy"}, {"level", 1}, {"name", "Easy"}}}}}));
        upsertPreset("bob", "p3", "Bare", with(Json::object()));
        // The lists and values of p1 again, as rows of a catalogue repeat them.
        upsertPreset("bob", "p4", "Push-Up again",
                     with({{"equipment", {"bar"}}, {"muscleGroups", {"chest"}}, {"isMobility", true},
                           {"attachment", {{"url", "a.mp4"}, {"width", 640.5}}}}));
        run("bob", "AssignUserToPreset", {{"presetId", "p2"}, {"userId", "alice"}, {"organizationId", "org1"}});
    }
};

TEST_F(RelationalAnswerText, IsTheDumpOfTheAnswerForEveryKindOfAnswer)
{
    struct Case {
        const char *operation;
        Json variables;
    };
    const Json page{{"limit", 10}, {"offset", 0}, {"orderByName", "ASC"}};
    const auto paged = [&page](Json variables) {
        variables.update(page);
        return variables;
    };
    const std::vector<Case> cases{
        {"ListPresets", Json::object()},
        {"GetPreset", {{"id", "p2"}}},
        {"GetPreset", {{"id", "missing"}}},
        {"ListPresetsByMobility", paged({{"isMobility", true}})},
        {"GetPresetsByEquipment", paged({{"equipment", "bar"}})},
        {"GetPresetsByEquipment", paged({{"equipment", "nothing"}})},
        {"SearchPresetsPaginated", paged({{"searchQuery", "%push%"}, {"searchKeyQuery", "%"}})},
        {"CountPresetsByMobility", {{"isMobility", true}}},
        {"UpsertPreset", {{"id", "p4"}, {"name", "New"}, {"embeddingText", "New"}, {"createdBy", "alice"}}},
    };
    ASSERT_EQ(run("alice", "ListPresets", Json::object()).at("presets").size(), 4u);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + c.variables.dump());
        // A write answers the same when run again: the row's key.
        const std::string text = store->executeText(caller("alice"), c.operation, c.variables);
        EXPECT_EQ(text, run("alice", c.operation, c.variables).dump());
    }
}

TEST_F(RelationalAnswerText, StoredValuesWrittenByHandAreWrittenAsTheirValues)
{
    // Stored by other hands than the store's: spaced, with reals, escapes, repeated keys and nesting.
    {
        SqliteDatabase db(fileName());
        db.execute(R"sql(
            UPDATE "presets" SET "attachment" = '{"url": "media/3.mp4",  "width": 640.0, "tags": ["x", 1, -2.5e1]}',
                "equipment" = '[ "bar" , "band" ]', "muscleGroups" = '["caf\u00e9"]',
                "primaryStretchedMuscleGroups" = '[ "hips" ]', "requireEquipmentNew" = '[[ "bar" ], [], -0]',
                "progressions" = '[{"id": "p", "level": 1, "name": "P"}]' WHERE "id" = 'p3';
            UPDATE "presets" SET "attachment" = '{"a": 1, "a": 2, "b": {"c": [true, null]}}' WHERE "id" = 'p4';
        )sql");
    }
    for (const char *id : {"p3", "p4"}) {
        SCOPED_TRACE(id);
        const Json variables{{"id", id}};
        EXPECT_EQ(store->executeText(caller("alice"), "GetPreset", variables), run("alice", "GetPreset", variables).dump());
    }
    const Json list{{"equipment", "bar"}, {"limit", 10}, {"offset", 0}, {"orderByName", "ASC"}};
    EXPECT_EQ(store->executeText(caller("alice"), "GetPresetsByEquipment", list),
              run("alice", "GetPresetsByEquipment", list).dump());
    EXPECT_EQ(run("alice", "GetPreset", {{"id", "p3"}}).at("presets").at(0).at("attachment").dump(),
              R"({"url":"media/3.mp4","width":640.0,"tags":["x",1,-25.0]})");
}

TEST_F(RelationalAnswerText, TextThatIsNotUtf8FailsAsTheJsonWriterFails)
{
    upsertPreset("bob", "bad", "Broken \xff name", {{"organizationId", "org1"}, {"availability", "organization"}});
    EXPECT_THROW(run("alice", "ListPresets", Json::object()).dump(), nlohmann::json::type_error);
    EXPECT_THROW(store->executeText(caller("alice"), "ListPresets", Json::object()), nlohmann::json::type_error);
}

} // namespace
} // namespace movara::backend::test_support
