#include "api/dataconnect/presets-db-dataconnect.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::dataconnect;

namespace {

struct LocalizedCase {
    const char *language;
    Json row;
    std::optional<std::string> expected;
};

class PresetNameLanguage : public ::testing::TestWithParam<LocalizedCase> {};

TEST_P(PresetNameLanguage, TakesANonEmptyVariantElseTheBaseText)
{
    EXPECT_EQ(resolveLocalizedField(GetParam().row, "name", GetParam().language), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    , PresetNameLanguage,
    ::testing::Values(LocalizedCase{"de", Json{{"name", "Dip"}, {"nameDe", "Barrenstütz"}}, "Barrenstütz"},
                      LocalizedCase{"de", Json{{"name", "Dip"}, {"nameDe", ""}}, "Dip"},
                      LocalizedCase{"de", Json{{"name", "Dip"}}, "Dip"},
                      LocalizedCase{"fr", Json{{"name", "Dip"}, {"nameDe", "Barrenstütz"}, {"nameFr", "Dips"}}, "Dips"},
                      LocalizedCase{"it", Json{{"name", "Dip"}, {"nameDe", "Barrenstütz"}, {"nameFr", "Dips"}}, "Dip"},
                      LocalizedCase{"DE", Json{{"name", "Dip"}, {"nameDe", "Barrenstütz"}}, "Dip"},
                      LocalizedCase{"de", Json{{"nameDe", nullptr}}, std::nullopt}));

TEST(PresetRowMapping, ReadsTheRowInTheLanguageWithAudioTextsAssignmentsAndCreationTime)
{
    const Json row{
        {"id", "p1"},
        {"name", "Dip"},
        {"nameFr", "Dips"},
        {"formCues", "Elbows in"},
        {"audioFormCues", "Elbows in, please"},
        {"audioFormCuesFr", "Coudes serrés"},
        {"audioName", "Dip"},
        {"createdAt", "2024-03-01T10:00:00.000Z"},
        {"presetAssignments_on_preset", Json::array({Json{{"userId", "u1"}}, Json{{"userId", nullptr}}, "u2"})},
        {"progressions", Json::array({Json{{"id", "q"}, {"name", "Bench Dip"}, {"nameFr", ""}, {"nameDe", "Bankdip"},
                                           {"commonMistakes", Json::array({Json{{"id", "m"}, {"title", "Flared"}, {"titleFr", "Coudes ouverts"}}})}}})},
    };
    const ExercisePreset preset = mapPresetFromDataConnect(row, "fr");
    EXPECT_EQ(preset.id, "p1");
    EXPECT_EQ(preset.name, "Dips");
    EXPECT_EQ(preset.formCues, "Elbows in") << "no French cue: the base text";
    EXPECT_EQ(preset.audioFormCues, "Coudes serrés");
    EXPECT_EQ(preset.audioName, "Dip");
    EXPECT_EQ(preset.assignedUserIds, std::vector<std::string>{"u1"}) << "rows without a user id are skipped";
    EXPECT_EQ(preset.createdAt, 1709287200000);
    ASSERT_TRUE(preset.progressions && preset.progressions->size() == 1u);
    const Json level = preset.progressions->front()->toJson();
    EXPECT_EQ(level.value("name", Json()), "Bench Dip") << "an empty variant leaves the level's name";
    EXPECT_FALSE(level.contains("nameDe"));
    ASSERT_TRUE(level.contains("commonMistakes"));
    EXPECT_EQ(level["commonMistakes"][0].value("title", Json()), "Coudes ouverts");

    Json withoutAssignments = row;
    withoutAssignments["presetAssignments_on_preset"] = Json::array();
    EXPECT_EQ(mapPresetFromDataConnect(withoutAssignments, "en").assignedUserIds, std::nullopt);
    Json badName = row;
    badName["name"] = 7;
    EXPECT_THROW(mapPresetFromDataConnect(badName, "en"), std::exception) << "a name that is no text fails the row";
}

} // namespace
