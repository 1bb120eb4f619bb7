#include "components/pages/preset-list-page/exercise-preset-list-page.view-model.h"

#include "components/selection-views/preset-filter-dialog.view-model.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/virtual-single-shots.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace movara;
using namespace std::chrono_literals;
using movara::test_support::drainEvents;
using PresetPage = ExercisePresetListServices::Page;

namespace {

/// The library's pages from a server that answers when the test says; each request is listed as
/// "query@offset" ("" for the unsearched library) with the filters it was asked with.
class ExerciseLibraryList : public ::testing::Test {
protected:
    struct Request {
        std::string query;
        int64_t offset;
        PresetFilters filters;
        std::shared_ptr<QPromise<PresetPage>> answer;
    };
    movara::test::EnglishRecordTexts texts;
    std::vector<Request> requests;
    movara::test_support::VirtualSingleShots time;
    std::function<void()> presetsChanged;
    int editorsOpened = 0;
    bool coach = true;

    QFuture<PresetPage> ask(std::string query, int64_t limit, int64_t offset, const PresetFilters &filters)
    {
        EXPECT_EQ(limit, 50);
        auto promise = std::make_shared<QPromise<PresetPage>>();
        promise->start();
        requests.push_back({std::move(query), offset, filters, promise});
        return promise->future();
    }

    ExercisePresetListServices services()
    {
        ExercisePresetListServices s;
        s.fetchPage = [this](int64_t limit, int64_t offset, const PresetFilters &filters, bool ascending,
                             const std::optional<std::string> &key) {
            EXPECT_TRUE(ascending);
            EXPECT_EQ(key, "name");
            return ask("", limit, offset, filters);
        };
        s.searchPage = [this](const std::string &query, int64_t limit, int64_t offset, const PresetFilters &filters,
                              bool ascending, const std::optional<std::string> &key) {
            EXPECT_TRUE(ascending);
            EXPECT_EQ(key, "name");
            return ask(query, limit, offset, filters);
        };
        s.followPresets = [this](QObject *, std::function<void()> changed) { presetsChanged = std::move(changed); };
        s.singleShot = time.singleShot();
        s.canCreatePreset = [this] { return coach; };
        s.openNewPreset = [this] { ++editorsOpened; };
        s.userId = [] { return std::string("u1"); };
        return s;
    }

    static PresetPage page(const std::string &prefix, int count, bool hasMore)
    {
        PresetPage p;
        for (int i = 0; i < count; ++i)
            p.items.push_back(ExercisePreset::fromJson({{"id", prefix + std::to_string(i)}, {"name", prefix}}));
        p.hasMore = hasMore;
        return p;
    }

    void answer(size_t request, PresetPage p)
    {
        requests.at(request).answer->addResult(std::move(p));
        requests.at(request).answer->finish();
        drainEvents();
    }

    std::vector<std::string> asked() const
    {
        std::vector<std::string> list;
        for (const Request &r : requests)
            list.push_back(r.query + "@" + std::to_string(r.offset));
        return list;
    }
};

TEST_F(ExerciseLibraryList, SearchesAfterAPauseOfThreeHundredMillisecondsAndNotForBlanksAlone)
{
    ExercisePresetListPageViewModel list(services(), {});
    EXPECT_EQ(list.rowCount(), ExercisePresetListPageViewModel::kSkeletonRows);
    answer(0, page("lib", 3, false));

    list.searchChanged("p");
    time.advance(150ms);
    list.searchChanged("push");
    time.advance(299ms);
    EXPECT_EQ(requests.size(), 1u);
    time.advance(1ms);
    EXPECT_EQ(asked(), (std::vector<std::string>{"@0", "push@0"}));
    answer(1, page("push", 2, false));

    // Blanks around the loaded text do not reload.
    list.searchChanged("  push ");
    time.advance(300ms);
    EXPECT_EQ(requests.size(), 2u);

    // Clearing the field reloads the unsearched library, with the filters still applied.
    list.applyFilters(PresetFilters{.noEquipment = true});
    list.searchChanged("");
    time.advance(300ms);
    EXPECT_EQ(asked().back(), "@0");
    EXPECT_TRUE(requests.back().filters.noEquipment);
}

TEST_F(ExerciseLibraryList, PagesOfFiftyStopOnceNoMoreFollow)
{
    ExercisePresetListPageViewModel list(services(), {});
    answer(0, page("a", 50, true));
    list.scrolled(500, 1000);
    EXPECT_EQ(requests.size(), 1u) << "more than 200 pixels from the end";
    list.scrolled(800, 1000);
    ASSERT_EQ(asked().back(), "@50");
    list.scrolled(900, 1000);
    EXPECT_EQ(requests.size(), 2u) << "no second further page while one loads";
    answer(1, page("b", 12, false));
    EXPECT_EQ(list.rowCount(), 62);
    list.scrolled(1000, 1000);
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(ExerciseLibraryList, AStaleSlowAnswerNeverReplacesANewerOne)
{
    ExercisePresetListPageViewModel list(services(), {});
    list.searchChanged("squat");
    time.advance(300ms);
    list.applyFilters(PresetFilters{.muscleGroups = {"Quadrizeps"}});
    ASSERT_EQ(requests.size(), 3u);
    answer(2, page("quads", 2, false));
    answer(1, page("squat", 9, true));
    answer(0, page("lib", 50, true));
    ASSERT_EQ(list.presets().size(), 2u);
    EXPECT_EQ(list.presets()[0]->id, "quads0");
    EXPECT_FALSE(list.hasMore());

    // No further page while the first one loads.
    presetsChanged();
    list.loadMore();
    EXPECT_EQ(requests.size(), 4u);
}

TEST_F(ExerciseLibraryList, NothingFoundNamesTheSearchAndOffersToClearActiveFilters)
{
    ExercisePresetListPageViewModel list(services(), {});
    answer(0, page("x", 0, false));
    EXPECT_TRUE(list.showEmpty());
    EXPECT_EQ(list.emptyText(), "No exercises found");
    EXPECT_FALSE(list.hasActiveFilters());

    list.applyFilters(PresetFilters{.equipment = {"Bands"}});
    list.searchChanged(" zzz");
    time.advance(300ms);
    answer(2, page("x", 0, false));
    EXPECT_EQ(list.emptyText(), "No exercises found for \" zzz\"");
    EXPECT_TRUE(list.hasActiveFilters());

    list.clearFilters();
    EXPECT_FALSE(list.hasActiveFilters());
    EXPECT_EQ(asked().back(), "zzz@0");
    EXPECT_FALSE(requests.back().filters.hasActiveFilters());
}

TEST_F(ExerciseLibraryList, PickModeHandsBackThePresetWithTheUntrimmedText)
{
    std::vector<std::pair<std::string, std::string>> picked;
    ExercisePresetListOptions options;
    options.onPreset = [&](const ExercisePreset &preset, const std::string &text) { picked.emplace_back(preset.id, text); };
    options.onNewPreset = [&](const ExercisePreset &preset, const std::string &text) {
        picked.emplace_back("new:" + preset.createdBy.value_or(""), text);
    };
    ExercisePresetListPageViewModel list(services(), std::move(options));
    list.selectPreset(0);
    EXPECT_TRUE(picked.empty()) << "a placeholder row is not a preset";
    list.searchChanged("dip ");
    time.advance(300ms);
    answer(1, page("dip", 3, false));
    list.selectPreset(2);
    list.newPreset();
    EXPECT_EQ(picked, (std::vector<std::pair<std::string, std::string>>{{"dip2", "dip "}, {"new:u1", "dip "}}));
    EXPECT_EQ(editorsOpened, 0);
}

TEST_F(ExerciseLibraryList, NewExerciseIsOfferedOnlyToThoseTheEditorAdmits)
{
    ExercisePresetListPageViewModel list(services(), {});
    EXPECT_TRUE(list.canCreatePreset());
    list.newPreset();
    EXPECT_EQ(editorsOpened, 1);
    coach = false;
    EXPECT_FALSE(list.canCreatePreset());
    list.newPreset();
    EXPECT_EQ(editorsOpened, 1);
}

TEST_F(ExerciseLibraryList, TheFilterSheetAppliesItsValueAndReloads)
{
    ExercisePresetListPageViewModel list(services(), {});
    answer(0, page("a", 3, false));
    list.openFilters();
    ASSERT_NE(list.filterDialog(), nullptr);
    list.filterDialog()->toggleMuscleGroup("Chest");
    EXPECT_EQ(requests.size(), 1u) << "nothing applies before Apply";
    list.filterDialog()->apply();
    drainEvents();
    EXPECT_EQ(list.filterDialog(), nullptr);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests.back().filters.muscleGroups, (PresetFilters::Names{"Chest"}));
    EXPECT_TRUE(list.hasActiveFilters());
}

} // namespace
