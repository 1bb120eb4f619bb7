#include "blocs/content-helpers.h"
#include "blocs/preset-cache.interface.h"
#include "components/pages/create-routine-page/add-exercise-popup-button.view-model.h"
#include "components/pages/create-routine-page/edit-alternative-exercise-page.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-main-page.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-progression-input.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-required-input.view-model.h"
#include "components/pages/create-routine-page/edit-superset-exercise-page.view-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/emom-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/rep-challenge-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/time-challenge-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <map>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

/// A catalogue that answers from its map.
class EditorsPresetCache : public PresetCache {
public:
    QFuture<std::shared_ptr<ExercisePreset>> getPreset(const std::string &id) override
    {
        return QtFuture::makeReadyFuture(getCachedPreset(id));
    }
    std::shared_ptr<ExercisePreset> getCachedPreset(const std::string &id) const override
    {
        const auto found = presets.find(id);
        return found == presets.end() ? nullptr : found->second;
    }
    std::map<std::string, std::shared_ptr<ExercisePreset>> presets;
};

/// A plain exercise as the editor leaves it when opened: with a preset and a behaviour.
BaseExerciseRoutine editorsSettledExercise(const std::string &name)
{
    BaseExerciseRoutine exercise;
    exercise.id = "exercise-" + name;
    exercise.name = name;
    exercise.presetId = "preset-of-" + name;
    exercise.sets = 3;
    exercise.behavior = ExerciseBehavior();
    return BaseExerciseRoutine::fromJson(exercise.toJson());
}

/// Services that answer the editors' questions as told and record what the page closed with.
struct EditorsHarness {
    ExerciseEditorServices services()
    {
        ExerciseEditorServices s;
        s.userId = [] { return std::optional<std::string>("coach-1"); };
        s.askUnsavedChanges = [this] {
            ++questions;
            return QtFuture::makeReadyFuture(unsavedAnswer);
        };
        s.confirm = [this](const QString &title) {
            ++questions;
            lastTitle = title.toStdString();
            return QtFuture::makeReadyFuture(confirmAnswer);
        };
        s.pickPreset = [this] {
            std::shared_ptr<const ExercisePreset> next = picks.empty() ? nullptr : picks.front();
            if (!picks.empty())
                picks.erase(picks.begin());
            return QtFuture::makeReadyFuture(next);
        };
        s.applyPreset = [this](DragListExercise exercise, std::shared_ptr<const ExercisePreset> preset) {
            auto slot = std::make_shared<BaseExerciseRoutine>(*exercise.plan.as<BaseExerciseRoutine>());
            return content::applyPreset(cache, slot, preset, std::string())
                .then([](const std::shared_ptr<BaseExerciseRoutine> &filled) { return DragListExercise{*filled, {}}; });
        };
        s.prescription.weightUnit = [] { return std::string("kg"); };
        s.prescription.distanceUnit = [] { return std::string("km"); };
        return s;
    }
    std::function<void(std::optional<DragListExercise>)> close()
    {
        return [this](std::optional<DragListExercise> result) {
            ++closes;
            closedWith = std::move(result);
        };
    }

    EditorsPresetCache cache;
    std::vector<std::shared_ptr<const ExercisePreset>> picks;
    std::optional<bool> unsavedAnswer;
    std::optional<bool> confirmAnswer;
    int questions = 0;
    int closes = 0;
    std::string lastTitle;
    std::optional<DragListExercise> closedWith;
};

struct BaseLeaveCase {
    const char *tag;
    std::function<void(BaseExerciseRoutine &)> prepare;
    bool asks;
};

class BaseEditorLeaving : public testing::TestWithParam<BaseLeaveCase> {};

TEST_P(BaseEditorLeaving, LeavesAtOnceOnlyWhenOpeningChangedNothing)
{
    EditorsHarness harness;
    BaseExerciseRoutine exercise = editorsSettledExercise("Row");
    GetParam().prepare(exercise);
    EditBaseExerciseMainPageViewModel page({exercise, {}}, {}, harness.services(), harness.close());
    page.leave();
    drainEvents();
    EXPECT_EQ(harness.questions, GetParam().asks ? 1 : 0);
    // Unchanged: the copy comes back; asked and dismissed: the page stays.
    EXPECT_EQ(harness.closes, GetParam().asks ? 0 : 1);
    if (!GetParam().asks) {
        ASSERT_TRUE(harness.closedWith.has_value());
        EXPECT_EQ(harness.closedWith->plan->name, "Row");
    }
}

INSTANTIATE_TEST_SUITE_P(, BaseEditorLeaving,
                         testing::Values(BaseLeaveCase{"unchanged", [](BaseExerciseRoutine &) {}, false},
                                         BaseLeaveCase{"withoutPresetId", [](BaseExerciseRoutine &e) { e.presetId.reset(); }, true},
                                         BaseLeaveCase{"withoutBehavior", [](BaseExerciseRoutine &e) { e.behavior.reset(); }, true}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST(BaseEditorDuplicating, ADiscardedDuplicateReturnsNothing)
{
    EditorsHarness harness;
    harness.unsavedAnswer = false;
    EditBaseExerciseMainPageViewModel page({editorsSettledExercise("Row"), {}}, {.isDuplicating = true}, harness.services(),
                                           harness.close());
    EXPECT_EQ(page.exercise().plan->name, "Row - Copy");
    EXPECT_NE(page.exercise().plan->id, "exercise-Row");
    page.leave();
    drainEvents();
    EXPECT_EQ(harness.questions, 1);
    EXPECT_EQ(harness.closes, 1);
    EXPECT_FALSE(harness.closedWith.has_value());
}

struct BaseUnsavedSaveCase {
    const char *tag;
    const char *name;
    bool saved;
};

class BaseEditorUnsavedSave : public testing::TestWithParam<BaseUnsavedSaveCase> {};

TEST_P(BaseEditorUnsavedSave, TheQuestionsSaveChecksTheNameAsTheCheckMarkDoes)
{
    EditorsHarness harness;
    harness.unsavedAnswer = true;
    EditBaseExerciseMainPageViewModel page({editorsSettledExercise("Row"), {}}, {}, harness.services(), harness.close());
    page.required()->setName(QString::fromUtf8(GetParam().name));
    page.leave();
    drainEvents();
    EXPECT_EQ(harness.closes, GetParam().saved ? 1 : 0);
    EXPECT_EQ(page.required()->nameError().isEmpty(), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(, BaseEditorUnsavedSave,
                         testing::Values(BaseUnsavedSaveCase{"named", "Rowing", true}, BaseUnsavedSaveCase{"blank", " ", true},
                                         BaseUnsavedSaveCase{"empty", "", false}),
                         [](const auto &info) { return std::string(info.param.tag); });

struct BaseKindCase {
    const char *tag;
    std::function<ValuePtr<ExerciseRoutine>()> make;
    std::function<bool(const ExerciseRoutine &)> keptKind;
};

class BaseEditorKinds : public testing::TestWithParam<BaseKindCase> {};

TEST_P(BaseEditorKinds, ASavedChallengeOrIntervalExerciseKeepsItsKind)
{
    EditorsHarness harness;
    EditBaseExerciseMainPageViewModel page({GetParam().make(), {}}, {}, harness.services(), harness.close());
    page.onSave();
    ASSERT_EQ(harness.closes, 1);
    ASSERT_TRUE(harness.closedWith && harness.closedWith->plan);
    EXPECT_TRUE(GetParam().keptKind(*harness.closedWith->plan));
}

template <typename Kind> ValuePtr<ExerciseRoutine> editorsKind(std::function<void(Kind &)> fill)
{
    Kind exercise;
    exercise.name = "Kind";
    fill(exercise);
    return Kind::fromJson(exercise.toJson());
}

INSTANTIATE_TEST_SUITE_P(
    , BaseEditorKinds,
    testing::Values(
        BaseKindCase{"timeChallenge", [] { return editorsKind<TimeChallengeExerciseRoutine>([](auto &e) { e.challengeTime = 90; }); },
                     [](const ExerciseRoutine &e) {
                         const auto *kind = dynamic_cast<const TimeChallengeExerciseRoutine *>(&e);
                         return kind && kind->challengeTime == 90;
                     }},
        BaseKindCase{"repChallenge", [] { return editorsKind<RepChallengeExerciseRoutine>([](auto &e) { e.challengeGoal = 50; }); },
                     [](const ExerciseRoutine &e) {
                         const auto *kind = dynamic_cast<const RepChallengeExerciseRoutine *>(&e);
                         return kind && kind->challengeGoal == 50;
                     }},
        BaseKindCase{"emom", [] { return editorsKind<EmomExerciseRoutine>([](auto &) {}); },
                     [](const ExerciseRoutine &e) { return dynamic_cast<const EmomExerciseRoutine *>(&e) != nullptr; }}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST(BaseEditorPresetSwitch, TwoSwitchesKeepTheIdAndFollowThePresetsPrescriptionAndProgressions)
{
    EditorsHarness harness;
    auto first = std::make_shared<ExercisePreset>();
    first->id = "preset-1";
    first->name = "Pull Up";
    ExerciseBehavior prescription;
    prescription.repRange = "8-12";
    first->behavior = prescription;
    Progression level;
    level.id = "level-1";
    level.name = "Negative Pull Up";
    first->progressions = std::vector<ValuePtr<Progression>>{level};
    auto second = std::make_shared<ExercisePreset>();
    second->id = "preset-2";
    second->name = "Chin Up";
    harness.cache.presets = {{first->id, first}, {second->id, second}};
    harness.picks = {first, second};

    EditBaseExerciseMainPageViewModel page({editorsSettledExercise("Row"), {}}, {}, harness.services(), harness.close());
    page.switchPreset();
    drainEvents();
    const auto *afterFirst = page.exercise().plan.as<BaseExerciseRoutine>();
    EXPECT_EQ(afterFirst->id, "exercise-Row");
    EXPECT_EQ(afterFirst->presetId, std::optional<std::string>("preset-1"));
    ASSERT_TRUE(afterFirst->behavior);
    EXPECT_EQ(afterFirst->behavior->repRange, std::optional<std::string>("8-12"));
    ASSERT_TRUE(afterFirst->progressions);
    EXPECT_EQ(afterFirst->progressions->size(), 1u);

    page.switchPreset();
    drainEvents();
    const auto *afterSecond = page.exercise().plan.as<BaseExerciseRoutine>();
    EXPECT_EQ(afterSecond->id, "exercise-Row");
    EXPECT_EQ(afterSecond->name, "Chin Up");
    // The second preset has no prescription: the first one's stays; it has no progressions: none remain.
    ASSERT_TRUE(afterSecond->behavior);
    EXPECT_EQ(afterSecond->behavior->repRange, std::optional<std::string>("8-12"));
    EXPECT_FALSE(afterSecond->progressions && !afterSecond->progressions->empty());
}

struct ProgressionCardCase {
    const char *tag;
    bool hasProgression;
    qreal windowWidth;
    bool coachingPlatform;
    bool shown;
};

class BaseEditorProgressionCard : public testing::TestWithParam<ProgressionCardCase> {};

TEST_P(BaseEditorProgressionCard, ShowsWhenTheExerciseHasLevelsOrACoachCanAddThem)
{
    EditorsHarness harness;
    ExerciseEditorServices services = harness.services();
    services.isCoachingPlatform = GetParam().coachingPlatform;
    BaseExerciseRoutine exercise = editorsSettledExercise("Row");
    if (GetParam().hasProgression) {
        Progression level;
        level.id = "level-1";
        level.name = "Ring Row";
        exercise.progressions = std::vector<ValuePtr<Progression>>{level};
    }
    EditBaseExerciseMainPageViewModel page({exercise, {}}, {}, services, harness.close());
    page.setWindowWidth(GetParam().windowWidth);
    EXPECT_EQ(page.showProgressions(), GetParam().shown);
    ASSERT_NE(page.progressions(), nullptr);
    EXPECT_EQ(page.progressions()->count(), GetParam().hasProgression ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, BaseEditorProgressionCard,
                         testing::Values(ProgressionCardCase{"narrowWithout", false, 1199, true, false},
                                         ProgressionCardCase{"narrowWith", true, 1199, true, true},
                                         ProgressionCardCase{"wideCoach", false, 1200, true, true},
                                         ProgressionCardCase{"wideWithoutCoaching", false, 1600, false, false},
                                         ProgressionCardCase{"wideWithoutCoachingWith", true, 1600, false, true}),
                         [](const auto &info) { return std::string(info.param.tag); });

ValuePtr<ExerciseRoutine> editorsPlanSuperset(size_t members, int64_t sets)
{
    SupersetExerciseRoutine superset;
    superset.name = "Pull and Push";
    superset.sets = sets;
    for (size_t i = 0; i < members; ++i)
        superset.exercises.push_back(editorsSettledExercise("member" + std::to_string(i)));
    return superset;
}

TEST(SupersetEditor, ANewSetCountReachesEveryPlanMemberAtOnce)
{
    EditorsHarness harness;
    EditSupersetExercisePageViewModel page({editorsPlanSuperset(2, 3), {}}, {}, harness.services(), harness.close());
    page.setSets("4");
    const auto &members = page.exercise().plan.as<SupersetExerciseRoutine>()->exercises;
    for (const auto &member : members)
        EXPECT_EQ(member->sets, std::optional<int64_t>(4));
    page.onSave();
    ASSERT_EQ(harness.closes, 1);
    EXPECT_EQ(harness.closedWith->plan.as<SupersetExerciseRoutine>()->sets, std::optional<int64_t>(4));
}

struct SupersetLogCase {
    const char *tag;
    const char *sets;
    size_t logged;
};

class SupersetEditorLoggedSets : public testing::TestWithParam<SupersetLogCase> {};

TEST_P(SupersetEditorLoggedSets, LoggedSetsFollowTheCountOnlyOnSave)
{
    EditorsHarness harness;
    SupersetExerciseWorkout superset;
    superset.name = "Pull and Push";
    superset.sets = 3;
    for (int m = 0; m < 2; ++m) {
        BaseExerciseWorkout member;
        member.name = "member" + std::to_string(m);
        for (int i = 0; i < 3; ++i)
            member.addSet();
        superset.exercises.push_back(member);
    }
    auto workout = std::make_shared<Workout>(Workout::skeleton());
    EditSupersetExercisePageViewModel page({{}, superset}, {.routine = workout}, harness.services(), harness.close());
    page.setSets(GetParam().sets);
    for (const auto &member : page.exercise().log.as<SupersetExerciseWorkout>()->exercises)
        EXPECT_EQ(member.as<BaseExerciseWorkout>()->sets.size(), 3u);
    page.onSave();
    ASSERT_EQ(harness.closes, 1);
    for (const auto &member : harness.closedWith->log.as<SupersetExerciseWorkout>()->exercises)
        EXPECT_EQ(member.as<BaseExerciseWorkout>()->sets.size(), GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(, SupersetEditorLoggedSets,
                         testing::Values(SupersetLogCase{"trimmed", "2", 2}, SupersetLogCase{"extended", "5", 5}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST(SupersetEditor, FewerThanTwoMembersKeepThePageOpenWithTheMessage)
{
    EditorsHarness harness;
    EditSupersetExercisePageViewModel page({editorsPlanSuperset(1, 3), {}}, {}, harness.services(), harness.close());
    page.onSave();
    EXPECT_TRUE(page.showInvalidExercises());
    EXPECT_EQ(page.invalidExercisesText(), "A Superset must have at least 2 exercises.");
    EXPECT_EQ(harness.closes, 0);
}

TEST(SupersetEditor, AnEmptySetCountIsRequired)
{
    EditorsHarness harness;
    EditSupersetExercisePageViewModel page({editorsPlanSuperset(2, 3), {}}, {}, harness.services(), harness.close());
    page.setSets("");
    page.onSave();
    EXPECT_EQ(page.setsError(), "Exercise sets is required");
    EXPECT_EQ(harness.closes, 0);
}

TEST(SupersetEditor, AChangedSupersetAsksBeforeLeaving)
{
    EditorsHarness harness;
    harness.confirmAnswer = true;
    EditSupersetExercisePageViewModel page({editorsPlanSuperset(2, 3), {}}, {}, harness.services(), harness.close());
    page.leave();
    EXPECT_EQ(harness.questions, 0);
    EXPECT_EQ(harness.closes, 1);

    EditorsHarness second;
    second.confirmAnswer = true;
    EditSupersetExercisePageViewModel changed({editorsPlanSuperset(2, 3), {}}, {}, second.services(), second.close());
    changed.setName("Renamed");
    changed.leave();
    drainEvents();
    EXPECT_EQ(second.lastTitle, "Return without saving?");
    EXPECT_EQ(second.closes, 1);
    EXPECT_FALSE(second.closedWith.has_value());
}

TEST(SupersetEditor, AWarmUpBlockHasItsTitleAndTheMenuMakesOneWithOneSet)
{
    EditorsHarness harness;
    SupersetExerciseRoutine warmup;
    warmup.isWarmup = true;
    EditSupersetExercisePageViewModel page({warmup, {}}, {}, harness.services(), harness.close());
    EXPECT_EQ(page.title(), "Edit Warm-Up Exercise");

    std::optional<DragListEditorRequest> opened;
    AddExerciseMenuServices menuServices;
    menuServices.openEditor = [&opened](const DragListEditorRequest &request) {
        opened = request;
        return QtFuture::makeReadyFuture(std::optional<DragListExercise>());
    };
    AddExercisePopupButtonViewModel menu({.routine = std::make_shared<Routine>(Routine::empty()), .options = {"warmup"}},
                                         menuServices, {});
    menu.select("warmup");
    ASSERT_TRUE(opened);
    const auto *block = opened->exercise.plan.as<SupersetExerciseRoutine>();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->isWarmup, std::optional<bool>(true));
    EXPECT_EQ(block->sets, std::optional<int64_t>(1));
    // A warm-up block is edited without its routine.
    EXPECT_EQ(opened->routine, nullptr);
}

struct AlternativesMenuCase {
    const char *tag;
    bool allowSupersets;
    QStringList keys;
};

class AlternativesEditorMenu : public testing::TestWithParam<AlternativesMenuCase> {};

TEST_P(AlternativesEditorMenu, OffersSupersetsOnlyInsideASuperset)
{
    EditorsHarness harness;
    AlternativesExerciseRoutine group;
    group.name = "Squat or Lunge";
    group.exercises = {editorsSettledExercise("Squat"), editorsSettledExercise("Lunge")};
    EditAlternativeExercisePageViewModel page({group, {}}, {.allowSupersets = GetParam().allowSupersets}, harness.services(),
                                              harness.close());
    EXPECT_EQ(page.addMenu()->shownKeys(), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(, AlternativesEditorMenu,
                         testing::Values(AlternativesMenuCase{"topLevel", false, {"base", "warmup"}},
                                         AlternativesMenuCase{"insideSuperset", true, {"base", "superset", "warmup"}}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST(AlternativesEditor, OneMemberKeepsThePageAndAnEmptyNameIsRequired)
{
    EditorsHarness harness;
    AlternativesExerciseRoutine group;
    group.name = "Squat or Lunge";
    group.exercises = {editorsSettledExercise("Squat")};
    EditAlternativeExercisePageViewModel page({group, {}}, {}, harness.services(), harness.close());
    page.onSave();
    EXPECT_TRUE(page.showInvalidExercises());
    page.setName("");
    page.onSave();
    EXPECT_EQ(page.nameError(), "Name is required");
    EXPECT_EQ(harness.closes, 0);
}

TEST(AddExerciseMenu, ShowsTheOfferedEntriesInItsOwnOrder)
{
    AddExerciseMenuServices services;
    services.selectTemplate = [] { return QtFuture::makeReadyFuture(std::optional<DragListExercise>()); };
    AddExercisePopupButtonViewModel menu({.options = {"warmup", "alternatives", "select_template", "superset", "base"}}, services,
                                         {});
    QStringList labels;
    for (const QVariant &entry : menu.entries())
        labels.append(entry.toMap().value("label").toString());
    EXPECT_EQ(labels, (QStringList{"Basic Exercise", "Superset", "Select Template", "Warmup Exercise"}));
}

TEST(AddExerciseMenu, ABasicExerciseInsideASupersetArrivesWithItsSetCount)
{
    std::vector<DragListExercise> added;
    std::optional<DragListEditorRequest> opened;
    AddExerciseMenuServices services;
    services.selectExercise = [] {
        return QtFuture::makeReadyFuture(std::optional<AddExerciseMenuServices::NewExerciseChoice>({nullptr, "Dip"}));
    };
    services.openEditor = [&opened](const DragListEditorRequest &request) {
        opened = request;
        DragListExercise saved = request.exercise;
        saved.plan->sets = 9;
        return QtFuture::makeReadyFuture(std::optional<DragListExercise>(saved));
    };
    AddExercisePopupButtonViewModel menu({.options = {"base"}, .isInSuperset = true, .setCount = 4}, services,
                                         [&added](const DragListExercise &exercise) { added.push_back(exercise); });
    menu.select("base");
    drainEvents();
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->isEditing);
    EXPECT_EQ(opened->setCount, std::optional<int64_t>(4));
    EXPECT_EQ(opened->exercise.plan->name, "Dip");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].plan->sets, std::optional<int64_t>(4));
}

TEST(AddExerciseMenu, APickedTemplateArrivesInTheWorkoutsForm)
{
    std::vector<DragListExercise> added;
    AddExerciseMenuServices services;
    services.selectTemplate = [] {
        return QtFuture::makeReadyFuture(std::optional<DragListExercise>(DragListExercise{editorsSettledExercise("Dip"), {}}));
    };
    AddExercisePopupButtonViewModel menu({.routine = std::make_shared<Workout>(Workout::skeleton()), .options = {"select_template"}},
                                         services, [&added](const DragListExercise &exercise) { added.push_back(exercise); });
    menu.select("select_template");
    drainEvents();
    ASSERT_EQ(added.size(), 1u);
    ASSERT_TRUE(added[0].log);
    EXPECT_NE(added[0].log.as<BaseExerciseWorkout>(), nullptr);
    EXPECT_EQ(added[0].log->name, "Dip");
}

} // namespace
