#include "components/shared/exercises/progression-selection.component.h"

#include "blocs/schedule.state.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "sdk/document-database.h"

#include "support/english-record-texts.h"
#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

// Three progressions: an easy one with a path, prescription, hint and its own equipment, one without
// a thumbnail, and one with a parent preset; the exercise's main equipment is "Rings".
constexpr const char *kSelectionExercise = R"({"type": "BASE_EXERCISE", "id": "pull", "name": "Pull-Up",
    "equipment": ["Rings", "Band"], "journeyGoalIds": ["goal", "other"],
    "progressions": [
        {"id": "p1", "name": "Band Pull-Up", "progressionPath": "Pulling", "hint": "Use the thickest band",
         "behavior": {"repRange": "8-12"}, "equipment": ["Rings", "Band", "Box"],
         "thumbnailUrl": "https://cdn.example/p1/thumbnail.jpg", "presetId": "preset-p1"},
        {"id": "p2", "name": "Negative Pull-Up", "progressionPath": ""},
        {"id": "p3", "name": "Pull-Up", "parentPresetId": "pull-preset"}]})";

std::shared_ptr<BaseExerciseRoutine> selectionExercise(const std::string &json = kSelectionExercise)
{
    auto slot = exerciseFromJson(Json::parse(json));
    auto *base = dynamic_cast<BaseExerciseRoutine *>(slot.get());
    return base ? std::make_shared<BaseExerciseRoutine>(*base) : nullptr;
}

/// The personal program with one journey step for "pull" whose progressions made the given progress.
SequentialSchedule programWithProgress(const Json &steps)
{
    return *SequentialSchedule::fromJson(Json{
        {"id", Schedule::kPersonalProgramId},
        {"isStarted", true},
        {"goalJourneys", {{"goal", {{"id", "goal"}, {"exercises", {{"pull", {{"id", "pull"}, {"progressions", steps}}}}}}}}}});
}

class ProgressionSelectionRules : public testing::Test {
protected:
    test::EnglishRecordTexts texts;
};

TEST_F(ProgressionSelectionRules, ListsEveryProgressionReadyToShow)
{
    auto exercise = selectionExercise();
    ASSERT_TRUE(exercise);
    const auto look = progressionSelection(*exercise, "p2", nullptr);
    ASSERT_TRUE(look.visible);
    EXPECT_EQ(look.title, "Pull-Up");
    ASSERT_EQ(look.items.size(), 3u);

    const auto &first = look.items[0];
    EXPECT_EQ(first.path, "Pulling");
    EXPECT_EQ(first.prescription, "8-12 Reps");
    EXPECT_EQ(first.hint, "Use the thickest band");
    // Only what differs from the exercise's first equipment entry: the second entry still gets a chip.
    EXPECT_EQ(first.equipmentChips, QStringList({"Band", "Box"}));
    EXPECT_EQ(first.thumbnail, QUrl("https://cdn.example/p1/preview.webp"));
    EXPECT_TRUE(first.showTutor);

    const auto &second = look.items[1];
    EXPECT_TRUE(second.path.isEmpty());
    EXPECT_TRUE(second.prescription.isEmpty());
    EXPECT_EQ(second.thumbnail, progressionPlaceholderImage());
    EXPECT_EQ(second.thumbnail.scheme(), "qrc");
    EXPECT_FALSE(second.showTutor);
    EXPECT_TRUE(look.items[2].showTutor);

    EXPECT_FALSE(first.selected);
    EXPECT_TRUE(second.selected);
    EXPECT_FALSE(look.items[2].selected);
}

TEST_F(ProgressionSelectionRules, HighlightsNothingWithoutAKnownChoice)
{
    auto exercise = selectionExercise();
    for (const std::string chosen : {"", "unknown"}) {
        const auto look = progressionSelection(*exercise, chosen, nullptr);
        for (const auto &item : look.items)
            EXPECT_FALSE(item.selected) << chosen << " " << item.id.toStdString();
    }
}

struct WithoutProgressionsCase {
    const char *isWeighted;
    bool visible;
};

class ProgressionSelectionWithoutProgressions : public ProgressionSelectionRules,
                                                public testing::WithParamInterface<WithoutProgressionsCase> {};

TEST_P(ProgressionSelectionWithoutProgressions, HidesOnlyWhenNotWeighted)
{
    std::string json = R"({"type": "BASE_EXERCISE", "id": "dip", "name": "Dip")";
    if (*GetParam().isWeighted)
        json += std::string(R"(, "isWeighted": )") + GetParam().isWeighted;
    auto exercise = selectionExercise(json + "}");
    ASSERT_TRUE(exercise);
    const auto look = progressionSelection(*exercise, "", nullptr);
    EXPECT_EQ(look.visible, GetParam().visible);
    EXPECT_TRUE(look.items.empty());
}

INSTANTIATE_TEST_SUITE_P(, ProgressionSelectionWithoutProgressions,
                         testing::Values(WithoutProgressionsCase{"false", false}, WithoutProgressionsCase{"true", true},
                                         WithoutProgressionsCase{"", true}));

TEST_F(ProgressionSelectionRules, HeaderAsksForTheOrderOfASequentialScheme)
{
    auto exercise = selectionExercise(
        R"({"type": "BASE_EXERCISE", "id": "e", "name": "Squat", "progressionScheme": "sequential", "progressions": []})");
    EXPECT_EQ(progressionSelection(*exercise, "", nullptr).headerText,
              "You should master each of the following progressions in the listed order");
    auto withBehavior = selectionExercise(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Squat",
        "behavior": {"repRange": "6-10", "intensity": "2"}, "progressions": [{"id": "p", "name": "Box Squat"}]})");
    EXPECT_TRUE(progressionSelection(*withBehavior, "", nullptr).headerText.contains("6-10 Reps"));
}

struct PillCase {
    const char *name;
    Json steps;
    bool visible;
    QString text;
    double fill;
    bool complete;
};

class ProgressionSelectionPill : public ProgressionSelectionRules, public testing::WithParamInterface<PillCase> {};

TEST_P(ProgressionSelectionPill, ShowsTheJourneyProgressOfTheProgression)
{
    auto exercise = selectionExercise();
    const auto program = programWithProgress(GetParam().steps);
    const auto pill = progressionSelection(*exercise, "", &program).items[0].pill;
    EXPECT_EQ(pill.visible, GetParam().visible);
    if (!GetParam().visible)
        return;
    EXPECT_EQ(pill.text, GetParam().text);
    EXPECT_DOUBLE_EQ(pill.fill, GetParam().fill);
    EXPECT_EQ(pill.complete, GetParam().complete);
}

INSTANTIATE_TEST_SUITE_P(
    , ProgressionSelectionPill,
    testing::Values(PillCase{"almost", Json::array({{{"id", "p1"}, {"current", 0.999}}}), true, "99%", 0.999, false},
                    PillCase{"mastered", Json::array({{{"id", "p1"}, {"current", 1.0}}}), true, "100%", 1.0, true},
                    PillCase{"beyond", Json::array({{{"id", "p1"}, {"current", 1.25}}}), true, "125%", 1.0, true},
                    PillCase{"noFloatingCut", Json::array({{{"id", "p1"}, {"current", 0.57}}}), true, "57%", 0.57, false},
                    PillCase{"zero", Json::array({{{"id", "p1"}, {"current", 0.0}}}), false, "", 0, false},
                    PillCase{"noCurrent", Json::array({{{"id", "p1"}}}), false, "", 0, false},
                    PillCase{"otherStep", Json::array({{{"id", "p2"}, {"current", 0.5}}}), false, "", 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProgressionSelectionRules, PillNeedsTheJourneyOfTheFirstGoalAndTheExercisesStep)
{
    const Json steps = Json::array({{{"id", "p1"}, {"current", 0.5}}});
    auto program = programWithProgress(steps);
    auto exercise = selectionExercise();
    EXPECT_EQ(journeyExerciseStatusProgress(*exercise, "p1", &program), 0.5);
    EXPECT_EQ(journeyExerciseStatusProgress(*exercise, "p1", nullptr), std::nullopt);

    exercise->journeyGoalIds = std::vector<std::string>{"other", "goal"};
    EXPECT_EQ(journeyExerciseStatusProgress(*exercise, "p1", &program), std::nullopt);
    exercise->journeyGoalIds.reset();
    EXPECT_EQ(journeyExerciseStatusProgress(*exercise, "p1", &program), std::nullopt);

    auto other = selectionExercise();
    other->id = "row";
    EXPECT_EQ(journeyExerciseStatusProgress(*other, "p1", &program), std::nullopt);
}

class ProgressionSelectionListener : public ListenerRegistration {
public:
    void cancel() override {}
};

/// The view model over a real schedule cache whose listener delivers the personal program: the pill shows
/// with the document back end only, as the cache hands out no schedule read by id for the relational one.
class ProgressionSelectionCache : public ProgressionSelectionRules, public testing::WithParamInterface<AppBackend> {
protected:
    test::FakeModelServices model;
};

TEST_P(ProgressionSelectionCache, PillFollowsTheBackEnd)
{
    model.user = "u1";
    std::function<void(const ScheduleStatusState::Schedules &)> deliver;
    ScheduleStatusState::Services services;
    services.backend = [] { return GetParam(); };
    services.document.listenScheduleStatuses = [&deliver](const std::string &, auto onChange) {
        deliver = onChange;
        return std::make_unique<ProgressionSelectionListener>();
    };
    ScheduleStatusState cache(services);
    ScheduleStatusState::Instance::Scope scope(cache);
    ASSERT_TRUE(deliver);
    deliver({std::make_shared<SequentialSchedule>(programWithProgress(Json::array({{{"id", "p1"}, {"current", 0.4}}})))});

    ProgressionSelectionViewModel view;
    view.setExercise(ExerciseHandle::plan(exerciseFromJson(Json::parse(kSelectionExercise))));
    EXPECT_EQ(view.look().items.at(0).pill.visible, GetParam() == AppBackend::firestore);
}

INSTANTIATE_TEST_SUITE_P(, ProgressionSelectionCache, testing::Values(AppBackend::firestore, AppBackend::dataConnect));

TEST_F(ProgressionSelectionRules, ViewModelReportsTapsAndFollowsTheChoice)
{
    ProgressionSelectionViewModel view;
    view.setPersonalProgram([] { return SchedulePtr(); });
    view.setExercise(ExerciseHandle::plan(exerciseFromJson(Json::parse(kSelectionExercise))));
    QStringList taps;
    QObject::connect(&view, &ProgressionSelectionViewModel::progressionSelected,
                     [&taps](const QString &id) { taps.append(id); });
    view.select("p3");
    EXPECT_EQ(taps, QStringList({"p3"}));
    // Reporting a tap changes nothing: the page passes the new choice back.
    EXPECT_FALSE(view.look().items.at(2).selected);
    view.setSelectedProgressionId("p3");
    EXPECT_TRUE(view.look().items.at(2).selected);
}

TEST_F(ProgressionSelectionRules, TutorOfAProgressionOpensItsParentPresetAtIt)
{
    ExerciseViewActions actions;
    QStringList requests;
    QObject::connect(&actions, &ExerciseViewActions::presetRequested,
                     [&requests](const QString &preset, const QString &start) { requests.append(preset + "@" + start); });
    ProgressionSelectionViewModel view;
    view.setPersonalProgram([] { return SchedulePtr(); });
    view.setActions(&actions);
    view.setExercise(ExerciseHandle::plan(exerciseFromJson(Json::parse(kSelectionExercise))));
    view.openTutor("p3");
    view.openTutor("p1");
    view.openTutor("missing");
    EXPECT_EQ(requests, QStringList({"pull-preset@p3", "p1@"}));
}

} // namespace
