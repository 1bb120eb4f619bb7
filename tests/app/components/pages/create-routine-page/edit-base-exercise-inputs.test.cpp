// The shared inputs of the exercise and preset editors, each writing into the preset it was given.
#include "components/pages/anatomy-selection-page/muscle-group-selector.component.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/bodyweight-strength-ratios-input.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/common-mistake-edit-dialog.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-info-input.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-progression-input.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-required-input.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/edit-exercise-preset-config.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/equipment-selection-input.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/exercise-preset-common-mistakes-editing.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/exercise-preset-muscle-group-selector.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/preset-availability-settings.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/preset-inputs.h"
#include "components/shared/media/single-file-input.view-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "components/pages/create-routine-page/exercise-editor.services.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QPromise>

#include <map>

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

std::shared_ptr<ExercisePreset> presetFor(const Json &json)
{
    return std::make_shared<ExercisePreset>(ExercisePreset::fromJson(json));
}

class PresetInputs : public ::testing::Test {
protected:
    movara::test::EnglishRecordTexts texts;
    void SetUp() override
    {
        texts.fakes.user = "coach1";
        texts.fakes.organization = "org1";
    }
};

TEST_F(PresetInputs, StaticHidesPushingAndBringsItBackWithItsValue)
{
    auto preset = presetFor({{"id", "p1"}, {"name", "Plank"}, {"isPushing", true}});
    int ownerCalls = 0;
    EditExercisePresetConfigViewModel config(preset, true, [&] { ++ownerCalls; });
    EXPECT_TRUE(config.expanded());
    EXPECT_TRUE(config.showPushing());
    config.setIsStatic(true);
    EXPECT_FALSE(config.showPushing());
    EXPECT_EQ(preset->isPushing, true);
    config.setIsStatic(false);
    EXPECT_TRUE(config.showPushing());
    EXPECT_TRUE(config.isPushing());
    // The owner hears of the weighted, unilateral and band flags only.
    EXPECT_EQ(ownerCalls, 0);
    config.setIsWeighted(true);
    config.setIsBilateral(true);
    config.setEnableBandAssisted(true);
    config.setIsPushing(false);
    EXPECT_EQ(ownerCalls, 3);
}

TEST_F(PresetInputs, AbsentFlagsShowUncheckedAndStayAbsentUntilChanged)
{
    auto preset = presetFor({{"id", "p1"}, {"name", "Row"}});
    EditExercisePresetConfigViewModel config(preset, false);
    EXPECT_FALSE(config.expanded());
    EXPECT_FALSE(config.isWeighted());
    EXPECT_FALSE(preset->isWeighted.has_value());
    EXPECT_FALSE(preset->toJson().contains("enableBandAssisted"));
    config.setEnableBandAssisted(false);
    EXPECT_EQ(preset->enableBandAssisted, false);
    EXPECT_FALSE(preset->isWeighted.has_value());
}

TEST_F(PresetInputs, AvailabilityShowsPublicWhenAbsentAndKeepsAssignmentsWhenPublic)
{
    auto preset = presetFor({{"id", "p1"}, {"name", "Row"}, {"assignedUserIds", {"u1"}}});
    PresetAvailabilitySettingsViewModel availability(preset, {});
    EXPECT_EQ(availability.availability(), "public");
    EXPECT_FALSE(availability.isPrivate());
    EXPECT_EQ(availability.explanation(), "Everyone will be able to access this exercise in the exercise library");
    EXPECT_FALSE(preset->availability.has_value());
    availability.setAvailability("private");
    EXPECT_EQ(availability.explanation(),
              "Only assigned users will be able to find the exercise in the exercise library.");
    availability.setAssignedUsers({"u2", "u3", "u2"});
    EXPECT_EQ(preset->assignedUserIds, (std::vector<std::string>{"u2", "u3"}));
    availability.removeUser("u2");
    availability.setAvailability("public");
    EXPECT_EQ(preset->availability, "public");
    EXPECT_EQ(preset->assignedUserIds, (std::vector<std::string>{"u3"}));
}

struct RatioCase {
    const char *key;
    const char *text;
    std::optional<double> stored;
};

class StrengthRatioTyping : public PresetInputs, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(StrengthRatioTyping, StoresANumberAndRemovesTheKeyOtherwise)
{
    const RatioCase &c = GetParam();
    auto preset = presetFor({{"id", "p1"}, {"name", "Squat"}, {"bodyweightStrengthRatios", {{c.key, 9.0}}}});
    BodyweightStrengthRatiosInputViewModel ratios(preset);
    EXPECT_EQ(ratios.text(c.key), "9.0");
    ratios.edit(QString::fromLatin1(c.key), QString::fromLatin1(c.text));
    ASSERT_TRUE(preset->bodyweightStrengthRatios.has_value());
    const auto &map = *preset->bodyweightStrengthRatios;
    if (c.stored) {
        ASSERT_EQ(map.count(c.key), 1u);
        EXPECT_DOUBLE_EQ(map.at(c.key), *c.stored);
    } else {
        // Clearing the only value leaves an empty map, not an absent one.
        EXPECT_TRUE(map.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(, StrengthRatioTyping,
                         ::testing::Values(RatioCase{"intermediateMale", "1.5", 1.5}, RatioCase{"eliteFemale", "2.", 2.0},
                                           RatioCase{"beginnerMale", "", std::nullopt},
                                           RatioCase{"beginnerFemale", ".", std::nullopt},
                                           RatioCase{"advancedMale", "1.2.3", std::nullopt},
                                           RatioCase{"advancedFemale", "1a", std::nullopt}));

TEST_F(PresetInputs, StrengthRatiosOfAPresetWithoutThemShowEightEmptyFieldsInLevelOrder)
{
    auto preset = presetFor({{"id", "p1"}, {"name", "Squat"}});
    BodyweightStrengthRatiosInputViewModel ratios(preset);
    const QVariantList rows = ratios.rows();
    ASSERT_EQ(rows.size(), 4);
    QStringList labels;
    for (const QVariant &row : rows) {
        labels.append(row.toMap()["label"].toString());
        EXPECT_EQ(row.toMap()["maleText"].toString(), "");
        EXPECT_EQ(row.toMap()["femaleText"].toString(), "");
    }
    EXPECT_EQ(labels, (QStringList{"Beginner", "Intermediate", "Advanced", "Elite"}));
    EXPECT_EQ(rows[1].toMap()["maleKey"].toString(), "intermediateMale");
    EXPECT_FALSE(preset->bodyweightStrengthRatios.has_value());
    EXPECT_EQ(presetinputs::strengthRatioText(1.0), "1.0");
    EXPECT_EQ(presetinputs::strengthRatioText(0.1), "0.1");
}

TEST_F(PresetInputs, CommonMistakesAreAddedEditedAndDeleted)
{
    auto preset = presetFor({{"id", "p1"}, {"name", "Push Up"}});
    ExercisePresetCommonMistakesEditingViewModel mistakes(preset);
    EXPECT_TRUE(mistakes.isEmpty());

    mistakes.addCommonMistake();
    ASSERT_NE(mistakes.dialog(), nullptr);
    EXPECT_EQ(mistakes.dialog()->dialogTitle(), "Add Common Mistake");
    mistakes.dialog()->save(); // no title: nothing happens
    ASSERT_NE(mistakes.dialog(), nullptr);
    mistakes.dialog()->setTitle("  ");
    mistakes.dialog()->save();
    drainEvents();
    EXPECT_EQ(mistakes.dialog(), nullptr);
    ASSERT_TRUE(preset->commonMistakes.has_value());
    ASSERT_EQ(preset->commonMistakes->size(), 1u);
    const CommonMistake &added = preset->commonMistakes->front();
    EXPECT_EQ(added.title, "  ");
    EXPECT_EQ(added.description, "");
    EXPECT_EQ(added.solution, "");
    EXPECT_EQ(added.createdBy, "coach1");
    EXPECT_EQ(added.organizationId, "org1");
    EXPECT_FALSE(added.id.empty());

    mistakes.editCommonMistake(0);
    EXPECT_EQ(mistakes.dialog()->dialogTitle(), "Edit Common Mistake");
    mistakes.dialog()->setTitle("Flared elbows");
    mistakes.dialog()->cancel();
    drainEvents();
    EXPECT_EQ(preset->commonMistakes->front().title, "  ");

    const CommonMistake *object = &preset->commonMistakes->front();
    mistakes.editCommonMistake(0);
    mistakes.dialog()->setTitle("Flared elbows");
    mistakes.dialog()->setSolution("Tuck them");
    mistakes.dialog()->save();
    drainEvents();
    EXPECT_EQ(&preset->commonMistakes->front(), object);
    EXPECT_EQ(object->title, "Flared elbows");
    EXPECT_EQ(mistakes.data(mistakes.index(0), ExercisePresetCommonMistakesEditingViewModel::SolutionRole), "Tuck them");

    mistakes.deleteCommonMistake(0);
    EXPECT_TRUE(mistakes.isEmpty());
    EXPECT_TRUE(preset->commonMistakes.has_value());
}

TEST_F(PresetInputs, TheMistakeDialogWithATargetReturnsTheSaveOptionAsLeft)
{
    std::optional<CommonMistakeEditResult> result;
    CommonMistakeEditDialogViewModel dialog(nullptr, QStringLiteral("Push Up"),
                                            [&](std::optional<CommonMistakeEditResult> r) { result = std::move(r); });
    EXPECT_TRUE(dialog.showSaveOption());
    EXPECT_TRUE(dialog.saveToPreset());
    EXPECT_EQ(dialog.saveOptionLabel(), "Save mistake to Push Up");
    dialog.setTitle("Sagging hips");
    dialog.setSaveToPreset(false);
    dialog.save();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->saveToPreset);
    EXPECT_EQ(result->mistake.title, "Sagging hips");
}

struct EquipmentCase {
    const char *name;
    std::vector<std::string> stored;
    std::vector<std::string> taps;
    std::vector<std::string> after;
};

class EquipmentTicks : public PresetInputs, public ::testing::WithParamInterface<EquipmentCase> {};

TEST_P(EquipmentTicks, WriteTheWorkingListToThePreset)
{
    const EquipmentCase &c = GetParam();
    Json json{{"id", "p1"}, {"name", "Curl"}};
    if (!c.stored.empty())
        json["equipment"] = c.stored;
    auto preset = presetFor(json);
    EquipmentSelectionInputViewModel input(preset, false);
    for (const std::string &tap : c.taps)
        input.toggle(QString::fromStdString(tap));
    EXPECT_EQ(input.working(), c.after);
    EXPECT_EQ(preset->equipment.value_or(std::vector<std::string>{}), c.after);
    if (!c.taps.empty()) {
        EXPECT_TRUE(preset->equipment.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(, EquipmentTicks, ::testing::Values(
    EquipmentCase{"TickAndUntick", {"Dumbbells"}, {"Bands", "Bands"}, {"Dumbbells"}},
    EquipmentCase{"RetickMovesToTheEnd", {"Dumbbells", "Barbells", "Bands"}, {"Barbells", "Barbells"},
                  {"Dumbbells", "Bands", "Barbells"}},
    EquipmentCase{"DuplicatesCollapseOnTheFirstTap", {"Bands", "Dumbbells", "Bands"}, {"Landmine"},
                  {"Bands", "Dumbbells", "Landmine"}},
    EquipmentCase{"ATapOnTheDuplicateRemovesEveryOccurrence", {"Bands", "Dumbbells", "Bands"}, {"Bands"}, {"Dumbbells"}},
    EquipmentCase{"FirstTapOnAnAbsentList", {}, {"Dip Bar"}, {"Dip Bar"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PresetInputs, EquipmentChipsShowDisplayNamesAndKeepNamesOutsideTheTable)
{
    auto preset = presetFor({{"id", "p1"}, {"name", "Curl"}, {"equipment", {"Leg Curl", "Adjustable Bench"}}});
    EquipmentSelectionInputViewModel input(preset, true);
    const QVariantList chips = input.chips();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[0].toMap()["label"].toString(), "Seated Leg Curl Machine");
    EXPECT_EQ(chips[1].toMap()["label"].toString(), "Adjustable Bench");
    EXPECT_EQ(input.selectedCountText(), "2 equipment selected");
    const QVariantList categories = input.categories();
    ASSERT_EQ(categories.size(), 5);
    EXPECT_EQ(categories[0].toMap()["title"].toString(), "Weights");
    EXPECT_EQ(categories[2].toMap()["tiles"].toList()[2].toMap()["selected"].toBool(), true);
    input.openDialog();
    EXPECT_TRUE(input.dialogOpen());
    input.toggle("Leg Curl");
    input.closeDialog();
    // The close button undoes no tap.
    EXPECT_EQ(preset->equipment, (std::vector<std::string>{"Adjustable Bench"}));
    EXPECT_EQ(input.selectedCountText(), "1 equipment selected");
    EXPECT_EQ(presetinputs::storedDisplayName(u"constants.muscleGroups", "Quadriceps"), "Quadriceps");
}

TEST_F(PresetInputs, TheMuscleGroupSheetEditsThePresetsOwnLists)
{
    auto preset = presetFor({{"id", "p1"}, {"name", "Squat"}});
    ExercisePresetMuscleGroupSelectorViewModel selector(preset);
    selector.edit();
    ASSERT_NE(selector.selector(), nullptr);
    selector.sheetClosed();
    // Nothing chosen, yet four empty lists on the preset.
    EXPECT_EQ(preset->muscleGroups, std::vector<std::string>{});
    EXPECT_EQ(preset->secondaryMuscleGroups, std::vector<std::string>{});
    EXPECT_EQ(preset->primaryStretchedMuscleGroups, std::vector<std::string>{});
    EXPECT_EQ(preset->secondaryStretchedMuscleGroups, std::vector<std::string>{});

    selector.edit();
    auto *primary = qobject_cast<MuscleGroupSelectorTab *>(selector.selector()->tabs().front());
    ASSERT_NE(primary, nullptr);
    const QString name = muscleGroupSelectorChipNames().front();
    primary->toggleChip(name);
    drainEvents();
    EXPECT_EQ(preset->muscleGroups.value_or(std::vector<std::string>{}).size(), 1u);
}

TEST_F(PresetInputs, TheInformationCardLeavesMuscleGroupsOutForAProgressionAndFollowsTheWeightedFlag)
{
    auto preset = presetFor({{"id", "p1"}, {"name", "Squat"}, {"formCues", "Brace"}, {"isWeighted", false}});
    EditBaseExerciseInfoInputViewModel progression(preset, true, false);
    EXPECT_EQ(progression.muscleGroups(), nullptr);
    EXPECT_EQ(progression.strengthRatios(), nullptr);
    EXPECT_EQ(progression.formCues(), "Brace");
    progression.setFormCues("");
    EXPECT_EQ(preset->formCues, "");

    EditBaseExerciseInfoInputViewModel info(preset, false, false);
    EXPECT_NE(info.muscleGroups(), nullptr);
    preset->isWeighted = true;
    info.refresh();
    EXPECT_NE(info.strengthRatios(), nullptr);
    EXPECT_FALSE(info.showRepTracking());
    EXPECT_FALSE(info.canOpenRepTrackingConfig());
}

TEST_F(PresetInputs, OnlyDeveloperUsersOpenTheRepTrackingConfiguration)
{
    auto preset = presetFor({{"id", "p1"}, {"name", "Squat"}, {"repTrackingConfig", Json::object()}});
    EditBaseExerciseInfoInputViewModel member(preset, false, false);
    EXPECT_TRUE(member.showRepTracking());
    EXPECT_FALSE(member.canOpenRepTrackingConfig());
    EditBaseExerciseInfoInputViewModel developer(preset, false, true);
    EXPECT_TRUE(developer.canOpenRepTrackingConfig());
    EXPECT_EQ(developer.repTrackingConfigText(), QString::fromStdString(preset->repTrackingConfig->toJson().dump(2)));
}

class ProgressionList : public PresetInputs {
protected:
    std::shared_ptr<QPromise<std::optional<ExercisePreset>>> editing;
    std::vector<ExercisePreset> opened;

    EditBaseExerciseProgressionInputViewModel::EditProgression editor()
    {
        return [this](const ExercisePreset &progression) {
            opened.push_back(progression);
            editing = std::make_shared<QPromise<std::optional<ExercisePreset>>>();
            editing->start();
            return editing->future();
        };
    }
    void answer(std::optional<ExercisePreset> result)
    {
        editing->addResult(std::move(result));
        editing->finish();
        drainEvents();
    }
    static Json threeLevels()
    {
        return {{"id", "p1"}, {"name", "Pull Up"}, {"progressions", Json::array({
                    {{"id", "l1"}, {"name", "One"}}, {{"id", "l2"}, {"name", "Two"}}, {{"id", "l3"}, {"name", "Three"}}})}};
    }
    static std::vector<std::string> ids(const ExercisePreset &preset)
    {
        std::vector<std::string> out;
        for (const auto &level : preset.progressions.value_or(std::vector<ValuePtr<Progression>>{}))
            out.push_back(level->id);
        return out;
    }
};

TEST_F(ProgressionList, DraggingTheFirstBelowTheLastGivesTwoThreeOne)
{
    auto preset = presetFor(threeLevels());
    EditBaseExerciseProgressionInputViewModel list(preset, editor());
    list.moveProgression(0, 3);
    EXPECT_EQ(ids(*preset), (std::vector<std::string>{"l2", "l3", "l1"}));
    list.moveProgression(2, 0);
    EXPECT_EQ(ids(*preset), (std::vector<std::string>{"l1", "l2", "l3"}));
    list.dragFinished(0, 130, 60); // two rows down
    EXPECT_EQ(ids(*preset), (std::vector<std::string>{"l2", "l3", "l1"}));
    QStringList positions;
    for (int row = 0; row < list.rowCount(); ++row)
        positions.append(list.data(list.index(row), EditBaseExerciseProgressionInputViewModel::PositionRole).toString());
    EXPECT_EQ(positions, (QStringList{"1.", "2.", "3."}));
}

TEST_F(ProgressionList, AddingEditingAndDeletingLevels)
{
    auto preset = presetFor({{"id", "p1"}, {"name", "Pull Up"}});
    EditBaseExerciseProgressionInputViewModel list(preset, editor());
    EXPECT_TRUE(list.isEmpty());
    list.addProgression();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].createdBy, "coach1");
    answer(std::nullopt);
    EXPECT_FALSE(preset->progressions.has_value());

    list.addProgression();
    ExercisePreset edited = opened[1];
    edited.name = "Negatives";
    answer(edited);
    ASSERT_TRUE(preset->progressions.has_value());
    ASSERT_EQ(preset->progressions->size(), 1u);
    EXPECT_EQ((*preset->progressions)[0]->name, "Negatives");
    EXPECT_NE((*preset->progressions)[0].as<Progression>(), nullptr);

    list.editProgression(0);
    edited = opened[2];
    edited.name = "Slow Negatives";
    answer(edited);
    EXPECT_EQ(list.data(list.index(0), EditBaseExerciseProgressionInputViewModel::NameRole), "Slow Negatives");

    list.deleteProgression(0);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(preset->progressions.has_value());

    texts.fakes.user.reset();
    list.addProgression();
    EXPECT_EQ(opened.size(), 3u);
}


// The editors leave without asking only while the edited copy is the same by its kind's sameness rule.
TEST(EditedExercise, IsTheSameByItsKindsRuleAndDiffersAcrossKinds)
{
    const auto plan = [](const char *json) { return DragListExercise{exerciseFromJson(Json::parse(json)), {}}; };
    const DragListExercise dips = plan(R"({"type": "BASE_EXERCISE", "id": "e1", "name": "Dips", "exerciseStatusId": "st1", "sets": 2})");
    EXPECT_TRUE(exerciseeditors::isSameEditedExercise(
        dips, plan(R"({"type": "BASE_EXERCISE", "id": "e2", "name": "Dips", "exerciseStatusId": "st2", "sets": 2})")));
    EXPECT_FALSE(exerciseeditors::isSameEditedExercise(
        dips, plan(R"({"type": "BASE_EXERCISE", "id": "e1", "name": "Dips", "exerciseStatusId": "st1", "sets": 3})")));

    const DragListExercise pair = plan(R"({"type": "SUPERSET_EXERCISE", "id": "s1", "name": "Pair", "exercises": [
        {"type": "BASE_EXERCISE", "id": "m1", "name": "Dips", "sets": 2}]})");
    EXPECT_TRUE(exerciseeditors::isSameEditedExercise(pair, plan(R"({"type": "SUPERSET_EXERCISE", "id": "s2", "name": "Pair",
        "exercises": [{"type": "BASE_EXERCISE", "id": "m1", "name": "Dips", "sets": 2}]})")))
        << "the group's own id does not count";
    EXPECT_FALSE(exerciseeditors::isSameEditedExercise(pair, plan(R"({"type": "SUPERSET_EXERCISE", "id": "s1", "name": "Pair",
        "exercises": [{"type": "BASE_EXERCISE", "id": "m2", "name": "Dips", "sets": 2}]})")))
        << "its members' ids do";
    EXPECT_FALSE(exerciseeditors::isSameEditedExercise(pair, dips));
    const DragListExercise logged{{}, exerciseFromJsonWorkout(Json::parse(
                                          R"({"type": "BASE_EXERCISE", "id": "e1", "name": "Dips", "sets": [{"reps": 5}]})"))};
    EXPECT_FALSE(exerciseeditors::isSameEditedExercise(dips, logged));
    EXPECT_TRUE(exerciseeditors::isSameEditedExercise(logged, exerciseeditors::copyOf(logged)));
}

} // namespace

namespace {

class RequiredInputs : public PresetInputs {
protected:
    std::map<std::string, std::shared_ptr<ExercisePreset>> cache;
    std::function<void()> presetsChanged;
    int switches = 0;

    EditBaseExerciseRequiredInputViewModel::Services services()
    {
        EditBaseExerciseRequiredInputViewModel::Services s;
        s.getPreset = [this](const std::string &id) {
            const auto found = cache.find(id);
            return QtFuture::makeReadyFuture(found == cache.end() ? std::shared_ptr<ExercisePreset>() : found->second);
        };
        s.followPresets = [this](QObject *, std::function<void()> changed) { presetsChanged = std::move(changed); };
        s.switchPreset = [this] { ++switches; };
        return s;
    }
};

TEST_F(RequiredInputs, APresetIdWithoutACataloguePresetOffersToSelectOne)
{
    auto exercise = std::make_shared<BaseExerciseRoutine>();
    exercise->presetId = "generated";
    EditBaseExerciseRequiredInputViewModel input(exercise, true, services());
    drainEvents();
    EXPECT_TRUE(input.showPresetRow());
    EXPECT_FALSE(input.hasPreset());
    EXPECT_EQ(input.presetText(), "No exercise selected");
    EXPECT_EQ(input.switchText(), "Select Exercise");
    EXPECT_EQ(input.switchIcon(), "add_circle_outline");
    EXPECT_TRUE(input.showInternalTemplateTitle());

    // The row follows the preset cache.
    cache["generated"] = std::make_shared<ExercisePreset>(ExercisePreset::fromJson({{"id", "generated"}, {"name", "Ring Row"}}));
    presetsChanged();
    drainEvents();
    EXPECT_EQ(input.presetText(), "Ring Row");
    EXPECT_EQ(input.switchText(), "Change Exercise");
    input.switchPreset();
    EXPECT_EQ(switches, 1);
}

TEST_F(RequiredInputs, BlanksAreANameAndTheLocalisedNameComesBackOnARebuild)
{
    texts.fakes.language = "de";
    auto exercise = std::make_shared<BaseExerciseRoutine>();
    exercise->name = "Push Up";
    exercise->nameLocalized = LocalizationMap::fromJson({{"de", "Liegestütz"}});
    EditBaseExerciseRequiredInputViewModel input(exercise, false, services());
    EXPECT_FALSE(input.showInternalTemplateTitle());
    EXPECT_EQ(input.name(), "Liegestütz");
    input.setName("");
    EXPECT_FALSE(input.validate());
    EXPECT_EQ(input.nameError(), "Name is required");
    input.setName("  ");
    EXPECT_TRUE(input.validate());
    EXPECT_EQ(exercise->name, "  ");
    input.rebuild();
    EXPECT_EQ(input.name(), "Liegestütz");
}

TEST_F(RequiredInputs, RemovingTheMediaRemovesTheLegacyPreviewForGood)
{
    auto exercise = std::make_shared<BaseExerciseRoutine>();
    exercise->previewUrl = "https://cdn/old.jpg";
    exercise->previewType = "image";
    exercise->thumbnailUrl = "https://cdn/old-thumb.jpg";
    exercise->migrateToNewAttachment();
    EditBaseExerciseRequiredInputViewModel input(exercise, false, services());
    ASSERT_TRUE(input.media()->hasAttachment());
    input.media()->remove();
    drainEvents();
    EXPECT_FALSE(exercise->attachment.has_value());
    EXPECT_FALSE(exercise->previewUrl.has_value());
    EXPECT_FALSE(exercise->thumbnailUrl.has_value());
    EXPECT_FALSE(exercise->previewType.has_value());
}

} // namespace
