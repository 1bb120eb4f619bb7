#include "components/shared/exercises/fulfilled-exercise-evolutions-list-new.component.h"

#include "support/english-record-texts.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <string>
#include <vector>

namespace movara {
namespace {

/// A program with condition "c1" met and "c2" not, evolution "done" applied, and a current Ring Row.
SchedulePtr program(const char *evolutions, const char *applied = R"(["done"])")
{
    return SequentialSchedule::fromJson(Json::parse(std::string(R"({"id": "s1", "fulfilledExerciseEvolutionsLiteralIds": ["c1"],
        "ignoredExerciseEvolutionIds": ["skipped"],
        "currentExercises": {"row": {"type": "BASE_EXERCISE", "id": "row", "name": "Ring Row"}},
        "appliedExerciseEvolutionIds": )") + applied + R"(, "evolutions": )" + evolutions + "}"));
}

std::vector<std::string> listedIds(const Schedule &schedule, const std::optional<std::vector<std::string>> &filter)
{
    std::vector<std::string> ids;
    for (const ExerciseEvolutionNew &evolution : listedFulfilledEvolutions(schedule, filter))
        ids.push_back(*evolution.id);
    return ids;
}

constexpr const char *kEvolutions = R"([
    {"id": "met", "when": [{"id": "c1", "whenExplanation": "5 Dips"}]},
    {"id": "unmet", "when": [{"id": "c1"}, {"id": "c2"}]},
    {"id": "done", "when": [{"id": "c1"}]},
    {"id": "skipped", "when": [{"id": "c1"}]},
    {"id": "open", "when": []},
    {"id": "noConditions"},
    {"when": [{"id": "c1"}]}])";

TEST(FulfilledEvolutionsList, ListsTheMetEvolutionsNotAppliedYet)
{
    struct Case {
        const char *tag;
        const char *applied;
        std::optional<std::vector<std::string>> filter;
        std::vector<std::string> listed;
    };
    for (const Case &c : std::vector<Case>{
             // Skipped ones stay, an empty condition list counts as met, a missing one or a missing id does not.
             {"all", R"(["done"])", std::nullopt, {"met", "skipped", "open"}},
             {"filtered", R"(["done"])", std::vector<std::string>{"open", "done", "unmet"}, {"open"}},
             {"empty filter", R"(["done"])", std::vector<std::string>{}, {}},
             {"no applied set", "null", std::nullopt, {"met", "done", "skipped", "open"}}}) {
        EXPECT_EQ(listedIds(*program(kEvolutions, c.applied), c.filter), c.listed) << c.tag;
    }
    EXPECT_TRUE(listedIds(*SequentialSchedule::fromJson(Json::parse(R"({"id": "s"})")), std::nullopt).empty());
}

TEST(FulfilledEvolutionsList, ShowsWhatEachEvolutionAddsAndRemoves)
{
    test::EnglishRecordTexts texts;
    const SchedulePtr schedule = program(R"([{"id": "e", "when": [{"id": "c1", "whenExplanation": "5 Dips"},
        {"id": "c1", "whenExplanation": "3 Rows"}], "actions": [
        {"removeId": "row", "add": {"id": "pull", "name": "Pull-Up"}},
        {"removeId": "row"},
        {"removeId": "gone"},
        {}]}])");
    const FulfilledEvolutionLook look = fulfilledEvolutionLook((*schedule->evolutions)[0], *schedule);
    EXPECT_EQ(look.reason, "Because you can do 5 Dips and 3 Rows:");
    EXPECT_EQ(look.actions, (std::vector<FulfilledEvolutionActionLook>{{"Adding", "Pull-Up", ""}, {"Removing", "Ring Row", ""}}))
        << "a replacement shows only what it adds; a removed exercise no longer current shows nothing";
}

/// The pages "Show Details" opens, with the action the preview is given.
class RecordingPages : public IExerciseEvolutionPages {
public:
    std::vector<std::string> opened;
    ApplyEvolution apply;
    void openExerciseEvolutionPreviewPage(const ExerciseEvolution &, const BaseExerciseRoutine &, RoutinePageState &,
                                          bool) override
    {
    }
    void openExerciseEvolutionPreviewPageNew(const ExerciseEvolutionNew &evolution, ApplyEvolution a,
                                             const SchedulePtr &schedule) override
    {
        opened.push_back(*evolution.id + " of " + schedule->id.value_or(""));
        apply = std::move(a);
    }
    void openEvolutionTreeGraph(const EvolutionCategory &, const SchedulePtr &, ApplyEvolution) override {}
};

TEST(FulfilledEvolutionsList, ProgressAppliesAtOnceAndDetailsApplyThroughThePreview)
{
    test::EnglishRecordTexts texts;
    RecordingPages pages;
    std::vector<std::string> executed;
    bool answer = false;
    FulfilledExerciseEvolutionsListNewModel list;
    list.setPages(&pages);
    list.setExecute([&](const std::string &id) {
        executed.push_back(id);
        return QtFuture::makeReadyFuture(answer);
    });
    QSignalSpy changed(&list, &FulfilledExerciseEvolutionsListNewModel::changed);
    EXPECT_TRUE(list.isEmpty());
    const SchedulePtr schedule = program(kEvolutions);
    list.setSchedule(schedule);
    EXPECT_FALSE(list.isEmpty());
    EXPECT_EQ(list.looks().size(), 3u);
    EXPECT_EQ(list.title(), "Available Program Updates");

    list.progress("met");
    EXPECT_EQ(executed, std::vector<std::string>{"met"});
    EXPECT_TRUE(pages.opened.empty()) << "no preview, no question";

    list.showDetails("open");
    ASSERT_EQ(pages.opened, std::vector<std::string>{"open of s1"});
    EXPECT_FALSE(pages.apply("open", true).result()) << "the preview's answer is the host's";
    answer = true;
    EXPECT_TRUE(pages.apply("open", true).result());
    EXPECT_EQ(executed, (std::vector<std::string>{"met", "open", "open"})) << "the host's action never reverses";

    // Once applied it drops out at the host's next refresh.
    schedule->appliedExerciseEvolutionIds = std::vector<std::string>{"done", "met", "skipped", "open"};
    list.refresh();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_GE(changed.count(), 2);
}

} // namespace
} // namespace movara
