#include "models/evolution-category.model.h"

#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;

TEST(EvolutionCategory, ReadsAndWritesOnlyWhatIsSet)
{
    expectRoundTrip<EvolutionCategory>("{}");
    expectRoundTrip<EvolutionCategory>(R"({"name":"Pull","abilities":["pull-up","row"],
        "manualRelations":[{"from":"p1","to":"p2"},{"from":"p3"},{}]})");
    expectRoundTrip<ManualEvolutionRelation>(R"({"from":"p1"})");
    expectRoundTrip<ManualEvolutionRelation>(R"({"to":"p2"})");
}

TEST(EvolutionCategory, MigratesTheOlderPreviewOfItsInitialExercises)
{
    const auto category = EvolutionCategory::fromJson(Json::parse(R"({"initialExercises":[{"id":"p1","name":"Row",
        "previewUrl":"https://x/row.mp4","previewType":"video"}]})"));
    ASSERT_EQ(category.initialExercises->size(), 1u);
    const ExercisePreset &preset = category.initialExercises->front();
    ASSERT_TRUE(preset.attachment);
    EXPECT_EQ(preset.attachment->fileUrl, "https://x/row.mp4");
    EXPECT_EQ(preset.attachment->fileType, "video");

    const Json written = category.toJson()["initialExercises"][0];
    EXPECT_EQ(written["attachment"]["fileUrl"], "https://x/row.mp4");
    EXPECT_EQ(written["name"], "Row");
}

TEST(EvolutionCategory, WrongTypesFailTheWholeRead)
{
    const char *malformed[] = {
        R"({"name":3})",
        R"({"abilities":["pull",1]})",
        R"({"abilities":"pull"})",
        R"({"initialExercises":["p1"]})",
        R"({"initialExercises":[{"id":"p1"}]})",
        R"({"manualRelations":[["p1","p2"]]})",
        R"({"manualRelations":[{"from":1}]})",
    };
    for (const char *text : malformed)
        expectReadFails<EvolutionCategory>(text);
}
