// The pages that edit a program's records in place: which phases are included, and which warm-up blocks a
// configuration switches on, in what order, and what Save hands back.
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/phase-selection/phase-selection.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/warmup-config.page/warmup-config.page.h"
#include "support/english-record-texts.h"

#include <QVariantMap>

#include <gtest/gtest.h>

using namespace movara;

namespace {

std::vector<AvailableSchedulePhase> phasePageRecords(const char *text)
{
    std::vector<AvailableSchedulePhase> phases;
    for (const Json &phase : Json::parse(text))
        phases.push_back(AvailableSchedulePhase::fromJson(phase));
    return phases;
}

TEST(PhaseSelectionPage, AnEmptyListOffersNothingAndThePageNeverContinues)
{
    std::vector<AvailableSchedulePhase> phases;
    PhaseSelectionPageState page(phases);
    EXPECT_TRUE(page.options().isEmpty());
    EXPECT_FALSE(page.answered());
}

TEST(PhaseSelectionPage, AnAbsentFlagIsOffThenEachTapSwitchesTheCallersRecord)
{
    std::vector<AvailableSchedulePhase> phases =
        phasePageRecords(R"([{"id": "base", "title": "Base", "subtitle": "4 weeks"}, {"id": "peak", "includedInProgram": true}])");
    PhaseSelectionPageState page(phases);
    EXPECT_EQ(page.selectedKeys(), QStringList{"peak"});
    EXPECT_EQ(page.options().at(0).toMap().value("subtitle").toString(), "4 weeks");
    page.selectPhase("base");
    EXPECT_EQ(phases[0].includedInProgram, true);
    EXPECT_EQ(page.selectedKeys(), (QStringList{"base", "peak"}));
    page.selectPhase("base");
    EXPECT_EQ(phases[0].includedInProgram, false);
    EXPECT_EQ(phases[1].includedInProgram, true);
}

TEST(PhaseSelectionPage, TwoPhasesOfOneIdShareTheFirstOnesSwitch)
{
    std::vector<AvailableSchedulePhase> phases =
        phasePageRecords(R"([{"id": "a", "title": "One"}, {"id": "a", "title": "Two", "includedInProgram": true}])");
    PhaseSelectionPageState page(phases);
    EXPECT_EQ(page.selectedKeys(), QStringList{"a"}) << "both items show selected by the one key";
    page.selectPhase("a");
    EXPECT_EQ(phases[0].includedInProgram, true);
    EXPECT_EQ(phases[1].includedInProgram, true);
    page.selectPhase("a");
    EXPECT_EQ(phases[0].includedInProgram, false);
    EXPECT_EQ(phases[1].includedInProgram, true);
}

TEST(PhaseSelectionPage, APhaseWithoutIdIsListedEmptyAndCannotBeSwitched)
{
    std::vector<AvailableSchedulePhase> phases = phasePageRecords(R"([{"includedInProgram": true}, {"id": "", "title": "Named"}])");
    PhaseSelectionPageState page(phases);
    ASSERT_EQ(page.options().size(), 2);
    EXPECT_EQ(page.options().at(0).toMap().value("title").toString(), "");
    EXPECT_EQ(page.selectedKeys(), QStringList{}) << "nothing could name it";
    page.selectPhase("");
    EXPECT_EQ(phases[0].includedInProgram, true) << "a tap never reaches the phase without an id";
    EXPECT_EQ(phases[1].includedInProgram, true) << "an empty id is an id";
}

// ---- warm-up configurations ----

WarmupExerciseConfig warmupPageConfig(const char *selected = nullptr)
{
    Json config = Json::parse(R"({"id": "w1", "name": "Upper body", "exercises": [
        {"id": "A", "name": "Shoulders", "exercises": [], "isWarmup": true},
        {"id": "B", "name": "Hips", "exercises": [], "isWarmup": true},
        {"id": "C", "name": "Spine", "exercises": [], "isWarmup": true},
        {"id": "S", "name": "Intervals", "exercises": [], "isWarmup": false}]})");
    if (selected)
        config["selectedOptions"] = Json::parse(selected);
    return WarmupExerciseConfig::fromJson(config);
}

int warmupBlockIndex(const char *id)
{
    return std::string("ABCS").find(id);
}

QVariant warmupBlockField(const WarmupExerciseConfigComponentState &component, int index, const char *field)
{
    return component.blocks().at(index).toMap().value(field);
}

TEST(WarmupConfigPages, WithoutAChoiceEverySwitchIsOffAndTheFirstMakesTheList)
{
    WarmupExerciseConfig config = warmupPageConfig();
    WarmupExerciseConfigComponentState component(config);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(warmupBlockField(component, i, "selected").toBool()) << i;
    component.toggleSelection(warmupBlockIndex("B"));
    EXPECT_EQ(config.selectedOptions, std::vector<std::string>{"B"});
    EXPECT_TRUE(warmupBlockField(component, warmupBlockIndex("B"), "selected").toBool());
}

TEST(WarmupConfigPages, TheChoiceKeepsTheOrderOfSwitchingOnAndAllOffIsAnEmptyList)
{
    WarmupExerciseConfig config = warmupPageConfig("[]");
    WarmupExerciseConfigComponentState component(config);
    for (const char *id : {"B", "A", "C", "B", "B"})
        component.toggleSelection(warmupBlockIndex(id));
    EXPECT_EQ(config.selectedOptions, (std::vector<std::string>{"A", "C", "B"}));
    for (const char *id : {"A", "C", "B"})
        component.toggleSelection(warmupBlockIndex(id));
    EXPECT_EQ(config.selectedOptions, std::vector<std::string>{}) << "no minimum";
    EXPECT_TRUE(config.selectedOptions.has_value());
}

TEST(WarmupConfigPages, ABlockThatIsNoWarmUpNeverEntersTheChoice)
{
    WarmupExerciseConfig config = warmupPageConfig(R"(["C"])");
    WarmupExerciseConfigComponentState component(config);
    EXPECT_FALSE(warmupBlockField(component, warmupBlockIndex("S"), "isWarmup").toBool());
    component.toggleSelection(warmupBlockIndex("S"));
    component.toggleSelection(warmupBlockIndex("A"));
    EXPECT_EQ(config.selectedOptions, (std::vector<std::string>{"C", "A"})) << "the stored choice comes first";
}

TEST(WarmupConfigPages, AtMostOneBlockStandsOpen)
{
    WarmupExerciseConfig config = warmupPageConfig();
    WarmupExerciseConfigComponentState component(config);
    EXPECT_EQ(component.expandedIndex(), -1);
    component.toggleExpansion(0);
    EXPECT_TRUE(warmupBlockField(component, 0, "expanded").toBool());
    component.toggleExpansion(0);
    EXPECT_EQ(component.expandedIndex(), -1) << "the open block's header closes it";
    component.toggleExpansion(0);
    component.toggleExpansion(2);
    EXPECT_FALSE(warmupBlockField(component, 0, "expanded").toBool());
    EXPECT_TRUE(warmupBlockField(component, 2, "expanded").toBool());
}

TEST(WarmupConfigPages, SaveHandsBackACopyWithTheChangesAndBackHandsBackNothing)
{
    std::vector<std::optional<WarmupExerciseConfig>> results;
    SingleWarmupConfigPageState page(warmupPageConfig(R"(["A"])"),
                                     [&results](const std::optional<WarmupExerciseConfig> &config) { results.push_back(config); });
    page.save();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(results[0]->toJson(), warmupPageConfig(R"(["A"])").toJson()) << "unchanged, equal";
    results[0]->selectedOptions->push_back("B");
    EXPECT_EQ(page.given().selectedOptions, std::vector<std::string>{"A"}) << "the copy shares nothing with the page's own";
    page.leave();
    EXPECT_EQ(results.size(), 1u) << "one answer per page";

    SingleWarmupConfigPageState edited(warmupPageConfig(), [&results](const std::optional<WarmupExerciseConfig> &config) {
        results.push_back(config);
    });
    edited.component()->toggleSelection(warmupBlockIndex("C"));
    edited.save();
    EXPECT_EQ(results.back()->selectedOptions, std::vector<std::string>{"C"});

    SingleWarmupConfigPageState left(warmupPageConfig(), [&results](const std::optional<WarmupExerciseConfig> &config) {
        results.push_back(config);
    });
    left.leave();
    EXPECT_FALSE(results.back().has_value());
}

TEST(WarmupConfigPages, TheListPageChangesTheCallersConfigurationsAtOnce)
{
    test::EnglishRecordTexts english;
    std::vector<WarmupExerciseConfig> configs{warmupPageConfig(), warmupPageConfig(R"(["A"])")};
    WarmupConfigListPageState page(configs);
    ASSERT_EQ(page.configs().size(), 2);
    auto *second = qobject_cast<WarmupExerciseConfigComponentState *>(page.configs().at(1));
    ASSERT_NE(second, nullptr);
    second->toggleSelection(warmupBlockIndex("B"));
    EXPECT_EQ(configs[1].selectedOptions, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(configs[0].selectedOptions.has_value());
}

} // namespace
