#include "components/pages/personal-program-questionnaire-page/questions-components/nutrition-questions/goal-weight-feedback.h"

#include "models/services/model-services.h"

#include <charconv>
#include <cstdlib>

namespace movara::nutrition_questions {

namespace {

constexpr const char *kGroup = "questionnaire.nutrition.bmiChart.";
constexpr const char *kQuestion = "\u2754 ";
constexpr const char *kWarning = "\u26A0\uFE0F ";
constexpr const char *kGood = "\U0001F4AA ";
constexpr const char *kChallenging = "\U0001F4C8 ";
constexpr int64_t kChallengingShare = 16;

std::string bmiText(const char *key)
{
    return std::string(kGroup) + key;
}

std::string change(const GoalWeightFacts &facts, bool losing)
{
    const int64_t difference = std::llabs(facts.goalWeight - facts.weight);
    if (facts.weight == 0) {
        return kGood + services::text(bmiText("feedbackGainingWithoutShare"),
                                      {{"diff", std::to_string(difference)}, {"metric", facts.unit}});
    }
    const int64_t share = difference * 100 / facts.weight;
    const bool good = share < kChallengingShare;
    const char *key = losing ? (good ? "feedbackLosing" : "feedbackLosingChallenge")
                             : (good ? "feedbackGaining" : "feedbackGainingChallenge");
    return (good ? kGood : kChallenging)
           + services::text(bmiText(key), {{"diff", std::to_string(difference)},
                                           {"metric", facts.unit},
                                           {"percentage", std::to_string(share)}});
}

} // namespace

std::string shortestDecimal(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string goalWeightFeedback(const GoalWeightFacts &facts)
{
    if (facts.goal == 0) {
        if (facts.goalWeight >= facts.weight) {
            return kQuestion + services::text(bmiText("feedbackGoalBelowCurrentWeight"),
                                              {{"bw", std::to_string(facts.weight)}, {"metric", facts.unit}});
        }
        if (facts.goalBmi && *facts.goalBmi <= 18.5)
            return kWarning + services::text(bmiText("feedbackBmiUnderweight"), {{"newBmi", shortestDecimal(*facts.goalBmi)}});
        return change(facts, true);
    }
    if (facts.weight >= facts.goalWeight)
        return kQuestion + services::text(bmiText("feedbackGoalAbove"));
    if (facts.goalBmi && *facts.goalBmi > 28)
        return kWarning + services::text(bmiText("feedbackBmiOverweight"), {{"newBmi", shortestDecimal(*facts.goalBmi)}});
    return change(facts, false);
}

std::string speedNote(int64_t goal, std::optional<int64_t> dietIntensity)
{
    const bool steady = dietIntensity == 0;
    const char *key = goal == 0 ? (steady ? "speedDisclaimerModerateLoss" : "speedDisclaimerFastLoss")
                                : (steady ? "speedDisclaimerModerateGain" : "speedDisclaimerFastGain");
    return "\U0001F4A1 " + services::text(bmiText(key));
}

} // namespace movara::nutrition_questions
