// The program adjustments page: Apply's weekday test and its warning, the change test on leaving (with the
// mended save), the shared schedule's own changes, the advanced configuration and the two small pages.
#include "components/pages/routine-page/questionnaire-update-new.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/phase-selection/phase-selection.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/warmup-config.page/warmup-config.page.h"
#include "components/pages/routine-page/missed-workout-behavior.page.h"
#include "components/pages/routine-page/training-philosophy.page.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace movara {
namespace {

using test_support::drainEvents;

Json mondayOnly()
{
    return {{"schedule", {{"selectedDays", {true, false, false, false, false, false, false}}}}};
}

Json noDays(bool useFrequency)
{
    Json answers = {{"schedule", {{"selectedDays", {false, false, false, false, false, false, false}}}}};
    if (useFrequency)
        answers["schedule"]["useFrequency"] = true;
    return answers;
}

SchedulePhase phase(const char *id, std::optional<Json> group)
{
    SchedulePhase made;
    made.id = id;
    if (group)
        made.abilityConfig = AbilityConfigGroup::fromJson(*group);
    return made;
}

/// The page over a program of two phases, with what it asks and saves recorded and its answers scripted.
class AdjustmentsPageTest : public testing::Test {
protected:
    std::unique_ptr<QuestionnaireUpdatePageNewViewModel> open(Json answers, bool withLists = true)
    {
        QuestionnaireUpdatePageNewViewModel::Inputs inputs;
        inputs.questionnaire = std::move(answers);
        if (withLists) {
            inputs.availablePhases = std::vector{AvailableSchedulePhase::fromJson({{"id", "base"}, {"includedInProgram", true}})};
            inputs.warmupConfigs = std::vector{WarmupExerciseConfig::fromJson({{"id", "general"}, {"note", "kept"}})};
        }
        inputs.schedule = schedule;
        QuestionnaireUpdatePageNewViewModel::Services services;
        services.onSave = [this](const Json &saved, const std::vector<AvailableSchedulePhase> &phases,
                                 const std::vector<WarmupExerciseConfig> &warmups) {
            saves.push_back(saved);
            savedPhaseCount = phases.size();
            savedWarmupCount = warmups.size();
        };
        services.askUnsavedChanges = [this] {
            ++unsavedQuestions;
            return QtFuture::makeReadyFuture(unsavedAnswer);
        };
        services.askOverwriteManualVolume = [this](const questionnaire::ManualVolumePrompt &) {
            ++volumeQuestions;
            return QtFuture::makeReadyFuture(std::optional<bool>(true));
        };
        services.openAdvancedConfigurations = [this](std::vector<AbilityConfigGroup> &groups, std::vector<std::string> equipment,
                                                     auto save) {
            openedGroups = groups;
            openedEquipment = equipment;
            advancedSave = save;
        };
        services.close = [this] { ++closes; };
        return std::make_unique<QuestionnaireUpdatePageNewViewModel>(std::move(inputs), std::move(services));
    }

    test::EnglishRecordTexts english;
    SchedulePtr schedule = [] {
        auto made = std::make_shared<SequentialSchedule>();
        made->phases = std::vector{phase("p1", Json{{"key", "g1"}, {"name", "Base"}}), phase("p2", Json{{"name", "Peak"}})};
        return made;
    }();
    std::vector<Json> saves;
    size_t savedPhaseCount = 0;
    size_t savedWarmupCount = 0;
    std::optional<bool> unsavedAnswer;
    int unsavedQuestions = 0;
    int volumeQuestions = 0;
    int closes = 0;
    std::vector<AbilityConfigGroup> openedGroups;
    std::vector<std::string> openedEquipment;
    std::function<QFuture<void>(const std::vector<AbilityConfigGroup> &, const std::vector<std::string> &)> advancedSave;
};

struct ApplyCase {
    const char *name;
    Json answers;
    bool saves;
};

class ApplyTest : public AdjustmentsPageTest, public testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyTest, SavesOnlyAnswersWithATrainingDayOrAWeeklyCount)
{
    auto page = open(GetParam().answers);
    page->apply();
    EXPECT_EQ(saves.size(), GetParam().saves ? 1u : 0u);
    EXPECT_EQ(page->showsWorkoutDaysWarning(), !GetParam().saves);
    if (GetParam().saves) {
        EXPECT_EQ(savedPhaseCount, 1u);
        EXPECT_EQ(savedWarmupCount, 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(, ApplyTest,
                         testing::Values(ApplyCase{"aDay", mondayOnly(), true},
                                         ApplyCase{"frequencyWithoutDays", noDays(true), true},
                                         ApplyCase{"noDays", noDays(false), false},
                                         ApplyCase{"noScheduleMap", Json::object(), false}),
                         [](const testing::TestParamInfo<ApplyCase> &info) { return std::string(info.param.name); });

TEST_F(AdjustmentsPageTest, TheWarningGoesOnceADayIsChosenAndItsPageClosed)
{
    auto page = open(noDays(false));
    page->apply();
    ASSERT_TRUE(page->showsWorkoutDaysWarning());
    QSignalSpy requested(page.get(), &QuestionnaireUpdatePageNewViewModel::tilePageRequested);
    QSignalSpy mayClose(page.get(), &QuestionnaireUpdatePageNewViewModel::tilePageMayClose);
    page->openTile(QString::fromLatin1(adjustmentTile::programSchedule));
    ASSERT_EQ(requested.count(), 1);
    const QVariantMap opened = requested.first().first().toMap();
    EXPECT_EQ(opened.value("title").toString(), "Program Schedule");
    EXPECT_TRUE(opened.value("source").toUrl().toString().endsWith("ProgramSchedulePage.qml"));
    EXPECT_EQ(opened.value("properties").toMap().value("showBottomNavigation"), false);
    page->questionnaire()->set({"schedule", "selectedDays"}, Json{false, false, true, false, false, false, false});
    page->leaveTilePage();
    drainEvents();
    ASSERT_EQ(mayClose.count(), 1);
    EXPECT_EQ(volumeQuestions, 0) << "no volume was set by hand";
    QSignalSpy tiles(page.get(), &QuestionnaireUpdatePageNewViewModel::tilesChanged);
    page->tilePageClosed();
    EXPECT_EQ(tiles.count(), 1);
    EXPECT_FALSE(page->showsWorkoutDaysWarning());
    page->apply();
    EXPECT_EQ(saves.size(), 1u);
}

TEST_F(AdjustmentsPageTest, LeavingTheScheduleAfterAFrequencyChangeAsksAboutManualVolumesBeforeItCloses)
{
    schedule->questionnaire = Json{{"schedule", {{"useFrequency", true}, {"frequency", 3}}}};
    AbilityCategorieConfig category;
    AbilityConfig manual;
    manual.name = "Squat";
    manual.isManualVolume = true;
    category.abilities = std::vector{manual};
    (*schedule->phases)[0].abilityConfig->categories = std::vector{category};
    auto page = open(*schedule->questionnaire);
    QSignalSpy mayClose(page.get(), &QuestionnaireUpdatePageNewViewModel::tilePageMayClose);
    page->openTile(QString::fromLatin1(adjustmentTile::programSchedule));
    page->questionnaire()->set({"schedule", "frequency"}, 5);
    page->leaveTilePage();
    drainEvents();
    EXPECT_EQ(volumeQuestions, 1);
    EXPECT_EQ(mayClose.count(), 1);
    EXPECT_EQ((*schedule->phases)[0].abilityConfig->categories->front().abilities->front().isManualVolume, false)
        << "overwritten in the shared schedule at once";
}

struct AdjustmentsLeaveCase {
    const char *name;
    bool withLists;
    std::function<void(QuestionnaireUpdatePageNewViewModel &)> edit;
    bool asks;
};

class LeaveTest : public AdjustmentsPageTest, public testing::WithParamInterface<AdjustmentsLeaveCase> {};

TEST_P(LeaveTest, AsksOnlyAboutChangedCopies)
{
    auto page = open(mondayOnly(), GetParam().withLists);
    GetParam().edit(*page);
    page->leave();
    drainEvents();
    EXPECT_EQ(unsavedQuestions, GetParam().asks ? 1 : 0);
    EXPECT_EQ(closes, GetParam().asks ? 0 : 1) << "a dismissed question keeps the page";
}

INSTANTIATE_TEST_SUITE_P(
    , LeaveTest,
    testing::Values(
        AdjustmentsLeaveCase{"openAndLeave", true, [](QuestionnaireUpdatePageNewViewModel &) {}, false},
        // A missing list counts as the empty copy.
        AdjustmentsLeaveCase{"openAndLeaveWithoutLists", false, [](QuestionnaireUpdatePageNewViewModel &) {}, false},
        AdjustmentsLeaveCase{"missedWorkoutBehaviourOnly", true,
                  [](QuestionnaireUpdatePageNewViewModel &page) {
                      page.openTile(QString::fromLatin1(adjustmentTile::missedWorkoutBehavior));
                      page.findChild<MissedWorkoutBehaviorPageViewModel *>()->select(1);
                      page.leaveTilePage();
                      page.tilePageClosed();
                  },
                  false},
        // Opening the page already stores an empty philosophy map.
        AdjustmentsLeaveCase{"philosophyPageOpened", true,
                  [](QuestionnaireUpdatePageNewViewModel &page) {
                      page.openTile(QString::fromLatin1(adjustmentTile::trainingPhilosophy));
                      page.leaveTilePage();
                      page.tilePageClosed();
                  },
                  true}),
    [](const testing::TestParamInfo<AdjustmentsLeaveCase> &info) { return std::string(info.param.name); });

TEST_F(AdjustmentsPageTest, AMissedWorkoutChoiceIsInTheSharedScheduleAtOnce)
{
    auto page = open(mondayOnly());
    page->openTile(QString::fromLatin1(adjustmentTile::missedWorkoutBehavior));
    page->findChild<MissedWorkoutBehaviorPageViewModel *>()->select(2);
    EXPECT_EQ(schedule->handleMissedWorkouts, 2);
    page->leaveTilePage();
    page->tilePageClosed();
    EXPECT_FALSE(page->hasChanges());
}

TEST_F(AdjustmentsPageTest, SaveWhenLeavingTakesTheWeekdayTestAndStaysWithItsCopies)
{
    unsavedAnswer = true;
    auto page = open(noDays(false));
    page->questionnaire()->set({"philosophy", "basicsOnly"}, "strict");
    page->leave();
    drainEvents();
    EXPECT_TRUE(saves.empty()) << "no program without a training day";
    EXPECT_TRUE(page->showsWorkoutDaysWarning());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(page->questionnaire()->answers()["philosophy"]["basicsOnly"], "strict");

    page->questionnaire()->set({"schedule", "useFrequency"}, true);
    page->leave();
    drainEvents();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(closes, 0) << "the save closes the page once the program is made";

    unsavedAnswer = false;
    page->leave();
    drainEvents();
    EXPECT_EQ(closes, 1) << "Discard";
}

TEST_F(AdjustmentsPageTest, TheAdvancedCardNeedsAGroupInEveryPhase)
{
    EXPECT_TRUE(open(mondayOnly())->advancedAvailable());
    schedule->phases = std::vector<SchedulePhase>{};
    EXPECT_TRUE(open(mondayOnly())->advancedAvailable()) << "no phases at all";
    schedule->phases = std::vector{phase("p1", Json{{"key", "g1"}}), phase("p2", std::nullopt)};
    auto page = open(mondayOnly());
    EXPECT_FALSE(page->advancedAvailable());
    page->openAdvancedSettings();
    EXPECT_TRUE(openedGroups.empty()) << "deaf to taps";

    QuestionnaireUpdatePageNewViewModel::Inputs none;
    QuestionnaireUpdatePageNewViewModel noSchedule(none, {});
    EXPECT_FALSE(noSchedule.advancedAvailable());
}

TEST_F(AdjustmentsPageTest, TheAdvancedSaveMatchesGroupsBackAndWritesTheEquipmentKeys)
{
    auto page = open(mondayOnly());
    page->openAdvancedSettings();
    ASSERT_EQ(openedGroups.size(), 2u);
    EXPECT_TRUE(openedEquipment.empty()) << "the answers name no equipment";
    ASSERT_TRUE(advancedSave);

    AbilityConfigGroup base = openedGroups[0];
    base.description = "edited base";
    AbilityConfigGroup peak = openedGroups[1]; // no key: matched by its name
    peak.description = "edited peak";
    advancedSave({peak, base}, {"Rings", "Barbell"}).waitForFinished();
    EXPECT_EQ((*schedule->phases)[0].abilityConfig->description, "edited base");
    EXPECT_EQ((*schedule->phases)[1].abilityConfig->description, "edited peak");
    EXPECT_EQ(page->questionnaire()->answers()["equipment"]["equipment"], (Json{"Rings", "Barbell"}));

    // A reset reaches the same step; an equipment map that is there keeps its other keys.
    page->questionnaire()->set({"equipment", "presets"}, Json::array());
    advancedSave({}, {"Rings"}).waitForFinished();
    EXPECT_EQ(page->questionnaire()->answers()["equipment"], (Json{{"equipment", {"Rings"}}, {"presets", Json::array()}}));
}

struct MissedBehaviorCase {
    const char *name;
    bool hasWeekdays;
    std::optional<int64_t> initial;
    int selected;
    int options;
};

class MissedWorkoutPage : public testing::TestWithParam<MissedBehaviorCase> {
protected:
    test::EnglishRecordTexts english;
};

TEST_P(MissedWorkoutPage, StartsOnAnOfferedChoiceWithoutWriting)
{
    std::vector<int> changes;
    MissedWorkoutBehaviorPageViewModel page(GetParam().hasWeekdays, GetParam().initial,
                                            [&changes](int behavior) { changes.push_back(behavior); });
    EXPECT_EQ(page.selectedBehavior(), GetParam().selected);
    EXPECT_EQ(page.options().size(), GetParam().options);
    EXPECT_TRUE(changes.empty());
    page.select(GetParam().selected);
    EXPECT_TRUE(changes.empty()) << "the selected choice changes nothing";
    page.select(1 - GetParam().selected % 2);
    EXPECT_EQ(changes, std::vector<int>{1 - GetParam().selected % 2});
}

INSTANTIATE_TEST_SUITE_P(, MissedWorkoutPage,
                         testing::Values(MissedBehaviorCase{"weekdayChoiceWithoutWeekdays", false, 2, 0, 2},
                                         MissedBehaviorCase{"missing", true, std::nullopt, 0, 3},
                                         MissedBehaviorCase{"weekdayChoice", true, 2, 2, 3},
                                         MissedBehaviorCase{"none", false, 1, 1, 2}),
                         [](const testing::TestParamInfo<MissedBehaviorCase> &info) { return std::string(info.param.name); });

TEST_F(AdjustmentsPageTest, ThePhaseAndWarmupTilesOpenTheirPagesOnThePagesCopies)
{
    auto page = open(mondayOnly());
    QSignalSpy requested(page.get(), &QuestionnaireUpdatePageNewViewModel::tilePageRequested);
    page->openTile(QString::fromLatin1(adjustmentTile::phaseSelection));
    ASSERT_EQ(requested.count(), 1);
    QVariantMap opened = requested.takeFirst().first().toMap();
    EXPECT_TRUE(opened.value("source").toUrl().toString().endsWith("PhaseSelectionPage.qml"));
    auto *phases = qobject_cast<PhaseSelectionPageState *>(opened.value("properties").toMap().value("model").value<QObject *>());
    ASSERT_NE(phases, nullptr);
    EXPECT_FALSE(phases->showBottomNavigation());
    EXPECT_FALSE(page->hasChanges());
    phases->selectPhase("base");
    EXPECT_EQ(page->availablePhases().front().includedInProgram, false);
    EXPECT_TRUE(page->hasChanges());
    page->tilePageClosed();

    page->openTile(QString::fromLatin1(adjustmentTile::warmupSettings));
    ASSERT_EQ(requested.count(), 1);
    opened = requested.takeFirst().first().toMap();
    EXPECT_TRUE(opened.value("source").toUrl().toString().endsWith("WarmupConfigListPage.qml"));
    EXPECT_EQ(opened.value("properties").toMap().value("showsAppBar"), false) << "the tile's frame has the title bar";
    EXPECT_NE(qobject_cast<WarmupConfigListPageState *>(opened.value("properties").toMap().value("model").value<QObject *>()),
              nullptr);
}

TEST(TrainingPhilosophyPage, StoresEachChoiceAtOnceAndOffAsAPresentNull)
{
    QuestionnaireAnswerMap answers(Json{{"priorities", Json::object()}});
    TrainingPhilosophyPageViewModel page(answers);
    EXPECT_EQ(answers.answers()["philosophy"], Json::object()) << "opening adds the map";
    EXPECT_EQ(page.basicsOnly(), "");
    page.setBasicsOnly(QStringLiteral("strict"));
    EXPECT_EQ(answers.answers()["philosophy"]["basicsOnly"], "strict");
    page.setBasicsOnly(QString());
    ASSERT_TRUE(answers.answers()["philosophy"].contains("basicsOnly"));
    EXPECT_TRUE(answers.answers()["philosophy"]["basicsOnly"].is_null());

    answers.set({"philosophy", "supersetsWithReducedRest"}, "true");
    EXPECT_FALSE(page.supersetsWithReducedRest()) << "only a stored true is on";
    page.setSupersetsWithReducedRest(true);
    EXPECT_TRUE(page.supersetsWithReducedRest());
}

} // namespace
} // namespace movara
