// The custom split builder's state: where a week starts from, the sheet's ticks, chip moves, the B week,
// clearing, leaving, and the catalogue the sheet shows for the goals.
#include "components/pages/personal-program-questionnaire-page/schedule-builder.page/schedule-split-builder.state.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

using Split = ScheduleSplitBuilderState::Split;

class SplitBuilder : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), DialogRoutes{}};
    int calls = 0;
    std::optional<std::optional<Split>> result;

    void TearDown() override { movara::test_support::drainEvents(); }

    /// A split function that answers the given week (or none), or fails.
    ScheduleSplitBuilderState::SplitSource source(std::optional<Split> week, bool fails = false)
    {
        return [this, week, fails](const Json &) {
            ++calls;
            if (fails)
                return QtFuture::makeExceptionalFuture<std::optional<Split>>(
                    std::make_exception_ptr(std::runtime_error("unavailable")));
            return QtFuture::makeReadyFuture(week);
        };
    }

    std::unique_ptr<ScheduleSplitBuilderState> open(std::optional<Split> initial, ScheduleSplitBuilderState::SplitSource recommend,
                                                    Json questionnaire = Json::object())
    {
        auto builder = std::make_unique<ScheduleSplitBuilderState>(std::move(initial), std::move(questionnaire),
                                                                   std::move(recommend), &dialogs);
        QObject::connect(builder.get(), &ScheduleSplitBuilderState::finished,
                         [this](const std::optional<Split> &answer) { result = answer; });
        movara::test_support::drainEvents();
        return builder;
    }

    int topId() const { return stack.data(stack.index(stack.count() - 1), DialogStack::DialogIdRole).toInt(); }
};

TEST_F(SplitBuilder, StoredSelectionsOpenWithoutACallAndAnUntouchedDoneAnswersNothing)
{
    auto builder = open(Split{{"upper"}, {}, {}, {}, {}, {}, {}}, source(Split(7, {"fullbody"})));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(builder->isLoading());
    EXPECT_FALSE(builder->isPrefilled());
    builder->done();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->has_value());
}

TEST_F(SplitBuilder, WithoutComponentsTheRecommendationIsPrefilledAndCountsAsTheStart)
{
    const Split recommended{{"fullbody"}, {}, {"fullbody"}, {}, {"fullbody"}, {}, {}};
    auto builder = open(Split(7), source(recommended));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(builder->isLoading());
    EXPECT_TRUE(builder->isPrefilled());
    EXPECT_EQ(builder->splitComponents(), recommended);
    builder->done();
    EXPECT_FALSE(result->has_value());
}

TEST_F(SplitBuilder, AFailedOrEmptyRecommendationLeavesSevenRestDaysThatDoneAnswersAndBackAsksAbout)
{
    for (const bool fails : {true, false}) {
        result.reset();
        auto builder = open(std::nullopt, source(std::nullopt, fails));
        EXPECT_FALSE(builder->isLoading());
        EXPECT_FALSE(builder->isPrefilled());
        EXPECT_EQ(builder->splitComponents(), Split(7));
        builder->back();
        movara::test_support::drainEvents();
        ASSERT_EQ(stack.count(), 1) << "nothing to compare with: back asks";
        stack.dismiss(topId());
        movara::test_support::drainEvents();
        EXPECT_FALSE(result.has_value()) << "a dismissed question keeps the builder open";
        builder->done();
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, std::optional(Split(7)));
    }
}

TEST_F(SplitBuilder, BackAfterAChangeSavesOrDiscards)
{
    for (const bool save : {true, false}) {
        result.reset();
        auto builder = open(Split{{"upper"}, {}, {}, {}, {}, {}, {}}, {});
        builder->setLeaf(1, "core", true);
        builder->back();
        movara::test_support::drainEvents();
        stack.close(topId(), save);
        movara::test_support::drainEvents();
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->has_value(), save);
    }
}

TEST_F(SplitBuilder, ParentsAndChildrenTickIndependentlyInTheOrderTicked)
{
    auto builder = open(Split{{"core"}, {}, {}, {}, {}, {}, {}}, {});
    builder->toggleParent(1, "upper");
    builder->setLeaf(1, "chest", true);
    EXPECT_EQ(builder->splitComponents()[1], (std::vector<std::string>{"upper", "chest"}));
    EXPECT_FALSE(builder->isTicked(1, "upper-pushing")) << "a parent's tick leaves its children";
    builder->setLeaf(1, "chest", true);
    EXPECT_EQ(builder->splitComponents()[1].size(), 2u) << "never doubled";
    builder->toggleParent(1, "upper");
    EXPECT_EQ(builder->splitComponents()[1], (std::vector<std::string>{"chest"}));
    builder->setLeaf(1, "chest", false);
    EXPECT_TRUE(builder->splitComponents()[1].empty());
}

QStringList shownRows(const ScheduleSplitBuilderState &builder)
{
    QStringList values;
    for (const QVariant &row : builder.sheetRows())
        values.append(row.toMap().value("value").toString());
    return values;
}

TEST_F(SplitBuilder, CollapsingAParentRowHidesEverythingUnderItAndKeepsItsTicks)
{
    auto builder = open(Split{{"chest"}, {}, {}, {}, {}, {}, {}}, {});
    const QStringList all = shownRows(*builder);
    EXPECT_TRUE(all.contains("chest")) << "every parent starts expanded";
    builder->toggleExpanded("upper");
    const QStringList collapsed = shownRows(*builder);
    EXPECT_TRUE(collapsed.contains("upper"));
    for (const char *hidden : {"upper-pushing", "chest", "upper-pulling", "rear-shoulders"})
        EXPECT_FALSE(collapsed.contains(hidden)) << hidden;
    EXPECT_TRUE(collapsed.contains("lower-pushing")) << "a sibling's rows stay";
    EXPECT_FALSE(builder->sheetRows()[collapsed.indexOf("upper")].toMap().value("expanded").toBool());
    EXPECT_TRUE(builder->isTicked(0, "chest")) << "a hidden row's component stays on the day";
    builder->toggleExpanded("upper-pushing");
    builder->toggleExpanded("upper");
    const QStringList reopened = shownRows(*builder);
    EXPECT_TRUE(reopened.contains("upper-pulling"));
    EXPECT_FALSE(reopened.contains("chest")) << "a collapsed child stays collapsed under a reopened parent";
    builder->toggleExpanded("upper-pushing");
    EXPECT_EQ(shownRows(*builder), all);
}

TEST_F(SplitBuilder, ChipsMoveBetweenDaysWithoutDoublingAndReturnFromOutside)
{
    auto builder = open(Split{{"chest", "back"}, {"chest"}, {}, {}, {}, {}, {}}, {});
    builder->dragChip(0, "chest", 1);
    EXPECT_EQ(builder->splitComponents()[0], (std::vector<std::string>{"back"}));
    EXPECT_EQ(builder->splitComponents()[1], (std::vector<std::string>{"chest"})) << "left Monday, not doubled";

    builder->dragChip(1, "chest", 2);
    EXPECT_EQ(builder->splitComponents()[2], (std::vector<std::string>{"chest"}));
    builder->dragChip(0, "back", 0);
    EXPECT_EQ(builder->splitComponents()[0], (std::vector<std::string>{"back"}));

    builder->setLeaf(0, "core", true);
    builder->dragChip(0, "back", -1);
    EXPECT_EQ(builder->splitComponents()[0], (std::vector<std::string>{"core", "back"})) << "back at the end of Monday";
    builder->removeChip(0, "core");
    EXPECT_EQ(builder->splitComponents()[0], (std::vector<std::string>{"back"}));

    builder->setLeaf(0, "core", true);
    builder->dragChip(0, "back", 7);
    EXPECT_EQ(builder->splitComponents()[0], (std::vector<std::string>{"core", "back"}))
        << "a drop beyond the week is a drop outside: the chip is not lost";
}

/// What one day's chip list told its views.
struct ChipChanges {
    ChipChanges(const ChipChanges &) = delete;
    explicit ChipChanges(const SplitChipsModel *chips)
    {
        QObject::connect(chips, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
            removed.push_back({first, last});
        });
        QObject::connect(chips, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
            inserted.push_back({first, last});
        });
        QObject::connect(chips, &QAbstractItemModel::modelReset, [this] { ++resets; });
        QObject::connect(chips, &QAbstractItemModel::dataChanged, [this] { ++resets; });
    }
    std::vector<std::pair<int, int>> removed, inserted;
    int resets = 0;
};

TEST_F(SplitBuilder, AMoveReachesTheViewAsOneChipLeavingItsDayAndOneArrivingOnTheOther)
{
    Split week(14, {"upper", "core", "back"});
    auto builder = open(week, {});
    builder->setLeaf(8, "back", false);
    const SplitChipsModel *monday = builder->days().chips(0);
    const SplitChipsModel *tuesdayB = builder->days().chips(8);
    ChipChanges source(monday), target(tuesdayB), other(builder->days().chips(3));
    builder->dragChip(0, "back", 8);

    EXPECT_EQ(source.removed, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_TRUE(source.inserted.empty());
    EXPECT_EQ(target.inserted, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_TRUE(target.removed.empty());
    EXPECT_EQ(source.resets + target.resets, 0);
    EXPECT_TRUE(other.removed.empty() && other.inserted.empty() && other.resets == 0) << "other days stay as made";
    EXPECT_EQ(builder->days().chips(0), monday) << "a day keeps its chip list";
    EXPECT_EQ(tuesdayB->chips().back().label, "Back");

    ChipChanges middle(builder->days().chips(4));
    builder->removeChip(4, "core");
    EXPECT_EQ(middle.removed, (std::vector<std::pair<int, int>>{{1, 1}})) << "a chip from the middle";
    EXPECT_TRUE(middle.inserted.empty());
}

TEST_F(SplitBuilder, TheBWeekStartsAsACopyAndIsEditedAlone)
{
    auto builder = open(Split{{"upper"}, {}, {}, {}, {}, {}, {}}, {});
    builder->toggleBWeek();
    ASSERT_EQ(builder->splitComponents().size(), 14u);
    EXPECT_TRUE(builder->twoWeeks());
    EXPECT_EQ(builder->splitComponents()[7], (std::vector<std::string>{"upper"}));
    builder->removeChip(7, "upper");
    EXPECT_EQ(builder->splitComponents()[0], (std::vector<std::string>{"upper"}));
    EXPECT_EQ(builder->days().header(7), "Monday B");
    EXPECT_EQ(builder->sheetTitle(0), "Select split components for Monday A");

    builder->setLeaf(8, "core", true);
    builder->toggleBWeek();
    EXPECT_EQ(builder->splitComponents().size(), 7u) << "days 8 to 14 go whatever they hold";
    EXPECT_EQ(builder->days().header(0), "Monday");
    EXPECT_EQ(builder->sheetTitle(0), "Select split components for Monday ");

    builder->toggleBWeek();
    builder->setLeaf(9, "core", true);
    builder->clearAll();
    EXPECT_EQ(builder->splitComponents(), Split(7));
    EXPECT_FALSE(builder->twoWeeks());
}

TEST_F(SplitBuilder, WeeksOfOtherLengthsArePaddedAndDaysBeyondTwoWeeksKeptUnseen)
{
    auto shortWeek = open(Split{{"upper"}, {}, {}}, {});
    EXPECT_EQ(shortWeek->splitComponents().size(), 7u);
    auto tenDays = open(Split(10, {"core"}), {});
    EXPECT_EQ(tenDays->splitComponents().size(), 14u);
    EXPECT_TRUE(tenDays->canToggleBWeek());
    auto longWeek = open(Split(16, {"core"}), {});
    EXPECT_EQ(longWeek->splitComponents().size(), 16u);
    EXPECT_EQ(longWeek->days().rowCount(), 14);
    EXPECT_FALSE(longWeek->canToggleBWeek());
    longWeek->toggleBWeek();
    EXPECT_EQ(longWeek->splitComponents().size(), 16u);
}

TEST_F(SplitBuilder, AnUnknownStoredValueShowsRawAndCanBeRemoved)
{
    auto builder = open(Split{{"mobility", "upper"}, {}, {}, {}, {}, {}, {}}, {});
    const auto &chips = builder->days().chips(0)->chips();
    EXPECT_EQ(chips[0].label, "mobility") << "no mobility goal: no title for it";
    EXPECT_EQ(chips[1].label, "Upperbody");
    builder->removeChip(0, "mobility");
    EXPECT_EQ(builder->splitComponents()[0], (std::vector<std::string>{"upper"}));
}

struct TreeCase {
    const char *name;
    const char *questionnaire;
    std::vector<std::string> roots;
};

class SheetTree : public testing::TestWithParam<TreeCase> {
protected:
    test::EnglishRecordTexts english;
};

TEST_P(SheetTree, FollowsTheGoals)
{
    const std::vector<SplitItem> tree = splitComponentTree(Json::parse(GetParam().questionnaire));
    std::vector<std::string> roots;
    for (const SplitItem &root : tree)
        roots.push_back(root.title);
    EXPECT_EQ(roots, GetParam().roots);
    ASSERT_EQ(tree[0].children.size(), 3u);
    EXPECT_EQ(tree[0].children[0].children[0].children[0].value, "chest");
    EXPECT_EQ(tree[0].children[1].children[0].children[0].title, "Quadriceps");
}

INSTANTIATE_TEST_SUITE_P(
    , SheetTree,
    testing::Values(TreeCase{"noGoals", R"({})", {"Fullbody"}},
                    TreeCase{"mobility", R"({"priorities":{"goals":["Achieve Mobility Skills"]}})", {"Fullbody", "Mobility"}},
                    TreeCase{"both",
                             R"({"priorities":{"goals":["Bodyweight/Calisthenics Skills","Improve Mobility"],"skills":["handstand"]}})",
                             {"Fullbody", "Mobility", "Handstand"}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
