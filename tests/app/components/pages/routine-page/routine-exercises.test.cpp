#include "components/pages/routine-page/routine-exercises/base-exercise-preview.h"
#include "components/pages/routine-page/routine-exercises/member-previews.h"
#include "components/pages/routine-page/routine-exercises/set-prescription-overview.h"

#include "models/schedule/sequential-schedule.model.h"
#include "support/english-record-texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movara;

namespace {

BaseExerciseRoutine previewExercise(const std::string &json)
{
    return BaseExerciseRoutine::fromJson(Json::parse(json));
}

std::vector<std::string> overviewRows(const SetPrescriptionOverview &overview)
{
    std::vector<std::string> rows;
    for (const auto &row : overview.rows)
        rows.push_back(row.cells.join('|').toStdString());
    return rows;
}

class SetPrescriptionOverviewTest : public ::testing::Test {
protected:
    test::EnglishRecordTexts texts;
};

TEST_F(SetPrescriptionOverviewTest, ShownOnlyForEntriesThatOverrideAndAreNotAllWarmups)
{
    for (const char *specifics : {R"([])", R"([{"isWarmup": true, "rest": 30}, {"isWarmup": true, "goal": 5}])",
                                  R"([{"isWarmup": false}, {"coachInstruction": "slow"}])"}) {
        auto exercise = previewExercise(std::string(R"({"id": "a", "name": "Squat", "sets": 3, "behavior": {"setSpecifics": )") +
                                        specifics + "}}");
        EXPECT_FALSE(SetPrescriptionOverview::of(exercise)) << specifics;
    }
    auto plain = previewExercise(R"({"id": "a", "name": "Squat", "sets": 3, "behavior": {"rest": 60}})");
    EXPECT_FALSE(SetPrescriptionOverview::of(plain));
}

TEST_F(SetPrescriptionOverviewTest, WithoutSetsOnlyTheLabelLine)
{
    auto exercise = previewExercise(R"({"id": "a", "name": "Squat", "behavior": {"setSpecifics": [{"rest": 90}]}})");
    const auto overview = SetPrescriptionOverview::of(exercise);
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->setsLabel, "SETS");
    EXPECT_EQ(overview->labels, QStringList{"REST"});
    EXPECT_TRUE(overview->rows.empty());
}

TEST_F(SetPrescriptionOverviewTest, SetsWithoutTheirOwnEntryFollowTheExercise)
{
    // Set 2 of 3 rests 90 s; sets 1 and 3 take the exercise's 120 s and its rep range.
    auto exercise = previewExercise(R"({"id": "a", "name": "Squat", "sets": 3, "behavior": {"rest": 120,
        "repRange": "8-10", "repRangeMetric": "Reps", "setSpecifics": [{}, {"rest": 90}]}})");
    const auto overview = SetPrescriptionOverview::of(exercise);
    ASSERT_TRUE(overview);
    // The labels follow the entries (only a rest); the cells follow what each set has in effect.
    EXPECT_EQ(overview->labels, QStringList{"REST"});
    EXPECT_EQ(overviewRows(*overview), (std::vector<std::string>{"8-10 Reps|02:00", "|01:30", "8-10 Reps|02:00"}));
}

TEST_F(SetPrescriptionOverviewTest, GoalsIntensityAndRepRangeCells)
{
    auto exercise = previewExercise(R"({"id": "a", "name": "Squat", "sets": 3, "behavior": {"intensity": "2",
        "intensityMetric": "RIR", "setSpecifics": [{"goal": 10, "useRepGoal": true}, {"goal": 10, "useSecondsGoal": true},
        {"intensity": "8", "intensityMetric": null, "repRange": "5", "repRangeMetric": null}]}})");
    const auto overview = SetPrescriptionOverview::of(exercise);
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->labels, (QStringList{"REP RANGE", "INTENSITY", "GOALS"}));
    // The set's own intensity keeps its own (absent) metric; a range without a metric stands alone.
    EXPECT_EQ(overviewRows(*overview), (std::vector<std::string>{"|2 RIR|10 Reps", "|2 RIR|10 Sec.", "5|8 |"}));
}

TEST(SetPrescriptionRest, Formats)
{
    test::EnglishRecordTexts texts;
    EXPECT_EQ(setPrescriptionRest(90), "01:30");
    EXPECT_EQ(setPrescriptionRest(6000), "100:00");
    EXPECT_EQ(setPrescriptionRest(0), "00:00");
    EXPECT_EQ(setPrescriptionRest(-1), "Rest as needed");
}

// The base exercise preview's rules.

struct PreviewCase {
    const char *tag;
    const char *json;
    bool hints;
    bool details, unlock, upcoming, upcomingNew;
};
class BasePreviewBody : public ::testing::TestWithParam<PreviewCase> {
protected:
    test::EnglishRecordTexts texts;
};

TEST_P(BasePreviewBody, ShowsItsParts)
{
    const PreviewCase c = GetParam();
    auto exercise = previewExercise(c.json);
    const auto rules = BaseExercisePreviewRules::of(exercise, c.hints, false);
    EXPECT_EQ(rules.showsDetails, c.details);
    EXPECT_EQ(rules.showsUnlock, c.unlock);
    EXPECT_EQ(rules.showsUpcomingEvolution, c.upcoming);
    EXPECT_EQ(rules.showsUpcomingEvolutionNew, c.upcomingNew);
    EXPECT_EQ(rules.showsReverseEvolution, c.upcomingNew);
}

INSTANTIATE_TEST_SUITE_P(
    , BasePreviewBody,
    ::testing::Values(
        PreviewCase{"plain", R"({"id": "a", "name": "A"})", true, true, false, false, true},
        PreviewCase{"lockedWithNothingToUnlock", R"({"id": "a", "name": "A", "prerequisiteFulfilled": false})", true, false,
                    false, false, false},
        PreviewCase{"lockedWithEmptyEvolutions", R"({"id": "a", "name": "A", "prerequisiteFulfilled": false,
                    "exerciseEvolutions": []})", true, true, true, false, true},
        PreviewCase{"lockedWithTransformations", R"({"id": "a", "name": "A", "prerequisiteFulfilled": false,
                    "exerciseTransformations": []})", true, true, false, false, true},
        PreviewCase{"hintsOff", R"({"id": "a", "name": "A", "prerequisiteFulfilled": false, "exerciseEvolutions": []})", false,
                    true, false, false, false}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST(BasePreviewRules, IncludeToggleProgressionsAndActions)
{
    test::EnglishRecordTexts texts;
    auto optional = previewExercise(R"({"id": "a", "name": "A", "isOptional": true})");
    auto rules = BaseExercisePreviewRules::of(optional, true, false);
    EXPECT_TRUE(rules.showsIncludeToggle);
    EXPECT_EQ(rules.includeIcon, "add");
    EXPECT_FALSE(rules.includeAccent);
    toggleIncluded(optional);
    rules = BaseExercisePreviewRules::of(optional, true, false);
    EXPECT_EQ(rules.includeIcon, "check");
    EXPECT_TRUE(rules.includeAccent);
    toggleIncluded(optional);
    EXPECT_EQ(BaseExercisePreviewRules::of(optional, true, false).includeIcon, "add");
    auto required = previewExercise(R"({"id": "b", "name": "B"})");
    EXPECT_FALSE(BaseExercisePreviewRules::of(required, true, false).showsIncludeToggle);

    auto one = previewExercise(R"({"id": "a", "name": "A", "progressions": [{"id": "p1", "name": "Knee"}]})");
    EXPECT_EQ(BaseExercisePreviewRules::of(one, true, false).progressionsText, "1 Progression available");
    auto three = previewExercise(R"({"id": "a", "name": "A", "progressions": [{"id": "p1", "name": "1"},
        {"id": "p2", "name": "2"}, {"id": "p3", "name": "3"}]})");
    EXPECT_EQ(BaseExercisePreviewRules::of(three, true, false).progressionsText, "3 Progressions available");
    EXPECT_EQ(BaseExercisePreviewRules::of(optional, true, false).progressionsText, "");

    EXPECT_TRUE(BaseExercisePreviewRules::of(one, true, false).showsReplace);
    EXPECT_FALSE(BaseExercisePreviewRules::of(one, true, true).showsReplace);
    auto fixed = previewExercise(R"({"id": "a", "name": "A", "presetId": "P", "disableReplaceExercise": true})");
    EXPECT_FALSE(BaseExercisePreviewRules::of(fixed, true, false).showsReplace);
    EXPECT_EQ(BaseExercisePreviewRules::of(fixed, true, false).statisticsPresetId, "P");
    EXPECT_EQ(BaseExercisePreviewRules::of(one, true, false).statisticsPresetId, "a");
}

TEST(ProgramEquipment, ReadsTheNestedAndTheOldBareForm)
{
    SequentialSchedule program;
    EXPECT_FALSE(programEquipment(nullptr));
    EXPECT_FALSE(programEquipment(&program));
    program.questionnaire = Json{{"equipment", {{"equipment", {"barbell", "rings"}}}}};
    EXPECT_EQ(programEquipment(&program), (std::vector<std::string>{"barbell", "rings"}));
    program.questionnaire = Json{{"equipment", {"dumbbell"}}};
    EXPECT_EQ(programEquipment(&program), (std::vector<std::string>{"dumbbell"}));
    program.questionnaire = Json{{"schedule", 3}};
    EXPECT_FALSE(programEquipment(&program));
}

// The superset and alternatives previews' tap rules.

TEST(SupersetPreviewTaps, OpenedMemberClosesTheEntryOthersTakeItsPlace)
{
    SupersetPreviewState superset;
    EXPECT_TRUE(superset.isMemberOpen(0, true)); // the first opening shows the first member
    EXPECT_FALSE(superset.isMemberOpen(0, false));
    EXPECT_FALSE(superset.memberTapped(1)); // another member: the entry stays or becomes open
    EXPECT_TRUE(superset.isMemberOpen(1, true));
    EXPECT_TRUE(superset.memberTapped(1)); // the opened member: the entry closes
    EXPECT_EQ(superset.selectedMember(), 1);
}

TEST(AlternativesPreview, PagesExplanationsAndTheShownMember)
{
    AlternativesPreviewState alternatives;
    EXPECT_EQ(alternatives.currentPage(), -1);
    alternatives.pageChanged(1);
    EXPECT_EQ(alternatives.currentPage(), 1);
    EXPECT_EQ(AlternativesPreviewState::shownMember(3, {}), 0);
    EXPECT_EQ(AlternativesPreviewState::shownMember(3, 2), 2);
    EXPECT_EQ(AlternativesPreviewState::shownMember(3, 5), 0);
    EXPECT_EQ(AlternativesPreviewState::shownMember(3, -1), 0);
    const QStringList two{"Easier", "Harder"};
    EXPECT_EQ(AlternativesPreviewState::explanationAt(two, 1), "Harder");
    EXPECT_EQ(AlternativesPreviewState::explanationAt(two, 2), "");
    EXPECT_EQ(AlternativesPreviewState::explanationAt({}, 0), "");
}

} // namespace
