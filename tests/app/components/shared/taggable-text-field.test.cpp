#include "components/shared/tagging/tag-text.h"
#include "components/shared/tagging/taggable-text-field.state.h"

#include "models/content/routine-workout/routine.model.h"
#include "support/event-loop.h"
#include "support/fake-model-services.h"
#include "utils/content-search/content-search.service.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara;

namespace taggable_field_tests {

using namespace movara::tagging;

struct ContextCase {
    const char *name;
    const char *text;
    int caret;
    int tagged;
    std::optional<TagContext> expected;
};

class TagContextRows : public testing::TestWithParam<ContextCase> {};

TEST_P(TagContextRows, FindsOnlyAnOpenTagOnTheCaretsLine)
{
    const ContextCase &c = GetParam();
    EXPECT_EQ(findTagContext(QString::fromUtf8(c.text), c.caret, c.tagged), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    , TagContextRows,
    testing::Values(ContextCase{"atStart", "@pu", 3, 0, TagContext{"pu", 0}},
                    ContextCase{"afterBlank", "add @push", 9, 0, TagContext{"push", 4}},
                    ContextCase{"afterLetterIsAnAddress", "kim@mail", 8, 0, std::nullopt},
                    ContextCase{"earlierLineNeverOpens", "@push\nday", 9, 0, std::nullopt},
                    ContextCase{"afterLineBreak", "x\n@da", 5, 0, TagContext{"da", 2}},
                    ContextCase{"completedTagIsNotOpen", "@Push ", 5, 1, std::nullopt},
                    ContextCase{"thirdAfterTwo", "@A x @B y @le", 13, 2, TagContext{"le", 10}},
                    // An address before the tags is text: it does not shift the ordinals.
                    ContextCase{"addressDoesNotCount", "kim@mail.com @A @x", 18, 1, TagContext{"x", 16}},
                    ContextCase{"caretAtZero", "@a", 0, 0, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TagText, BackspaceRemovesTheWholeTagAndNothingBeforeIt)
{
    // Right after the name: "@Push Day" goes, the blank before it (the user's) stays.
    const auto removed = backspaceTag("Try @Push Day now", 13, {"Push Day"});
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->index, 0);
    EXPECT_EQ(removed->edit, (TextEdit{"Try  now", 4}));
    // After the blank that follows the tag: an ordinary Backspace.
    EXPECT_FALSE(backspaceTag("Try @Push Day now", 14, {"Push Day"}));
    // A second tag with an address before both: the address does not count as a tag.
    const auto second = backspaceTag("a@b @One @Two", 13, {"One", "Two"});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->index, 1);
    EXPECT_EQ(second->edit.text, "a@b @One ");
    // An open tag with no item is not removed whole.
    EXPECT_FALSE(backspaceTag("@Pu", 3, {}));
}

TEST(TagText, TriggerInsertsABlankOnlyInsideAWord)
{
    EXPECT_EQ(triggerEdit("", 0).edit, (TextEdit{"@", 1}));
    EXPECT_EQ(triggerEdit("word", 2).edit, (TextEdit{"wo @rd", 4}));
    EXPECT_EQ(triggerEdit("word", 2).at, 3);
    EXPECT_EQ(triggerEdit("two ", 4).edit, (TextEdit{"two @", 5}));
    EXPECT_EQ(triggerEdit("line\n", 5).edit, (TextEdit{"line\n@", 6}));
}

TEST(TagText, PickWritesTheNameAndABlankAndKeepsTagOrder)
{
    EXPECT_EQ(pickEdit("add @pu and", 4, 7, "Push Day"), (TextEdit{"add @Push Day  and", 13}));
    // A tag typed before two tagged ones is inserted at its ordinal.
    EXPECT_EQ(pickIndex("@x @A @B", 2, 2), 0);
    EXPECT_EQ(pickIndex("@A @B @x", 8, 2), 2);
}

struct ScrollCase {
    int index;
    qreal offset;
    qreal max;
    qreal expected;
};
class ScrollTargetRows : public testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollTargetRows, BringsTheHighlightIntoView)
{
    const ScrollCase &c = GetParam();
    EXPECT_DOUBLE_EQ(scrollTarget(c.index, c.offset, c.max), c.expected);
}

INSTANTIATE_TEST_SUITE_P(, ScrollTargetRows,
                         testing::Values(ScrollCase{0, 0, 600, 0}, ScrollCase{2, 0, 600, 0},      // 120 is still in view
                                         ScrollCase{3, 0, 600, 60},                               // 180 > 0 + 120
                                         ScrollCase{1, 120, 600, 60},                             // above: scrolls up to it
                                         ScrollCase{19, 0, 600, 600},                             // clamped to the extent
                                         ScrollCase{-1, 40, 600, 40}));

TEST(TagText, ListSitsAboveTheFieldWithinTheWindow)
{
    EXPECT_EQ(listFrame(1280, 100, 700), (ListFrame{100, 490, 450}));
    EXPECT_EQ(listFrame(1280, 1000, 700), (ListFrame{822, 490, 450}));
    EXPECT_EQ(listFrame(400, 0, 700), (ListFrame{8, 490, 384}));
}

/// The field over a search of routines named "Push Day", "Pull Day" and "Legs".
class TaggableFieldTest : public testing::Test {
protected:
    TaggableFieldTest()
    {
        ContentSearchService::Sources sources;
        sources.searchRoutines = [this](const std::string &) {
            ++searches;
            std::vector<Routine> found;
            for (const char *name : {"Push Day", "Pull Day", "Legs"})
                found.push_back(Routine::fromJson({{"id", std::string("r-") + name}, {"name", name}}));
            return QtFuture::makeReadyFuture(found);
        };
        search = std::make_unique<ContentSearchService>(sources);
        field = std::make_unique<TaggableTextFieldState>(search.get());
    }

    /// Types "@" and the query at the end, then waits for the list's results.
    void tagQuery(const QString &before, const QString &query)
    {
        field->edit(before + "@", int(before.size()) + 1);
        field->edit(before + "@" + query, int(before.size() + query.size()) + 1);
        ASSERT_TRUE(test_support::waitUntil([this] { return !search->searchResults().empty() && !search->isLoading(); }));
    }

    test::FakeModelServices models;
    int searches = 0;
    std::unique_ptr<ContentSearchService> search;
    std::unique_ptr<TaggableTextFieldState> field;
};

TEST_F(TaggableFieldTest, ShortQueriesShowTheHintWithoutSearching)
{
    field->edit("@", 1);
    EXPECT_TRUE(field->isListOpen());
    EXPECT_TRUE(field->showsHint());
    field->edit("@pu", 3);
    EXPECT_TRUE(field->showsHint());
    EXPECT_EQ(field->headerText(), "Search: \"pu\"");
    test_support::waitUntil([] { return false; }, 400);
    EXPECT_EQ(searches, 0);
}

TEST_F(TaggableFieldTest, EnterPicksTheHighlightedRowAndArrowsStayInTheList)
{
    tagQuery("Try ", "day");
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(field->keyPressed(Qt::Key_Down, Qt::NoModifier));
    const int last = int(search->searchResults().size()) - 1;
    EXPECT_EQ(search->selectedIndex(), last);
    const std::string expected = search->searchResults()[size_t(last)].title;

    bool ownerSawEnter = false;
    field->setKeyHandler([&](int key, Qt::KeyboardModifiers) { return ownerSawEnter = key == Qt::Key_Return; });
    EXPECT_TRUE(field->keyPressed(Qt::Key_Return, Qt::NoModifier));
    EXPECT_FALSE(ownerSawEnter) << "Enter with the list open picks; it never sends";
    EXPECT_FALSE(field->isListOpen());
    ASSERT_EQ(field->taggedCount(), 1);
    EXPECT_EQ(field->taggedContent()[0].title, expected);
    EXPECT_EQ(field->text(), "Try @" + QString::fromStdString(expected) + " ");
}

TEST_F(TaggableFieldTest, BackspaceAfterATagConsumesTheKeyAndForgetsTheItem)
{
    tagQuery("Hi ", "push");
    ASSERT_TRUE(field->keyPressed(Qt::Key_Return, Qt::NoModifier));
    const QString tagged = field->text();
    field->edit(tagged, int(tagged.size()) - 1); // right after the name
    QSignalSpy removed(field.get(), &TaggableTextFieldState::tagRemoved);
    EXPECT_TRUE(field->keyPressed(Qt::Key_Backspace, Qt::NoModifier));
    EXPECT_EQ(field->text(), "Hi  ");
    EXPECT_EQ(field->caret(), 3);
    EXPECT_EQ(field->taggedCount(), 0);
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(TaggableFieldTest, EscapeClosesAndForgetsTheOpenTag)
{
    field->edit("@pu", 3);
    EXPECT_TRUE(field->keyPressed(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_FALSE(field->isListOpen());
    EXPECT_FALSE(field->tagStartPosition());
    EXPECT_FALSE(field->keyPressed(Qt::Key_Escape, Qt::NoModifier)) << "a closed list leaves Escape to the input";
}

} // namespace taggable_field_tests
