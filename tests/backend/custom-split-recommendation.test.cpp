// The week the split builder starts from: which days train and what, by the days or count chosen and the
// goals.
#include "backend/programs/custom-split-recommendation.h"

#include <gtest/gtest.h>

namespace movara::backend::test_support {
namespace {

struct RecommendationCase {
    const char *name;
    const char *questionnaire;
    const char *week;
};

class CustomSplitRecommendation : public testing::TestWithParam<RecommendationCase> {};

TEST_P(CustomSplitRecommendation, FollowsTheAnswers)
{
    EXPECT_EQ(programs::recommendCustomSplit(Json::parse(GetParam().questionnaire)), Json::parse(GetParam().week));
}

INSTANTIATE_TEST_SUITE_P(
    , CustomSplitRecommendation,
    testing::Values(
        RecommendationCase{"nothingAnsweredIsAWeekOfRest", R"({})", R"([[],[],[],[],[],[],[]])"},
        RecommendationCase{"threeWeekdaysTrainTheFullBody", R"({"schedule":{"selectedDays":[true,false,true,false,true,false,false]}})",
             R"([["fullbody"],[],["fullbody"],[],["fullbody"],[],[]])"},
        RecommendationCase{"fourDaysAlternateUpperAndLower", R"({"schedule":{"selectedDays":[true,true,false,true,true,false,false]}})",
             R"([["upper"],["lower"],[],["upper"],["lower"],[],[]])"},
        RecommendationCase{"aCountOfFiveIsSpreadAndRotatesPushPullLegs", R"({"schedule":{"useFrequency":true,"frequency":4}})",
             R"([["upper-pushing"],["upper-pulling"],["lower"],[],["upper-pushing"],["upper-pulling"],[]])"},
        RecommendationCase{"twoWorkoutsAWeek", R"({"schedule":{"useFrequency":true,"frequency":1}})",
             R"([["fullbody"],[],[],["fullbody"],[],[],[]])"},
        RecommendationCase{"mobilityAndHandstandJoinEveryTrainingDay",
             R"({"schedule":{"selectedDays":[false,true,false,false,false,false,false]},
                 "priorities":{"goals":["Improve Mobility","Bodyweight/Calisthenics Skills"],"skills":["handstand"]}})",
             R"([[],["fullbody","mobility","handstand"],[],[],[],[],[]])"},
        RecommendationCase{"anEmptyStoredSplitDoesNotHideTheDays",
             R"({"schedule":{"selectedDays":[true,false,false,false,false,false,false],
                             "scheduleBuilderSelections":[null,null,null,null,null,null,null]}})",
             R"([["fullbody"],[],[],[],[],[],[]])"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace movara::backend::test_support
