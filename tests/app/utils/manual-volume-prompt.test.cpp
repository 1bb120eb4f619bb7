// The question whether volumes set by hand stay when the answers about the training week change.
#include "models/schedule/sequential-schedule.model.h"
#include "support/english-record-texts.h"
#include "support/future-results.h"
#include "utils/questionnaire/manual-volume-prompt.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::settled;

namespace {

/// An ability of the schedule, its volume set by hand or not.
struct PromptAbility {
    const char *name;
    std::optional<int64_t> totalVolume;
    std::optional<bool> manual = true;
};

std::vector<SchedulePhase> promptPhases(const std::vector<std::pair<const char *, std::vector<PromptAbility>>> &phases)
{
    std::vector<SchedulePhase> made;
    for (const auto &[title, abilities] : phases) {
        AbilityCategorieConfig category;
        category.abilities = std::vector<AbilityConfig>{};
        for (const PromptAbility &given : abilities) {
            AbilityConfig ability;
            ability.name = given.name;
            ability.totalVolume = given.totalVolume;
            ability.isManualVolume = given.manual;
            category.abilities->push_back(ability);
        }
        SchedulePhase phase;
        phase.title = title;
        phase.abilityConfig = AbilityConfigGroup{};
        phase.abilityConfig->categories = std::vector<AbilityCategorieConfig>{category};
        made.push_back(phase);
    }
    return made;
}

/// Answers of the program questionnaire with a workout duration step (0 is 30 minutes, 1 is 45 ...).
Json promptAnswers(int step)
{
    return {{"priorities", {{"goals", {"Build Muscle"}}}}, {"schedule", {{"duration", step}, {"specifyDuration", 0}}}};
}

class ManualVolumePromptTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    std::vector<questionnaire::ManualVolumePrompt> asked;
    std::optional<bool> answer;

    questionnaire::AskOverwriteManualVolume ask()
    {
        return [this](const questionnaire::ManualVolumePrompt &prompt) {
            asked.push_back(prompt);
            return QtFuture::makeReadyFuture(answer);
        };
    }

    std::shared_ptr<SequentialSchedule> scheduleMadeFrom(const Json &answers, std::vector<SchedulePhase> phases)
    {
        auto schedule = std::make_shared<SequentialSchedule>();
        schedule->questionnaire = answers;
        schedule->phases = std::move(phases);
        return schedule;
    }
};

TEST_F(ManualVolumePromptTest, ListsUpToThreeChangesAndCountsTheRest)
{
    struct Case {
        std::vector<PromptAbility> abilities;
        std::string changes;
    };
    const Case cases[] = {
        {{{"Squat", 12}, {"Hinge", 9}},
         "- Changed Squat volume of Strength to 12 sets\n- Changed Hinge volume of Strength to 9 sets\n"},
        {{{"Squat", 12}, {"Hinge", 9}, {"Push", 6}, {"Pull", std::nullopt}},
         "- Changed Squat volume of Strength to 12 sets\n- Changed Hinge volume of Strength to 9 sets\n"
         "- Changed Push volume of Strength to 6 sets\n... and 1 more"},
        {{{"Squat", 12}, {"Hinge", 9}, {"Push", 6}, {"Pull", 3}, {"Core", 4}},
         "- Changed Squat volume of Strength to 12 sets\n- Changed Hinge volume of Strength to 9 sets\n"
         "- Changed Push volume of Strength to 6 sets\n... and 2 more"},
        {{{"Squat", std::nullopt}, {"Hinge", 9, false}, {"Carry", 4, std::nullopt}},
         "- Changed Squat volume of Strength to Unknown sets\n"},
    };
    for (const Case &c : cases) {
        asked.clear();
        auto schedule = scheduleMadeFrom(promptAnswers(1), promptPhases({{"Strength", c.abilities}}));
        settled(questionnaire::userPromptOverwriteManualVolume(promptAnswers(2), schedule, ask()));
        ASSERT_EQ(asked.size(), 1u) << c.changes;
        EXPECT_EQ(asked[0].title, "Overwrite Manual Volume?");
        EXPECT_EQ(asked[0].keep, "Keep Manual Volume");
        EXPECT_EQ(asked[0].overwrite, "Overwrite manual volume");
        const std::string &description = asked[0].description;
        EXPECT_EQ(description.rfind("You have previously set volumes of certain movement patterns", 0), 0u);
        const std::string lead = "You made the following changes:\n\n";
        ASSERT_NE(description.find(lead), std::string::npos);
        EXPECT_EQ(description.substr(description.find(lead) + lead.size()), c.changes);
    }
}

TEST_F(ManualVolumePromptTest, OnlyTheAnswersAboutTheTrainingWeekCount)
{
    struct Case {
        const char *name;
        Json old;
        Json edited;
        bool asks;
    };
    Json withGoals = promptAnswers(1);
    withGoals["priorities"]["goals"].push_back("Loose Weight");
    withGoals["equipment"] = {{"equipment", {"Dumbbells"}}};
    Json programChooses = promptAnswers(1);
    programChooses["schedule"].erase("specifyDuration");
    Json programChoosesSaid = programChooses;
    programChoosesSaid["schedule"]["specifyDuration"] = 1;
    Json moreEfficient = promptAnswers(1);
    moreEfficient["philosophy"] = {{"timeEfficiency", 2}};
    Json moreDays = promptAnswers(1);
    moreDays["schedule"]["selectedDays"] = {true, true, false, false, false, false, false};
    Json realStep = promptAnswers(1);
    realStep["schedule"]["duration"] = 1.0;
    const Case cases[] = {
        {"duration 45 to 60", promptAnswers(1), promptAnswers(2), true},
        {"goals and equipment only", promptAnswers(1), withGoals, false},
        {"nothing", promptAnswers(1), promptAnswers(1), false},
        {"specifyDuration absent to 1", programChooses, programChoosesSaid, true},
        {"time efficiency", promptAnswers(1), moreEfficient, true},
        {"training days", promptAnswers(1), moreDays, true},
        {"duration step 1 and 1.0", promptAnswers(1), realStep, false},
    };
    for (const Case &c : cases) {
        asked.clear();
        auto schedule = scheduleMadeFrom(c.old, promptPhases({{"Strength", {{"Squat", 12}}}}));
        settled(questionnaire::userPromptOverwriteManualVolume(c.edited, schedule, ask()));
        EXPECT_EQ(asked.size(), c.asks ? 1u : 0u) << c.name;
    }
    // A schedule made without answers compares with an empty map.
    auto schedule = scheduleMadeFrom(Json::object(), promptPhases({{"Strength", {{"Squat", 12}}}}));
    schedule->questionnaire.reset();
    asked.clear();
    settled(questionnaire::userPromptOverwriteManualVolume(promptAnswers(2), schedule, ask()));
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(ManualVolumePromptTest, NothingIsAskedWithoutVolumesSetByHandOrWithoutASchedule)
{
    auto automatic = scheduleMadeFrom(promptAnswers(1), promptPhases({{"Strength", {{"Squat", 12, false}, {"Hinge", 9, std::nullopt}}}}));
    settled(questionnaire::userPromptOverwriteManualVolume(promptAnswers(2), automatic, ask()));
    auto withoutPhases = scheduleMadeFrom(promptAnswers(1), {});
    withoutPhases->phases.reset();
    settled(questionnaire::userPromptOverwriteManualVolume(promptAnswers(2), withoutPhases, ask()));
    settled(questionnaire::userPromptOverwriteManualVolume(promptAnswers(2), nullptr, ask()));
    EXPECT_TRUE(asked.empty());
}

TEST_F(ManualVolumePromptTest, OverwriteClearsEveryAbilityOfTheWorkingPhasesAndKeepChangesNothing)
{
    const auto manualFlags = [](const std::vector<SchedulePhase> &phases) {
        std::vector<std::optional<bool>> flags;
        for (const SchedulePhase &phase : phases)
            for (const AbilityConfig &ability : *phase.abilityConfig->categories->front().abilities)
                flags.push_back(ability.isManualVolume);
        return flags;
    };
    const auto phases = promptPhases({{"Base", {{"Squat", 12}, {"Hinge", 9, std::nullopt}}}, {"Peak", {{"Push", 6}}}});
    using Flags = std::vector<std::optional<bool>>;

    for (const std::optional<bool> &given : {std::optional<bool>(false), std::optional<bool>()}) {
        answer = given;
        auto schedule = scheduleMadeFrom(promptAnswers(1), phases);
        settled(questionnaire::userPromptOverwriteManualVolume(promptAnswers(2), schedule, ask()));
        EXPECT_EQ(manualFlags(*schedule->phases), (Flags{true, std::nullopt, true})) << "keep or dismissed";
    }

    answer = true;
    auto running = scheduleMadeFrom(promptAnswers(1), phases);
    running->templatePhases = phases;
    settled(questionnaire::userPromptOverwriteManualVolume(promptAnswers(2), running, ask()));
    EXPECT_EQ(manualFlags(*running->phases), (Flags{false, false, false}));
    EXPECT_EQ(manualFlags(*running->templatePhases), (Flags{true, std::nullopt, true})) << "the phases are the working list";

    auto unstarted = scheduleMadeFrom(promptAnswers(1), {});
    unstarted->phases.reset();
    unstarted->templatePhases = phases;
    settled(questionnaire::userPromptOverwriteManualVolume(promptAnswers(2), unstarted, ask()));
    EXPECT_EQ(manualFlags(*unstarted->templatePhases), (Flags{false, false, false}));
}

} // namespace
