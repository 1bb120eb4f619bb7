#include "models/content/program/schedule-exercise.model.h"
#include "models/content/program/schedule-progression.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::BadJson;
using movara::test_support::expectReadFails;
using movara::test_support::roundTrip;

TEST(ScheduleProgression, HasOneDescriptionInEveryLanguageStoredLast)
{
    test::FakeModelServices services;
    services.language = "de";
    const auto level = ScheduleProgression::fromJson(Json::parse(R"({"id": "p", "name": "Knee push-up",
        "descriptionLocalized": {"en": "Easier", "de": "Leichter"}, "description": "As the schedule says",
        "hint": "h", "tags": ["a"], "progressions": [{"id": "q", "name": "Wall push-up", "description": "Plain"}]})"));
    EXPECT_EQ(level.localizedDescription(), "As the schedule says");
    EXPECT_EQ(level.ExercisePreset::description, std::nullopt);

    const Json written = level.toJson();
    EXPECT_EQ(written.items().begin().key(), "id");
    EXPECT_EQ(std::prev(written.end()).key(), "description");
    EXPECT_EQ(written["description"], "As the schedule says");
    EXPECT_EQ(written["descriptionLocalized"]["de"], "Leichter");
    // The nested levels are catalogue levels: their description follows the app language.
    EXPECT_EQ(written["progressions"][0]["description"], "Plain");
}

TEST(ScheduleProgression, WritesWhatItReadsInOrderAndDropsUnknownKeys)
{
    test::FakeModelServices services;
    services.language = "de";
    // The localised keys are written in the app language of the moment, as for every catalogue level.
    EXPECT_EQ(roundTrip<ScheduleProgression>(R"({"id":"p","nameLocalized":{"en":"Push-up","de":"Liegestütz"},
        "isWeighted":false,"progressionGoal":8,"hint":"slow","unknown":1,"name":"Push-up"})"),
              R"({"id":"p","nameLocalized":{"en":"Push-up","de":"Liegestütz"},"isWeighted":false,)"
              R"("name":"Liegestütz","progressionGoal":8,"hint":"slow"})");
    EXPECT_EQ(roundTrip<ScheduleProgression>(R"({"id":"p","name":"n","description":null})"), R"({"id":"p","name":"n"})");
}

struct ProgressionKeyOrder {
    const char *read;
    const char *written;
};

class ScheduleProgressionKeyOrder : public ::testing::TestWithParam<ProgressionKeyOrder> {};

TEST_P(ScheduleProgressionKeyOrder, StoresTheDefaultMarkAfterTheTextsBeforeTheLevelKeys)
{
    test::FakeModelServices services;
    EXPECT_EQ(roundTrip<ScheduleProgression>(GetParam().read), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    , ScheduleProgressionKeyOrder,
    ::testing::Values(
        ProgressionKeyOrder{R"({"id":"p","mainAbility":"push","relatedPresetIds":["r"],"isDefault":true,
            "shouldUploadPreview":false,"name":"n","tags":["t"],"progressionGoal":8,"hint":"h","description":"d"})",
                            R"({"id":"p","mainAbility":"push","relatedPresetIds":["r"],"shouldUploadPreview":false,)"
                            R"("name":"n","tags":["t"],"isDefault":true,"progressionGoal":8,"hint":"h","description":"d"})"},
        ProgressionKeyOrder{R"({"id":"p","isDefault":false,"name":"n","hint":"h"})",
                            R"({"id":"p","name":"n","isDefault":false,"hint":"h"})"},
        ProgressionKeyOrder{R"({"id":"p","isDefault":true,"name":"n","description":"d"})",
                            R"({"id":"p","name":"n","isDefault":true,"description":"d"})"}));

TEST(ScheduleExercise, EveryKeyIsRequired)
{
    test::FakeModelServices services;
    EXPECT_EQ(roundTrip<ScheduleExercise>(R"({"title":"t","description":"d","progressions":[]})"),
              R"({"title":"t","description":"d","progressions":[]})");
    const BadJson cases[] = {
        {R"({"description": "d", "progressions": []})", "title"},
        {R"({"title": "t", "progressions": []})", "description"},
        {R"({"title": "t", "description": "d"})", "progressions"},
        {R"({"title": "t", "description": "d", "progressions": [{"id": "p"}]})", "name"},
        {R"({"title": "t", "description": "d", "progressions": [{"id": "p", "name": "n", "description": 5}]})",
         "description"},
    };
    for (const BadJson &bad : cases)
        expectReadFails<ScheduleExercise>(bad);
}
