#include "components/pages/edit-prescription-page/edit-prescription-page.view-model.h"
#include "components/pages/edit-prescription-page/prescription-form.view-model.h"
#include "components/pages/edit-prescription-page/set-specific-rows.list-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include "support/english-record-texts.h"

#include <QVariantMap>

#include <gtest/gtest.h>

using namespace movara;

namespace {

std::vector<std::string> prescriptionRowRanges(const ExerciseBehavior &b)
{
    std::vector<std::string> ranges;
    if (b.setSpecifics)
        for (const ExerciseBehavior &set : *b.setSpecifics)
            ranges.push_back(set.repRange.value_or("-") + "@" + (set.rest ? std::to_string(*set.rest) : "none"));
    return ranges;
}

QStringList prescriptionChipLabels(const PrescriptionFormViewModel &form)
{
    QStringList labels;
    for (const QVariant &chip : form.previewChips())
        labels.push_back(chip.toMap().value("label").toString());
    return labels;
}

/// A stand-alone prescription on the form, as the prescription page places it.
class StandalonePrescriptionForm : public ::testing::Test {
protected:
    movara::test::EnglishRecordTexts texts;
    ExerciseBehavior record;
    std::unique_ptr<PrescriptionFormViewModel> form() { return std::make_unique<PrescriptionFormViewModel>(PrescriptionFormSetup{.behavior = &record}); }
};

struct RangeTextCase {
    const char *text;
    const char *error;
    std::optional<int64_t> min, max;
};

class PrescriptionRangeText : public StandalonePrescriptionForm, public ::testing::WithParamInterface<RangeTextCase> {};

TEST_P(PrescriptionRangeText, IsStoredAsTypedWithItsBoundsAndItsMessage)
{
    record.minRepRange = 1;
    record.maxRepRange = 2;
    record.minIntensity = 1;
    record.maxIntensity = 2;
    auto f = form();
    f->editRepRange(GetParam().text);
    f->editIntensity(GetParam().text);
    EXPECT_EQ(record.repRange, std::optional<std::string>(GetParam().text));
    EXPECT_EQ(f->repRangeError().toStdString(), GetParam().error);
    EXPECT_EQ(f->intensityError().toStdString(), GetParam().error);
    EXPECT_EQ(record.minRepRange, GetParam().min);
    EXPECT_EQ(record.maxRepRange, GetParam().max);
    EXPECT_EQ(record.minIntensity, GetParam().min);
    EXPECT_EQ(f->validate(), std::string(GetParam().error).empty());
}

INSTANTIATE_TEST_SUITE_P(
    , PrescriptionRangeText,
    testing::Values(RangeTextCase{"8-12", "", 8, 12}, RangeTextCase{"12", "", 12, 12},
                    RangeTextCase{"12-8", "First number must be smaller than second number", 12, 8},
                    RangeTextCase{"8-8", "First number must be smaller than second number", 8, 8},
                    RangeTextCase{"8-", "Must match pattern of number - number (E.g. 8-12)", 8, std::nullopt},
                    // More than one "-" cannot be read: the earlier bounds stay.
                    RangeTextCase{"8-10-12", "Must match pattern of number - number (E.g. 8-12)", 1, 2},
                    RangeTextCase{"", "", std::nullopt, std::nullopt}));

TEST_F(StandalonePrescriptionForm, SetSpecificValuesStartFromTheSingleValuesAndFollowTheSetCount)
{
    record.repRange = "8-12";
    auto f = form();
    EXPECT_EQ(f->setsText(), "") << "a new prescription has no set count";
    f->toggleSetSpecific();
    EXPECT_EQ(record.setCount, 3);
    EXPECT_EQ(f->setsText(), "3");
    EXPECT_TRUE(f->isSetSpecificEnabled());
    EXPECT_EQ(prescriptionRowRanges(record), (std::vector<std::string>{"8-12@120", "8-12@120", "8-12@120"}));
    EXPECT_EQ(f->rows()->rowCount(), 3);

    f->rows()->editRepRange(2, "6-8");
    f->rows()->editRest(2, QVariant(qint64(-1)));
    f->editSets("5");
    EXPECT_EQ(prescriptionRowRanges(record),
              (std::vector<std::string>{"8-12@120", "8-12@120", "6-8@-1", "6-8@-1", "6-8@-1"}))
        << "new rows copy the last one";
    f->editSets("2");
    EXPECT_EQ(f->rows()->rowCount(), 2);
    f->addSetRow();
    EXPECT_EQ(record.setCount, 3);
    EXPECT_EQ(f->setsText(), "3");
    EXPECT_EQ(f->rows()->data(f->rows()->index(2), SetSpecificRowsModel::SetNumberRole), "3.");
    EXPECT_EQ(f->rows()->data(f->rows()->index(2), SetSpecificRowsModel::IsLastRole), true);
    EXPECT_EQ(f->rows()->data(f->rows()->index(1), SetSpecificRowsModel::IsLastRole), false);

    // A row's range check blocks the page's save; switching off drops the per-set values.
    f->rows()->editRepRange(0, "6-4");
    EXPECT_EQ(record.setSpecifics->at(0).minRepRange, 6);
    EXPECT_EQ(f->rows()->data(f->rows()->index(0), SetSpecificRowsModel::RepRangeErrorRole),
              "First number must be smaller than second number");
    EXPECT_FALSE(f->validate());
    f->toggleSetSpecific();
    EXPECT_FALSE(record.setSpecifics);
    EXPECT_TRUE(f->validate());

    record.setCount = 0;
    f->toggleSetSpecific();
    EXPECT_FALSE(f->isSetSpecificEnabled()) << "no sets, no rows";
}

TEST_F(StandalonePrescriptionForm, TableMetricsApplyToEverySetAndTheLastRowStays)
{
    record.repRangeMetric = "Distance";
    auto f = form();
    EXPECT_EQ(f->repRangeMetricIndex(), -1) << "a metric outside the choices shows none and stays stored";
    EXPECT_EQ(f->tableRepRangeMetricLabel(), "Select metric");
    f->toggleSetSpecific();
    f->chooseTableRepRangeMetric(2);
    f->chooseTableIntensityMetric(1);
    EXPECT_EQ(record.repRangeMetric, std::optional<std::string>("Reps"));
    for (const ExerciseBehavior &set : *record.setSpecifics) {
        EXPECT_EQ(set.repRangeMetric, std::optional<std::string>("Reps"));
        EXPECT_EQ(set.intensityMetric, std::optional<std::string>("RPE"));
    }
    f->removeSetRow();
    f->removeSetRow();
    f->removeSetRow();
    EXPECT_EQ(record.setSpecifics->size(), 1u);
    EXPECT_EQ(record.setCount, 1);
}

TEST_F(StandalonePrescriptionForm, OptionsWriteTheirFieldsAndThePreviewFollows)
{
    auto f = form();
    EXPECT_EQ(prescriptionChipLabels(*f), QStringList{"Reps"});
    f->toggleEmom();
    EXPECT_EQ(record.emomDuration, 60);
    EXPECT_TRUE(f->showEmomDurationInput());
    EXPECT_FALSE(f->showRestInput());
    f->editIntensity("1-2");
    f->chooseIntensityMetric(1);
    EXPECT_EQ(prescriptionChipLabels(*f), (QStringList{"Reps", "RPE", "EMOM 60s"}));
    f->editEmomDuration(QVariant());
    EXPECT_EQ(record.emomDuration, 60) << "an empty round is a minute";
    f->editEmomDuration(QVariant(qint64(90)));
    f->toggleEmom();
    EXPECT_EQ(record.emomDuration, 90) << "switching off keeps the round";
    EXPECT_FALSE(f->bilateralHintVisible());

    f->addRepGoal();
    f->editRepGoal("12");
    f->removeRepGoal();
    EXPECT_EQ(record.useRepGoal, false);
    EXPECT_EQ(record.goal, 12);
    f->addTimeGoal();
    EXPECT_EQ(prescriptionChipLabels(*f).front(), "Sec.") << "a time goal counts seconds";

    EXPECT_TRUE(f->progressiveOverloadOn());
    f->toggleProgressiveOverload();
    EXPECT_EQ(record.enableProgressiveOverload, false);
    f->toggleProgressiveOverload();
    EXPECT_EQ(record.enableProgressiveOverload, true);

    f->editCoachInstruction("Slow down");
    f->editCoachInstruction("");
    EXPECT_FALSE(record.toJson().contains("coachInstruction")) << "a cleared instruction is left out";
}

/// The form of an exercise in a routine or in a performed workout, as the exercise editor places it.
class ExercisePrescriptionForm : public ::testing::Test {
protected:
    movara::test::EnglishRecordTexts texts;
    std::vector<QString> successes;

    std::unique_ptr<PrescriptionFormViewModel> formOf(PrescriptionExercise exercise, ExerciseBehavior &behavior,
                                                      PrescriptionFormSetup extra = {})
    {
        extra.behavior = &behavior;
        extra.exercise = exercise;
        extra.showSuccess = [this](const QString &message) { successes.push_back(message); };
        return std::make_unique<PrescriptionFormViewModel>(std::move(extra));
    }
};

TEST_F(ExercisePrescriptionForm, ARoutineExerciseKeepsItsSetsAndRestAndItsRowsFollowThem)
{
    BaseExerciseRoutine exercise;
    exercise.sets = 4;
    exercise.behavior = ExerciseBehavior();
    exercise.behavior->rest = 30;
    exercise.behavior->setCount = 2;
    auto f = formOf({.routine = &exercise}, *exercise.behavior);
    EXPECT_EQ(f->setsText(), "4");
    EXPECT_FALSE(f->restValue().isValid()) << "the rest shown is the exercise's, which has no timings";
    f->editRest(QVariant(qint64(75)));
    EXPECT_EQ(exercise.exerciseTimings->rest, 75);
    EXPECT_EQ(exercise.behavior->rest, 30);

    f->toggleSetSpecific();
    EXPECT_EQ(exercise.behavior->setSpecifics->size(), 4u) << "rows and sets agree";
    EXPECT_EQ(exercise.behavior->setSpecifics->front().rest, 75);
    f->editSets("5");
    EXPECT_EQ(exercise.sets, 5);
    EXPECT_EQ(exercise.behavior->setSpecifics->size(), 5u);
    f->removeSetRow();
    EXPECT_EQ(exercise.sets, 4);
    EXPECT_EQ(exercise.behavior->setCount, 2) << "the record's own count is not the exercise's";
}

TEST_F(ExercisePrescriptionForm, ASupersetGivesTheCountAndTheFieldIsClosed)
{
    BaseExerciseRoutine exercise;
    exercise.sets = 2;
    exercise.behavior = ExerciseBehavior();
    auto f = formOf({.routine = &exercise}, *exercise.behavior, {.isInSuperset = true, .groupSetCount = 5});
    EXPECT_EQ(f->setsText(), "5");
    EXPECT_FALSE(f->setsEnabled());
    EXPECT_TRUE(f->supersetHintVisible());
    f->toggleSetSpecific();
    EXPECT_EQ(exercise.behavior->setSpecifics->size(), 5u);
}

TEST_F(ExercisePrescriptionForm, APerformedExerciseChangesItsLoggedSetsOnlyOnCommitAndAsksBeforeDroppingValues)
{
    BaseExerciseWorkout exercise;
    for (int i = 0; i < 3; ++i)
        exercise.addSet();
    exercise.sets[0].reps = 8;
    exercise.behavior = ExerciseBehavior();
    auto f = formOf({.workout = &exercise}, *exercise.behavior);
    EXPECT_EQ(f->setsText(), "3");
    f->editSets("1");
    EXPECT_EQ(exercise.sets.size(), 3u) << "typing \"12\" passes through \"1\"";
    f->editSets("12");
    f->commitSets();
    EXPECT_EQ(exercise.setCount(), 12);

    f->editSets("2");
    f->commitSets();
    EXPECT_EQ(exercise.setCount(), 2) << "the dropped sets were empty";
    exercise.sets[1].weight = 40;
    f->editSets("1");
    f->commitSets();
    EXPECT_FALSE(f->setsQuestion().isEmpty()) << "the second set holds a weight";
    EXPECT_EQ(exercise.setCount(), 2);
    f->answerSetsQuestion(false);
    EXPECT_EQ(exercise.setCount(), 2);
    EXPECT_EQ(f->setsText(), "2");
    f->editSets("1");
    f->commitSets();
    f->answerSetsQuestion(true);
    EXPECT_EQ(exercise.setCount(), 1);
}

TEST_F(ExercisePrescriptionForm, ApplyingASavedPrescriptionReloadsTheFieldsAndSaysSo)
{
    BaseExerciseRoutine exercise;
    exercise.behavior = ExerciseBehavior();
    auto f = formOf({.routine = &exercise}, *exercise.behavior);
    ExerciseBehavior saved;
    saved.name = "Push Day";
    saved.repRange = "6-8";
    saved.setCount = 5;
    saved.rest = 180;
    f->applyPrescription(saved);
    EXPECT_EQ(f->repRangeText(), "6-8");
    EXPECT_EQ(f->setsText(), "5");
    EXPECT_EQ(f->restValue().toLongLong(), 180);
    saved.name.reset();
    f->applyPrescription(saved);
    EXPECT_EQ(successes, (std::vector<QString>{"Prescription \"Push Day\" applied successfully",
                                               "Prescription \"Unnamed\" applied successfully"}));

    ExerciseBehavior standalone;
    auto alone = formOf({}, standalone);
    alone->applyPrescription(saved);
    EXPECT_EQ(successes.size(), 2u) << "without an exercise nothing happens";
    EXPECT_FALSE(standalone.repRange);
}

TEST_F(ExercisePrescriptionForm, ThePreviewShowsWhatTheExerciseAsksFor)
{
    struct Case {
        const char *metric;
        bool isStatic, weighted, band, bilateral;
        QStringList chips;
    };
    for (const Case &c : {Case{"Reps", true, false, false, false, {"Sec."}}, Case{"RM", true, false, false, false, {"Reps"}},
                          Case{"Distance", false, false, false, false, {"m"}},
                          Case{"Reps", false, true, true, true, {"Reps", "kg", "Band"}}}) {
        BaseExerciseRoutine exercise;
        exercise.isStatic = c.isStatic;
        exercise.isWeighted = c.weighted;
        exercise.enableBandAssisted = c.band;
        exercise.isBilateral = c.bilateral;
        exercise.behavior = ExerciseBehavior();
        exercise.behavior->repRangeMetric = c.metric;
        auto f = formOf({.routine = &exercise}, *exercise.behavior,
                        {.weightUnit = [] { return std::string("kg"); }, .distanceUnit = [] { return std::string("m"); }});
        EXPECT_EQ(prescriptionChipLabels(*f), c.chips) << c.metric;
        EXPECT_EQ(f->bilateralHintVisible(), c.bilateral);
    }
}

/// The page of a saved prescription with a fixed id source and signed-in coach.
class PrescriptionPage : public ::testing::Test {
protected:
    movara::test::EnglishRecordTexts texts;
    std::vector<std::optional<ExerciseBehavior>> closed;
    int ids = 0;

    std::unique_ptr<EditPrescriptionPageViewModel> open(const ExerciseBehavior &prescription, bool duplicate)
    {
        return std::make_unique<EditPrescriptionPageViewModel>(
            prescription, duplicate,
            EditPrescriptionPageViewModel::Services{.userId = [] { return std::optional<std::string>("coach-2"); },
                                                    .newId = [this] { return "id-" + std::to_string(++ids); },
                                                    .close = [this](std::optional<ExerciseBehavior> b) { closed.push_back(b); }});
    }
};

TEST_F(PrescriptionPage, ADuplicateIsAnIndependentCopyWithItsOwnIdNameAndCreator)
{
    ExerciseBehavior source;
    source.id = "p1";
    source.name = "Push Day";
    source.createdBy = "coach-1";
    source.setSpecifics = std::vector<ExerciseBehavior>(2);
    source.setSpecifics->at(0).rest = 60;
    auto page = open(source, true);
    EXPECT_EQ(page->nameText(), "Push Day - Copy");
    page->form()->rows()->editRest(0, QVariant(qint64(90)));
    page->save();
    ASSERT_EQ(closed.size(), 1u);
    ASSERT_TRUE(closed[0]);
    EXPECT_EQ(closed[0]->id, std::optional<std::string>("id-1"));
    EXPECT_EQ(closed[0]->createdBy, std::optional<std::string>("coach-2"));
    EXPECT_EQ(closed[0]->setSpecifics->at(0).rest, 90);
    EXPECT_EQ(source.setSpecifics->at(0).rest, 60) << "the source is untouched";

    ExerciseBehavior unnamed;
    EXPECT_EQ(open(unnamed, true)->nameText(), " - Copy");
}

TEST_F(PrescriptionPage, ConfirmNeedsANameAndValidRangesWhileBackHandsBackNothing)
{
    ExerciseBehavior fresh;
    auto page = open(fresh, false);
    EXPECT_EQ(page->workingCopy().id, std::optional<std::string>("id-1")) << "a new prescription always has an id";
    page->editName("   ");
    page->save();
    EXPECT_EQ(page->nameError(), "Prescription name is required");
    page->editName("Heavy");
    page->form()->editRepRange("12-8");
    page->save();
    EXPECT_TRUE(closed.empty());
    page->form()->editRepRange("8-12");
    page->save();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0]->name, std::optional<std::string>("Heavy"));

    auto other = open(fresh, false);
    other->editName("Changed");
    other->back();
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_FALSE(closed[1]);
    EXPECT_FALSE(fresh.name);
}

} // namespace
