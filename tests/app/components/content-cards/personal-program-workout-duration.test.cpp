// The workout duration preview: how the fixed duration splits into conditioning, mobility and handstand, the
// open parts, and the practice on off days.
#include "components/content-cards/personal-program-workout-duration.view-model.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

/// A program with general training, mobility and handstand practice. Duration step 2 is 60 minutes,
/// mobility length 1 is 10 minutes, handstand length 2 is 15; day choice 0 is workout days only, 2 off days
/// only, and an absent one both.
Json answers(Json extra = Json::object())
{
    Json q = {{"priorities",
               {{"goals", {"Build Muscle", "Improve Mobility", "Bodyweight/Calisthenics Skills"}},
                {"skills", {"handstand"}},
                {"mobility", {{"specifyDuration", 0}, {"mobilitySessionLength", 1}, {"mobilityOffDays", 0}}},
                {"handstand", {{"specifyDuration", 0}, {"handstandSessionLength", 2}}}}},
              {"skillStatus", {{"handstandStatus", {{"handstandOffDays", 0}}}}},
              {"schedule", {{"specifyDuration", 0}, {"duration", 2}}}};
    q.merge_patch(extra);
    return q;
}

struct DurationCase {
    const char *name;
    Json questionnaire;
    bool isSingleWorkout;
    QString heading;
    std::vector<QString> chips;
    int64_t offDayMinutes;
    QString offDayParts;
};

class WorkoutDuration : public testing::TestWithParam<DurationCase> {};

TEST_P(WorkoutDuration, SplitsTheDurationIntoItsParts)
{
    const auto &c = GetParam();
    const WorkoutDurationSummary summary = WorkoutDurationSummary::of(c.questionnaire, c.isSingleWorkout);
    EXPECT_EQ(summary.heading, c.heading);
    std::vector<QString> chips;
    for (const auto &chip : summary.chips)
        chips.push_back(chip.label + ": " + chip.value);
    EXPECT_EQ(chips, c.chips);
    EXPECT_EQ(summary.offDayMinutes, c.offDayMinutes);
    if (c.offDayMinutes > 0) {
        EXPECT_EQ(summary.offDayParts, c.offDayParts);
    }
}

const char *const kConditioning60 = "Conditioning: 60 min";

INSTANTIATE_TEST_SUITE_P(
    , WorkoutDuration,
    testing::Values(
        DurationCase{"includedParts", answers(), false, "60 min. average total workout duration",
                     {"Conditioning: 35 min", "Mobility: 10 min", "Handstand: 15 min"}, 0, ""},
        DurationCase{"excludedParts", answers({{"schedule", {{"durationExcludingMobilityAndHandstand", true}}}}), false,
                     "85 min. average total workout duration", {kConditioning60, "Mobility: 10 min", "Handstand: 15 min"},
                     0, ""},
        // Excluded parts the program still chooses leave the total open.
        DurationCase{"excludedOpenMobility",
                     answers({{"schedule", {{"durationExcludingMobilityAndHandstand", true}}},
                              {"priorities", {{"mobility", {{"specifyDuration", 1}}}}}}),
                     false, "75+? min. average total workout duration",
                     {kConditioning60, "Mobility: T.B.D.", "Handstand: 15 min"}, 0, ""},
        // Included, an open part leaves conditioning open instead.
        DurationCase{"includedOpenMobility", answers({{"priorities", {{"mobility", {{"specifyDuration", 1}}}}}}), false,
                     "60 min. average total workout duration",
                     {"Conditioning: T.B.D.", "Mobility: T.B.D.", "Handstand: 15 min"}, 0, ""},
        // 30 minutes with 20 of mobility and 15 of handstand inside them.
        DurationCase{"partsLongerThanTheWorkout",
                     answers({{"schedule", {{"duration", 0}}}, {"priorities", {{"mobility", {{"mobilitySessionLength", 3}}}}}}),
                     false, "30 min. average total workout duration",
                     {"Conditioning: -5 min", "Mobility: 20 min", "Handstand: 15 min"}, 0, ""},
        // A single workout holds everything, whatever the day choices say.
        DurationCase{"singleWorkout",
                     answers({{"priorities", {{"mobility", {{"mobilityOffDays", 2}}}}},
                              {"skillStatus", {{"handstandStatus", {{"handstandOffDays", nullptr}}}}}}),
                     true, "60 min. average total workout duration",
                     {"Conditioning: 35 min", "Mobility: 10 min", "Handstand: 15 min"}, 0, ""},
        DurationCase{"mobilityOnlyOnOffDays", answers({{"priorities", {{"mobility", {{"mobilityOffDays", 2}}}}}}), false,
                     "50 min. average total workout duration", {"Conditioning: 35 min", "Handstand: 15 min"}, 10,
                     "Mobility 10 min  "},
        DurationCase{"bothEveryDay",
                     answers({{"priorities", {{"mobility", {{"mobilityOffDays", nullptr}}}}},
                              {"skillStatus", {{"handstandStatus", {{"handstandOffDays", nullptr}}}}}}),
                     false, "60 min. average total workout duration",
                     {"Conditioning: 35 min", "Mobility: 10 min", "Handstand: 15 min"}, 25,
                     "Mobility 10 min + Handstand 15 min"},
        // No fixed duration and no practice: nothing adds up.
        DurationCase{"nothingFixed", Json{{"priorities", {{"goals", {"Build Muscle"}}}}}, false, "Workout duration",
                     {"Conditioning: 0 min"}, 0, ""}),
    [](const testing::TestParamInfo<DurationCase> &info) { return std::string(info.param.name); });

TEST(WorkoutDurationModel, FollowsTheAnswersQmlHandsIn)
{
    PersonalProgramWorkoutDurationViewModel model;
    int changes = 0;
    QObject::connect(&model, &PersonalProgramWorkoutDurationViewModel::changed, [&changes] { ++changes; });
    EXPECT_EQ(model.heading(), "Workout duration");
    model.setQuestionnaire(QVariantMap{
        {"priorities", QVariantMap{{"goals", QVariantList{"Build Muscle"}}}},
        {"schedule", QVariantMap{{"specifyDuration", 0}, {"duration", 1}}}});
    EXPECT_EQ(model.heading(), "45 min. average total workout duration");
    ASSERT_EQ(model.chips().size(), 1);
    EXPECT_EQ(model.chips().front().toMap().value("iconAsset"), "assets/icons/dumbbell.svg");
    EXPECT_FALSE(model.showOffDay());
    EXPECT_EQ(changes, 1);
}

} // namespace
