#include "client-tables.h"
#include "generated/dataconnect/assign_user_to_preset.h"
#include "generated/dataconnect/assign_user_to_routine.h"
#include "generated/dataconnect/default.h"
#include "generated/dataconnect/get_preset_assignments.h"
#include "generated/dataconnect/get_routine_assignments.h"
#include "generated/dataconnect/unassign_user_from_preset.h"
#include "generated/dataconnect/unassign_user_from_routine.h"
#include "generated/dataconnect/upsert_preset.h"

#include <gtest/gtest.h>

namespace movara::dataconnect {
namespace {

using namespace test_support;

class PresetWriteClient : public ::testing::Test {
protected:
    DefaultConnector connector = DefaultConnector::instance();
};

TEST_F(PresetWriteClient, AnUpsertWithEverySetterWritesThe61KeysInWireOrder)
{
    auto builder = connector.upsertPreset("p1", "Dip", "Dip chest", "u1");
    EXPECT_EQ(builder.ref().variables().toJson().dump(), R"({"id":"p1","name":"Dip","embeddingText":"Dip chest","createdBy":"u1"})");
    const std::vector<std::string> texts{"a"};
    // Called last to first: the wire order is the declared one.
    builder.availability("private").organizationId("o1").bodyweightStrengthRatios(Json::object())
        .repTrackingConfig(Json::object()).equipmentSuggestions(Json()).warmupSetBehaviors(Json::array())
        .commonMistakes(Json::array()).exerciseTimings(Json::object()).behavior(Json::object()).relatedPresetIds(texts)
        .mainAbility("push").secondaryStretchedMuscleGroups(texts).primaryStretchedMuscleGroups(texts)
        .secondaryMuscleGroups(texts).muscleGroups(texts).optionalEquipmentNew(Json::array())
        .requireEquipmentNew(Json::array()).optionalEquipment(texts).requiresEquipment(true).equipment(texts)
        .parentPresetId("q").progressionScheme("s").isProgression(false).progressionCount(2).progressions(Json::array())
        .audioFormCues("c").audioName("n").attachment(Json::object()).previewType("image").thumbnailUrl("t")
        .previewUrl("v").hasGuide(true).guideMd("g").instructions("i").formCues("f").note("n").isMobility(false)
        .isAiGenerated(false).isProvisional(false).isDefault(false).isActive(true).isShortRange(false).isPushing(true)
        .isStatic(false).isBilateral(true).enableBandAssisted(false).isWeighted(false).audioFormCuesFr(std::nullopt)
        .audioFormCuesDe("x").audioNameFr("x").audioNameDe("x").formCuesFr("x").formCuesDe("x").nameFr("x").nameDe("x")
        .tags(texts).description("d");
    const Json variables = builder.ref().variables().toJson();
    const std::vector<std::string> keys = keysOf(variables);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "id", "name", "embeddingText", "description", "tags", "nameDe", "nameFr", "formCuesDe",
                        "formCuesFr", "audioNameDe", "audioNameFr", "audioFormCuesDe", "audioFormCuesFr", "isWeighted",
                        "enableBandAssisted", "isBilateral", "isStatic", "isPushing", "isShortRange", "isActive",
                        "isDefault", "isProvisional", "isAiGenerated", "isMobility", "note", "formCues", "instructions",
                        "guideMd", "hasGuide", "previewUrl", "thumbnailUrl", "previewType", "attachment", "audioName",
                        "audioFormCues", "progressions", "progressionCount", "isProgression", "progressionScheme",
                        "parentPresetId", "equipment", "requiresEquipment", "optionalEquipment", "requireEquipmentNew",
                        "optionalEquipmentNew", "muscleGroups", "secondaryMuscleGroups", "primaryStretchedMuscleGroups",
                        "secondaryStretchedMuscleGroups", "mainAbility", "relatedPresetIds", "behavior",
                        "exerciseTimings", "commonMistakes", "warmupSetBehaviors", "equipmentSuggestions",
                        "repTrackingConfig", "bodyweightStrengthRatios", "organizationId", "createdBy", "availability"}));
    ASSERT_EQ(keys.size(), 61u);
    EXPECT_EQ(keys[59], "createdBy");
    EXPECT_TRUE(variables["audioFormCuesFr"].is_null()) << "an absent value is sent as null";
    EXPECT_TRUE(variables["equipmentSuggestions"].is_null());
}

TEST_F(PresetWriteClient, AssignmentVariablesAreThoseOfTheRoutineTwins)
{
    const auto asPreset = [](Json routine) {
        Json preset;
        for (auto it = routine.begin(); it != routine.end(); ++it)
            preset[it.key() == "routineId" ? "presetId" : it.key()] = it.value();
        return preset.dump();
    };
    EXPECT_EQ(connector.getPresetAssignments("x").ref().variables().toJson().dump(),
              asPreset(connector.getRoutineAssignments("x").ref().variables().toJson()));
    EXPECT_EQ(connector.assignUserToPreset("x", "u2", "o1").ref().variables().toJson().dump(),
              R"({"presetId":"x","userId":"u2","organizationId":"o1"})");
    for (const std::optional<std::string> &by : {std::optional<std::string>("u1"), std::optional<std::string>()})
        EXPECT_EQ(connector.assignUserToPreset("x", "u2", "o1").assignedBy(by).ref().variables().toJson().dump(),
                  asPreset(connector.assignUserToRoutine("x", "u2", "o1").assignedBy(by).ref().variables().toJson()));
    EXPECT_EQ(connector.unassignUserFromPreset("x", "u2").ref().variables().toJson().dump(),
              asPreset(connector.unassignUserFromRoutine("x", "u2").ref().variables().toJson()));
}

TEST_F(PresetWriteClient, AssignmentAnswersDecodeAndWriteBack)
{
    expectRoundTrips({
        {"no assignment", roundTripOf<GetPresetAssignmentsData>(), R"({"presetAssignments": []})", R"({"presetAssignments":[]})"},
        {"assignment without time or author", roundTripOf<GetPresetAssignmentsData>(),
         R"({"presetAssignments": [{"id": "a1", "userId": "u", "organizationId": "o", "assignedAt": null}]})",
         R"({"presetAssignments":[{"id":"a1","userId":"u","organizationId":"o"}]})"},
        {"assignment key", roundTripOf<AssignUserToPresetData>(), R"({"presetAssignment_insert": {"id": "a1"}})",
         R"({"presetAssignment_insert":{"id":"a1"}})"},
        {"nothing unassigned is no error", roundTripOf<UnassignUserFromPresetData>(),
         R"({"presetAssignment_deleteMany": 0})", R"({"presetAssignment_deleteMany":0})"},
    });
    expectDecodingFailures({
        {decoderOf<GetPresetAssignmentsData>(), R"({"presetAssignments": [{"id": "a", "userId": "u"}]})",
         "presetAssignments.organizationId"},
        {decoderOf<AssignUserToPresetData>(), R"({"presetAssignment_insert": null})", "presetAssignment_insert"},
        {decoderOf<UnassignUserFromPresetData>(), R"({})", "presetAssignment_deleteMany"},
    });
}

} // namespace
} // namespace movara::dataconnect
