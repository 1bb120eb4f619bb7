// The stored values of questionnaires and statistics, and their titles.
#include "support/english-record-texts.h"
#include "utils/values.h"

#include <gtest/gtest.h>

#include <set>

using namespace movara;

namespace {

/// The App's own English texts behind the records' text lookup.
class EnglishValueTitles : public ::testing::Test {
protected:
    test::EnglishRecordTexts english;
};

TEST_F(EnglishValueTitles, StoredValuesShowTheirOwnTitles)
{
    struct Case {
        const ValueTextKeys &table;
        const char *value;
        const char *title;
    };
    const Case cases[] = {
        {GeneralGoals::valueTitleMap(), "Loose Weight", "Lose Weight"},
        {GeneralGoals::valueTitleMap(), "Improve Main Lifts", "Powerlifting"},
        {MAIN_LIFTS::valueTitleMap(), "Pull Ups", "Weighted Pull Ups"},
        {MAIN_LIFTS::valueTitleMap(), "Dips", "Weighted Dips"},
        {SkillGoalValues::valueTitleMap(), "oapu", "One Arm Pull Up"},
        {HandstandSkillGoalValues::valueTitleMap(), "handstandPriouette", "Handstand Pirouette"},
        {MobilityProgramGoals::valueTitleMap(), "Injury Prevention & Prehab", "Longevity & Injury Prevention"},
        {MobilitySports::valueTitleMap(), "Football", "Football or Rugby"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.table.titleOf(c.value), std::optional<std::string>(c.title)) << c.value;
    EXPECT_EQ(GeneralGoals::valueTitleMap().titleOf("Lose Weight"), std::nullopt);
}

TEST_F(EnglishValueTitles, EveryTableHasATextForEachValueInItsOrder)
{
    for (const ValueTextKeys *table :
         {&SkillGoalValues::valueTitleMap(), &HandstandSkillGoalValues::valueTitleMap(), &MAIN_LIFTS::valueTitleMap(),
          &GeneralGoals::valueTitleMap(), &MobilityProgramGoals::valueTitleMap(), &MobilitySports::valueTitleMap()}) {
        const ValueTitles titles = table->titles();
        ASSERT_EQ(titles.size(), table->keys.size());
        for (std::size_t i = 0; i < titles.size(); ++i) {
            EXPECT_EQ(titles[i].first, table->keys[i].first);
            // A key missing from the tree answers with the key itself.
            EXPECT_NE(titles[i].second, std::string(table->group) + "." + table->keys[i].second) << titles[i].first;
        }
    }
    EXPECT_EQ(SkillGoalValues::valueTitleMap().titles().front(), (std::pair<std::string, std::string>{"pullups", "Pull Ups"}));
    EXPECT_EQ(MobilitySports::valueTitleMap().titles().size(), 18u);
}

TEST(ValueTitles, FollowASwitchOfTheAppLanguage)
{
    test::FakeModelServices fakes;
    fakes.texts = {{"questionnaire.goals.buildMuscle", "Muskelaufbau"}};
    EXPECT_EQ(GeneralGoals::valueTitleMap().titleOf("Build Muscle"), "Muskelaufbau");
    fakes.texts = {{"questionnaire.goals.buildMuscle", "Build Muscle"}};
    EXPECT_EQ(GeneralGoals::valueTitleMap().titleOf("Build Muscle"), "Build Muscle");
    EXPECT_EQ(GeneralGoals::valueTitleMap().titles().front().second, "Build Muscle");
}

TEST(MuscleGroupValues, HoldsFortyOneDistinctNamesInOrder)
{
    const auto &names = MuscleGroupValues::values();
    ASSERT_EQ(names.size(), 41u);
    EXPECT_EQ(names.front(), "Front Shoulder");
    EXPECT_EQ(names[12], "Quadrizeps");
    EXPECT_EQ(names.back(), "Calf (Soleus)");
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(MuscleGroupValues, ExpandsGeneralNamesByTheSpecificOnesMissing)
{
    struct Case {
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    const Case cases[] = {
        {{"Chest", "Upper Chest"}, {"Chest", "Upper Chest", "Lower Chest"}},
        {{"Upper Chest"}, {"Upper Chest"}},
        {{"Calf", "Shoulder External Rotators"},
         {"Calf", "Shoulder External Rotators", "Calf (Gastrocnemius)", "Calf (Soleus)", "External Rotators"}},
        {{}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MuscleGroupValues::expandSynonyms(c.in), c.out);
}

TEST(ExercisePreviewThumbnails, AreWebpPreviewsOfTheVideoLibrary)
{
    const ExercisePreviewThumbnails previews("https://videos.example");
    EXPECT_EQ(previews.BENCH_PRESS(), "https://videos.example/c7431228-a625-4893-9c36-6abd39964363/preview.webp");
    EXPECT_EQ(ExercisePreviewThumbnails("https://videos.example/").DIPS(),
              "https://videos.example/2901b29b-277b-4967-a779-8726c4b35809/preview.webp");
}

} // namespace
