#include "components/shared/search/global-content-search-dialog.view-model.h"

#include "models/content/program/program.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "support/event-loop.h"
#include "support/fake-model-services.h"
#include "support/text-switch.h"
#include "utils/content-search/content-search.service.h"
#include "utils/content-search/taggable-content.h"

#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

using namespace movara;

namespace global_search_dialog_tests {

/// The dialog over a coach's search of the routines "Push Day" and "Pull Day" (found by any word of the
/// query) and the program "Push Block".
class GlobalSearchDialogTest : public testing::Test {
protected:
    GlobalSearchDialogTest()
    {
        ContentSearchService::Sources sources;
        sources.searchRoutines = [](const std::string &query) {
            std::vector<Routine> found;
            for (const auto &[id, name] : {std::pair{"r1", "Push Day"}, std::pair{"r2", "Pull Day"}}) {
                const QString title = QString::fromUtf8(name);
                const QStringList words = QString::fromStdString(query).split(' ', Qt::SkipEmptyParts);
                if (std::any_of(words.begin(), words.end(), [&](const QString &w) { return title.contains(w, Qt::CaseInsensitive); }))
                    found.push_back(Routine::fromJson({{"id", id}, {"name", name}}));
            }
            return QtFuture::makeReadyFuture(found);
        };
        sources.programs = [] {
            Program program = Program::create();
            program.id = "p1";
            program.name = "Push Block";
            return std::vector{program};
        };
        sources.isCoach = [] { return true; };
        search = std::make_unique<ContentSearchService>(sources);
    }

    std::unique_ptr<GlobalContentSearchDialogViewModel> makeDialog(bool selectionMode)
    {
        GlobalContentSearchDialogViewModel::Services services;
        services.search = search.get();
        services.openContent = [this](const TaggableContent &c) { opened.push_back(c); };
        services.runCreateAction = [this](ContentType type) { created.push_back(type); };
        services.onResult = [this](std::optional<TaggableContent> picked) { results.push_back(std::move(picked)); };
        return std::make_unique<GlobalContentSearchDialogViewModel>(services, selectionMode);
    }

    /// Types the query and waits until the search has published.
    void type(GlobalContentSearchDialogViewModel &dialog, const QString &query)
    {
        dialog.setQuery(query);
        ASSERT_TRUE(test_support::waitUntil(
            [this, query] { return search->searchQuery() == query.trimmed().toStdString() && !search->isLoading(); }));
    }

    static int rowTitled(const GlobalContentSearchDialogViewModel &dialog, const QString &title)
    {
        const auto shown = titles(dialog);
        const auto at = std::find(shown.begin(), shown.end(), title);
        return at == shown.end() ? -1 : int(at - shown.begin());
    }

    static std::vector<QString> titles(const GlobalContentSearchDialogViewModel &dialog)
    {
        std::vector<QString> out;
        for (const QVariant &row : dialog.rows())
            out.push_back(row.toMap().value("title").toString());
        return out;
    }

    test::FakeModelServices models;
    std::unique_ptr<ContentSearchService> search;
    std::vector<TaggableContent> opened;
    std::vector<ContentType> created;
    std::vector<std::optional<TaggableContent>> results;
};

TEST_F(GlobalSearchDialogTest, FilterStartsWithAllNineInTheTablesOrder)
{
    auto dialog = makeDialog(false);
    std::vector<QString> labels;
    for (const QVariant &row : dialog->filterRows()) {
        labels.push_back(row.toMap().value("label").toString());
        EXPECT_TRUE(row.toMap().value("checked").toBool());
    }
    EXPECT_EQ(labels, (std::vector<QString>{"Routines", "Programs", "Schedules", "Users", "Presets", "Exercises",
                                            "Prescriptions", "Lectures", "Assessments"}));
    EXPECT_FALSE(dialog->filterActive());
    EXPECT_EQ(dialog->filterHeaderAction(), "Clear all");
}

TEST_F(GlobalSearchDialogTest, TypeFilterKeepsCreateSuggestionsAndClearAllFiltersNothing)
{
    auto dialog = makeDialog(false);
    type(*dialog, "push");
    EXPECT_EQ(titles(*dialog), (std::vector<QString>{"Push Block", "Push Day"}));

    dialog->toggleType(1); // Programs off
    ASSERT_TRUE(test_support::waitUntil([this] { return !search->isLoading(); }));
    EXPECT_TRUE(dialog->filterActive());
    EXPECT_EQ(dialog->filterBadge(), 1);
    EXPECT_EQ(dialog->filterHeaderAction(), "Select all");
    EXPECT_EQ(titles(*dialog), (std::vector<QString>{"Push Day"}));
    EXPECT_FALSE(dialog->filterRows()[1].toMap().value("checked").toBool());

    // Only programs let through, then a query that offers a create suggestion: routines drop, the create stays.
    for (int row : {0, 1})
        dialog->toggleType(row);
    for (int row = 2; row < 9; ++row)
        dialog->setTypeChecked(row, false);
    type(*dialog, "new day");
    const auto rows = dialog->rows();
    ASSERT_FALSE(rows.isEmpty());
    for (const QVariant &row : rows)
        EXPECT_TRUE(row.toMap().value("isCreate").toBool()) << row.toMap().value("title").toString().toStdString();
    EXPECT_EQ(rows.front().toMap().value("chip").toString(), "create");
    EXPECT_EQ(rows.front().toMap().value("icon").toString(), "add_circle");

    QSignalSpy menuCloses(dialog.get(), &GlobalContentSearchDialogViewModel::filterMenuCloseRequested);
    dialog->selectAllOrClear(); // active: select all
    EXPECT_FALSE(dialog->filterActive());
    dialog->selectAllOrClear(); // clear all: nothing filtered, the badge counts nine
    EXPECT_EQ(dialog->filterBadge(), 9);
    EXPECT_TRUE(dialog->selectedTypes().empty());
    ASSERT_TRUE(test_support::waitUntil([this] { return !search->isLoading(); }));
    EXPECT_EQ(dialog->filteredResults().size(), search->searchResults().size());
    EXPECT_EQ(menuCloses.count(), 2);
}

TEST_F(GlobalSearchDialogTest, ArrowsClampToTheFilteredRowsAndRepeatsArePassedOn)
{
    auto dialog = makeDialog(false);
    type(*dialog, "day");
    dialog->toggleType(1); // programs off; both routines stay
    ASSERT_TRUE(test_support::waitUntil([this] { return !search->isLoading(); }));
    EXPECT_EQ(dialog->highlightedIndex(), 0);

    EXPECT_FALSE(dialog->keyPressed(Qt::Key_Down, true)) << "a held key moves one step only";
    EXPECT_EQ(search->selectedIndex(), 0);
    EXPECT_TRUE(dialog->keyPressed(Qt::Key_Down));
    EXPECT_EQ(dialog->highlightedIndex(), 1);
    EXPECT_TRUE(dialog->keyPressed(Qt::Key_Down));
    EXPECT_EQ(dialog->highlightedIndex(), 1) << "the last shown row stays highlighted";
    EXPECT_TRUE(dialog->keyPressed(Qt::Key_Up));
    EXPECT_EQ(dialog->highlightedIndex(), 0);
    EXPECT_FALSE(dialog->keyPressed(Qt::Key_Tab));
    EXPECT_FALSE(dialog->keyPressed(Qt::Key_A));
}

TEST_F(GlobalSearchDialogTest, BrowseEnterOpensTheHighlightedItemAfterClosing)
{
    auto dialog = makeDialog(false);
    type(*dialog, "push");
    dialog->keyPressed(Qt::Key_Down);
    std::vector<std::string> order;
    QObject::connect(dialog.get(), &GlobalContentSearchDialogViewModel::closeRequested,
                     [&] { order.push_back(opened.empty() ? "closed-first" : "closed-after-opening"); });
    EXPECT_TRUE(dialog->keyPressed(Qt::Key_Return));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].title, "Push Day");
    EXPECT_EQ(opened[0].type, ContentType::routine);
    EXPECT_EQ(order, (std::vector<std::string>{"closed-first"}));
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(results.empty());
}

TEST_F(GlobalSearchDialogTest, BrowsePickOfACreateSuggestionStartsItsAction)
{
    auto dialog = makeDialog(false);
    type(*dialog, "invite");
    const int invite = rowTitled(*dialog, "Invite new client");
    ASSERT_GE(invite, 0);
    const QVariantMap row = dialog->rows()[invite].toMap();
    EXPECT_EQ(row.value("icon").toString(), "person_add");
    EXPECT_EQ(row.value("color").toString(), "#9C27B0");
    EXPECT_EQ(row.value("chip").toString(), "create");
    dialog->pick(invite);
    EXPECT_EQ(created, (std::vector<ContentType>{ContentType::createClient}));
    EXPECT_TRUE(opened.empty());
}

TEST_F(GlobalSearchDialogTest, SelectionHandsThePickBackAndOffersNoCreation)
{
    auto dialog = makeDialog(true);
    EXPECT_EQ(dialog->title(), "Attach Content");
    type(*dialog, "new push");
    for (const TaggableContent &c : search->searchResults())
        EXPECT_FALSE(c.isCreateAction()) << c.title;
    const int day = rowTitled(*dialog, "Push Day");
    ASSERT_GE(day, 0);
    dialog->pick(day);
    dialog->closed(); // the dialog's own close afterwards hands back nothing more
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(results[0]->id, "r1");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(created.empty());
}

TEST_F(GlobalSearchDialogTest, EscapeOrATapBesideEndsASelectionWithNull)
{
    auto escaped = makeDialog(true);
    QSignalSpy closes(escaped.get(), &GlobalContentSearchDialogViewModel::closeRequested);
    EXPECT_TRUE(escaped->keyPressed(Qt::Key_Escape));
    EXPECT_EQ(closes.count(), 1);
    auto tappedBeside = makeDialog(true);
    tappedBeside->closed();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0]);
    EXPECT_FALSE(results[1]);
}

TEST_F(GlobalSearchDialogTest, TheDialogSpeaksTheLanguageShown)
{
    auto browse = makeDialog(false);
    auto attach = makeDialog(true);
    test_support::TextsIn german(AppLocale::de);
    EXPECT_EQ(browse->title(), "Inhalte durchsuchen");
    EXPECT_EQ(attach->title(), "Inhalt anhängen");
    EXPECT_EQ(browse->idleTitle(), "Tippe, um zu suchen oder zu erstellen");
    EXPECT_EQ(browse->filterHeaderAction(), "Alle abwählen");
    EXPECT_TRUE(browse->idleText().contains(u"\"new\"")) << "the words typed to create stay the ones the search knows";
    QStringList labels;
    for (const QVariant &row : browse->filterRows())
        labels.append(row.toMap().value("label").toString());
    EXPECT_EQ(labels, (QStringList{"Routinen", "Programme", "Zeitpläne", "Nutzer", "Übungen", "Übungsvorlagen", "Vorgaben",
                                   "Artikel", "Fragebögen"}));
}

TEST_F(GlobalSearchDialogTest, BodyGoesFromIdleThroughLoadingToResultsOrEmpty)
{
    auto dialog = makeDialog(false);
    EXPECT_EQ(dialog->bodyState(), "idle");
    std::vector<QString> states;
    QObject::connect(search.get(), &ContentSearchService::isLoadingChanged, [&] { states.push_back(dialog->bodyState()); });
    dialog->setQuery("push");
    ASSERT_TRUE(test_support::waitUntil([&] { return states.size() >= 2; }));
    EXPECT_EQ(states.front(), "loading");
    EXPECT_EQ(dialog->bodyState(), "results");

    // Blanks reset the search, yet say that nothing was found rather than invite typing.
    dialog->setQuery("   ");
    EXPECT_TRUE(search->searchResults().empty());
    EXPECT_EQ(dialog->bodyState(), "empty");
    EXPECT_TRUE(dialog->keyPressed(Qt::Key_Return)) << "Enter over no rows is consumed";
    EXPECT_TRUE(opened.empty());
    dialog->setQuery("");
    EXPECT_EQ(dialog->bodyState(), "idle");
}

} // namespace global_search_dialog_tests
