#include "components/pages/content-page/content-filter.h"
#include "components/pages/content-page/content-list.list-model.h"
#include "components/pages/content-page/program-list-page.view-model.h"
#include "components/pages/content-page/routine-list-page.view-model.h"
#include "support/scoped-app-locale.h"
#include "support/english-record-texts.h"
#include "support/future-results.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace movara;

namespace {

ContentItem routineItem(Json json)
{
    return ContentItem::of(std::make_shared<const Routine>(Routine::fromJson(json)));
}

ContentItem programItem(Json json)
{
    return ContentItem::of(std::make_shared<const Program>(Program::fromJson(json)));
}

/// A catalogue seen by "me": one item for each way in, and one that no source selects.
std::vector<ContentItem> contentCatalogue()
{
    return {
        routineItem({{"id", "mine"}, {"name", "Zeta Mine"}, {"creatorUid", "me"}, {"availability", "private"},
                     {"createdAt", 300}}),
        routineItem({{"id", "assigned"}, {"name", "alpha assigned"}, {"creatorUid", "coach"},
                     {"assignedUserIds", {"someone", "me"}}, {"createdAt", 100}}),
        routineItem({{"id", "public"}, {"name", "Beta Public"}, {"creatorUid", "coach"}, {"availability", "public"}}),
        routineItem({{"id", "hidden"}, {"name", "Hidden"}, {"creatorUid", "coach"}, {"availability", "private"},
                     {"assignedUserIds", {"someone"}}, {"createdAt", 900}}),
        programItem({{"id", "program"}, {"name", "Program Zeta"}, {"creatorUid", "coach"}, {"availability", "public"},
                     {"createdAt", 200}}),
        routineItem({{"id", "fav"}, {"name", "Fav"}, {"creatorUid", "coach"}, {"availability", "private"}}),
    };
}

ContentViewer contentMe()
{
    return {"me", {"fav", "program"}};
}

std::vector<std::string> contentIds(const std::vector<ContentItem> &items)
{
    std::vector<std::string> ids;
    for (const ContentItem &item : items)
        ids.push_back(item.id());
    return ids;
}

struct FilterCase {
    const char *name;
    std::vector<std::string> contentTypes;
    std::string sortBy;
    std::vector<std::string> sources;
    QString query;
    std::vector<std::string> expected;
};

const std::vector<std::string> kAllTypes{"workouts", "programs"};
const std::vector<std::string> kDefaultSources = FilterOptions{}.sources;

class FilterContentTable : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterContentTable, KeepsAndOrdersTheSelectedItems)
{
    const FilterCase &c = GetParam();
    FilterOptions filter;
    filter.contentTypes = c.contentTypes;
    filter.sortBy = c.sortBy;
    filter.sources = c.sources;
    const std::vector<ContentItem> catalogue = contentCatalogue();
    EXPECT_EQ(contentIds(filterContent(catalogue, filter, c.query, contentMe())), c.expected);
    // The catalogue keeps its order whatever the list shows.
    EXPECT_EQ(contentIds(catalogue), (std::vector<std::string>{"mine", "assigned", "public", "hidden", "program", "fav"}));
}

INSTANTIATE_TEST_SUITE_P(
    , FilterContentTable,
    ::testing::Values(
        FilterCase{"noContentTypes", {}, "latest", kDefaultSources, "", {}},
        FilterCase{"programsOnly", {"programs"}, "latest", kDefaultSources, "", {"program"}},
        FilterCase{"unknownTypeSelectsNothing", {"lectures"}, "latest", kDefaultSources, "", {}},
        // Created, assigned, public and favourite come in; undated items keep their order after the dated.
        FilterCase{"defaultLatest", kAllTypes, "latest", kDefaultSources, "", {"mine", "program", "assigned", "public", "fav"}},
        FilterCase{"azIsOrdinal", kAllTypes, "az", kDefaultSources, "", {"public", "fav", "program", "mine", "assigned"}},
        FilterCase{"otherOrderKeepsCatalogue", kAllTypes, "", kDefaultSources, "", {"mine", "assigned", "public", "program", "fav"}},
        FilterCase{"searchIgnoresCase", kAllTypes, "latest", kDefaultSources, "ZETA", {"mine", "program"}},
        FilterCase{"searchIsNotTrimmed", kAllTypes, "latest", kDefaultSources, " zeta", {"program"}},
        FilterCase{"searchInsideName", kAllTypes, "az", kDefaultSources, "a", {"public", "fav", "program", "mine", "assigned"}},
        FilterCase{"onlyPublic", kAllTypes, "latest", {"public"}, "", {"program", "public"}},
        FilterCase{"onlyCreated", kAllTypes, "latest", {"created"}, "", {"mine"}},
        FilterCase{"onlyAssigned", kAllTypes, "latest", {"assigned"}, "", {"assigned"}},
        // Favourites are routines: a program id among them selects nothing.
        FilterCase{"onlyFavorite", kAllTypes, "latest", {"favorite"}, "", {"fav"}},
        FilterCase{"allSelectsNothingByItself", kAllTypes, "latest", {"all"}, "", {}},
        FilterCase{"noSources", kAllTypes, "latest", {}, "", {}}),
    [](const ::testing::TestParamInfo<FilterCase> &info) { return std::string(info.param.name); });

TEST(FilterContent, SignedOutSeesPublicItemsOnly)
{
    EXPECT_EQ(contentIds(filterContent(contentCatalogue(), FilterOptions{}, "", ContentViewer{})),
              (std::vector<std::string>{"program", "public"}));
}

TEST(FilterContent, PlaceholdersPassTheDefaultFilterAndTheSearch)
{
    const std::vector<ContentItem> loading{ContentItem::of(std::make_shared<const Routine>(Routine::skeleton())),
                                           ContentItem::of(std::make_shared<const Program>(Program::skeleton()))};
    EXPECT_EQ(filterContent(loading, FilterOptions{}, "", contentMe()).size(), 2u);
    EXPECT_TRUE(filterContent(loading, FilterOptions{}, "no such name", contentMe()).empty());
}

TEST(FilterContent, AnEntryThatIsNeitherIsAProgrammingError)
{
    try {
        filterContent({ContentItem{}}, FilterOptions{}, "", contentMe());
        FAIL() << "no error";
    } catch (const std::logic_error &error) {
        EXPECT_STREQ(error.what(), "Not implemented");
    }
}

/// A content list page over a catalogue the test holds and changes.
class ContentListPage : public ::testing::Test {
protected:
    std::vector<ContentItem> catalogue = contentCatalogue();
    std::function<void()> catalogueChanged;
    ContentViewer viewer = contentMe();
    bool isCoach = false;
    bool isCoachingPlatform = true;
    int notSignedInDialogs = 0;
    int editorsOpened = 0;

    ContentListPageServices services()
    {
        ContentListPageServices s;
        s.catalog = [this] { return catalogue; };
        s.followCatalog = [this](QObject *, std::function<void()> changed) { catalogueChanged = std::move(changed); };
        s.viewer = [this] { return viewer; };
        s.isCoach = [this] { return isCoach; };
        s.isCoachingPlatform = [this] { return isCoachingPlatform; };
        s.showNotSignedInDialog = [this] { ++notSignedInDialogs; };
        s.openEditor = [this] { ++editorsOpened; };
        return s;
    }
};

// The program catalogue's search field speaks the App's language, as the workouts' does.
TEST_F(ContentListPage, TheProgramSearchHintIsInTheAppsLanguage)
{
    const test::EnglishRecordTexts texts;
    EXPECT_EQ(ProgramListPageViewModel(services()).searchHint(), "Search Programs....");
    test::ScopedAppLocale language;
    ASSERT_TRUE(language.switchTo(AppLocale::de));
    EXPECT_EQ(ProgramListPageViewModel(services()).searchHint(), "Programme suchen...");
}

TEST_F(ContentListPage, FiltersAgainOnEveryChangeOfCatalogueSearchAndFilter)
{
    ProgramListPageViewModel page(services());
    ContentListModel &list = *page.list();
    EXPECT_EQ(list.rowCount(), 5);

    page.setSearchQuery("zeta");
    EXPECT_EQ(contentIds(list.filteredItems()), (std::vector<std::string>{"mine", "program"}));

    catalogue.push_back(routineItem({{"id", "new"}, {"name", "Zeta New"}, {"creatorUid", "me"}, {"createdAt", 1000}}));
    catalogueChanged();
    EXPECT_EQ(contentIds(list.filteredItems()), (std::vector<std::string>{"new", "mine", "program"}));

    // The filter page's changes stay its own until they are applied.
    FilterOptionsDialogModel *dialog = page.openFilter();
    dialog->toggleSource("created");
    dialog->setSortIndex(1);
    EXPECT_EQ(page.filter(), FilterOptions{});
    EXPECT_EQ(list.rowCount(), 3);
    page.applyFilter(dialog);
    EXPECT_EQ(contentIds(list.filteredItems()), (std::vector<std::string>{"program"}));
    EXPECT_EQ(page.filter().sortBy, "az");
}

TEST_F(ContentListPage, ASearchRemovesAndInsertsRowsSoThatTheOthersStay)
{
    ProgramListPageViewModel page(services());
    ContentListModel &list = *page.list();
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    // Newest first: mine, program, assigned, public, fav.
    const QPersistentModelIndex mine = list.index(0);

    const struct {
        QString query;
        std::vector<std::string> shown;
        int removals;
        int insertions;
    } strokes[] = {
        {"zeta", {"mine", "program"}, 1, 0},
        {"i", {"mine", "assigned", "public"}, 1, 1},
        {"", {"mine", "program", "assigned", "public", "fav"}, 0, 2},
        {"p", {"program", "assigned", "public"}, 2, 0},
    };
    for (const auto &stroke : strokes) {
        removed.clear();
        inserted.clear();
        page.setSearchQuery(stroke.query);
        EXPECT_EQ(contentIds(list.filteredItems()), stroke.shown) << stroke.query.toStdString();
        EXPECT_EQ(removed.count(), stroke.removals) << stroke.query.toStdString();
        EXPECT_EQ(inserted.count(), stroke.insertions) << stroke.query.toStdString();
        for (int row = 0; row < list.rowCount(); ++row)
            EXPECT_EQ(list.data(list.index(row), ContentListModel::ItemIdRole).toString().toStdString(), stroke.shown[size_t(row)]);
    }
    EXPECT_EQ(resets.count(), 0);
    // The row of "mine" stayed while it was shown, and went with it.
    EXPECT_FALSE(mine.isValid());

    // Another order is a new list.
    FilterOptionsDialogModel *dialog = page.openFilter();
    dialog->setSortIndex(1);
    page.applyFilter(dialog);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(contentIds(list.filteredItems()), (std::vector<std::string>{"public", "program", "assigned"}));
}

TEST_F(ContentListPage, ResetThenApplyRestoresTheDefaultFilter)
{
    FilterOptions narrow;
    narrow.sources = {"public"};
    narrow.sortBy = "az";
    RoutineListPageOptions options;
    options.initialFilter = narrow;
    RoutineListPageViewModel page(services(), {}, options);
    EXPECT_EQ(page.filter(), narrow);

    FilterOptionsDialogModel *dialog = page.openFilter();
    EXPECT_FALSE(dialog->createdByYou());
    EXPECT_TRUE(dialog->publicContent());
    EXPECT_EQ(dialog->sortIndex(), 1);
    dialog->reset();
    EXPECT_TRUE(dialog->createdByYou() && dialog->assignedToYou() && dialog->publicContent());
    page.applyFilter(dialog);
    EXPECT_EQ(page.filter(), FilterOptions{});
    // Sources without a check box stay as they were.
    EXPECT_TRUE(page.filter().hasSource("favorite") && page.filter().hasSource("all"));
}

TEST_F(ContentListPage, AddAsksASignedOutUserToSignIn)
{
    ProgramListPageViewModel page(services());
    page.add();
    EXPECT_EQ(editorsOpened, 1);
    viewer = {};
    page.add();
    EXPECT_EQ(notSignedInDialogs, 1);
    EXPECT_EQ(editorsOpened, 1);
}

struct CoachCase {
    bool allowed;
    bool coach;
    bool platform;
};

class CoachDetails : public ContentListPage, public ::testing::WithParamInterface<CoachCase> {};

TEST_P(CoachDetails, ShowOnlyWhereAllowedForACoachOnTheCoachingPlatform)
{
    isCoach = GetParam().coach;
    isCoachingPlatform = GetParam().platform;
    RoutineListPageOptions options;
    options.isHomePageAppBar = GetParam().allowed;
    RoutineListPageViewModel page(services(), {}, options);
    EXPECT_EQ(page.list()->showCoachDetails(), GetParam().allowed && GetParam().coach && GetParam().platform);
}

INSTANTIATE_TEST_SUITE_P(, CoachDetails,
                         ::testing::Values(CoachCase{true, true, true}, CoachCase{false, true, true},
                                           CoachCase{true, false, true}, CoachCase{true, true, false}));

TEST_F(ContentListPage, RoutineListPicksAndHidesCreateWhileSearching)
{
    std::vector<std::string> picked;
    RoutineListPageOptions options;
    options.onSelected = [&](const Routine &routine) { picked.push_back(routine.id); };
    RoutineListPageViewModel page(services(), RoutineListDataConnectServices{}, options);
    EXPECT_TRUE(page.isRelational());
    EXPECT_TRUE(page.pickerMode());
    EXPECT_FALSE(page.showWorkoutGenerator());

    QSignalSpy searched(&page, &RoutineListPageViewModel::searchQueryChanged);
    EXPECT_TRUE(page.showAddRoutine());
    page.setSearchQuery(" ");
    EXPECT_FALSE(page.showAddRoutine());
    page.setSearchQuery("");
    EXPECT_TRUE(page.showAddRoutine());
    EXPECT_EQ(searched.count(), 2);

    page.selectRoutine(RoutineRecord(catalogue[0].routine));
    // Placeholders are not picked.
    page.selectRoutine(RoutineRecord(std::make_shared<const Routine>(Routine::skeleton())));
    EXPECT_EQ(picked, (std::vector<std::string>{"mine"}));
}

} // namespace
