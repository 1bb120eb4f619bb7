#include "utils/content-search/content-search.service.h"

#include "models/content/program/program.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/tutor.model.h"
#include "utils/content-search/content-search-rules.h"
#include "utils/content-search/content-search-sources.h"

#include "support/event-loop.h"
#include "support/fake-model-services.h"

#include <QElapsedTimer>
#include <QPromise>
#include <QFuture>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace movara;
using movara::test_support::waitFor;
using movara::test_support::waitUntil;

namespace {

std::vector<std::string> idsOf(const std::vector<TaggableContent> &items)
{
    std::vector<std::string> ids;
    for (const auto &item : items)
        ids.push_back(item.id);
    return ids;
}

std::vector<std::string> titlesOf(const std::vector<TaggableContent> &items)
{
    std::vector<std::string> titles;
    for (const auto &item : items)
        titles.push_back(item.title);
    return titles;
}

Routine routineNamed(const std::string &name)
{
    return Routine::fromJson({{"id", "r-" + name}, {"name", name}});
}

Program programNamed(const std::string &name)
{
    Program program = Program::create();
    program.id = "p-" + name;
    program.name = name;
    return program;
}

template <typename T> ContentSearchService::Search<T> answering(std::vector<T> found, int *calls = nullptr)
{
    return [found, calls](const std::string &) {
        if (calls)
            ++*calls;
        return QtFuture::makeReadyFuture(found);
    };
}

template <typename T> ContentSearchService::Search<T> failing()
{
    return [](const std::string &) {
        return QtFuture::makeExceptionalFuture<std::vector<T>>(std::make_exception_ptr(std::runtime_error("offline")));
    };
}

std::vector<TaggableContent> searchNow(ContentSearchService &service, const std::string &query, bool withCreate = false)
{
    auto pass = service.searchContent(query, withCreate);
    EXPECT_TRUE(waitFor(pass));
    return pass.results().empty() ? std::vector<TaggableContent>{} : pass.result();
}

} // namespace

TEST(ContentSearchRules, OffersCreateActionsByActionWordsAndKeywords)
{
    struct Case {
        const char *query;
        bool coach;
        std::vector<std::string> ids;
    };
    const std::vector<std::string> everyone = {"create-routine", "create-program", "create-schedule", "create-preset",
                                               "create-exercise", "create-prescription", "create-tutor"};
    const std::vector<std::string> coaches = {"create-routine", "create-program", "create-schedule",
                                              "create-preset", "create-exercise", "create-client",
                                              "create-prescription", "create-tutor", "create-assessment-form"};
    for (const Case &c : {Case{"new workout", false, everyone}, Case{"new workout", true, coaches},
                          Case{"", false, everyone}, Case{"invite", false, everyone},
                          Case{"workout plan", false, {"create-routine", "create-schedule"}},
                          Case{"exercise", false, {"create-preset", "create-exercise"}},
                          Case{"training program", false, {"create-program", "create-tutor"}},
                          Case{"client", false, {}}}) {
        EXPECT_EQ(idsOf(contentSearch::creationSuggestions(c.query, c.coach)), c.ids) << c.query;
    }
    EXPECT_EQ(contentSearch::creationSuggestions("exercise", false)[1].subtitle, "Add a new exercise preset");
    EXPECT_EQ(contentSearch::creationSuggestions("new", false)[4].subtitle, "Create new exercise preset");
}

TEST(ContentSearchRules, CutsLongLectureBodies)
{
    const std::string fifty(50, 'x');
    EXPECT_EQ(contentSearch::lectureSubtitle(fifty), "Lecture - " + fifty);
    EXPECT_EQ(contentSearch::lectureSubtitle(fifty + "y"), "Lecture - " + fifty + "...");
    EXPECT_EQ(contentSearch::lectureSubtitle(""), "Lecture");
}

TEST(ContentSearchService, MatchesWithoutSpacesAndHyphensAndRanksExactTitlesFirst)
{
    test::FakeModelServices services;
    ContentSearchService::Sources sources;
    sources.programs = [] { return std::vector{programNamed("Zebra pushup"), programNamed("Push Up"), programNamed("Pull")}; };
    sources.searchRoutines = answering(std::vector{routineNamed("Apushup")});
    ContentSearchService service(sources);

    EXPECT_EQ(titlesOf(searchNow(service, "pushup")), (std::vector<std::string>{"Push Up", "Apushup", "Zebra pushup"}));
    for (const char *query : {"push-up", "PUSHUP"})
        EXPECT_EQ(titlesOf(searchNow(service, query)).size(), 3u) << query;

    const auto withCreate = searchNow(service, "new pushup", true);
    EXPECT_TRUE(withCreate.front().isCreateAction());
    EXPECT_EQ(withCreate.front().userText(), "Create new routine");
}

TEST(ContentSearchService, KeepsTheCreateActionsAndTheFirstOtherItems)
{
    test::FakeModelServices services;
    std::vector<Routine> thirty;
    for (int i = 29; i >= 0; --i)
        thirty.push_back(routineNamed((i < 10 ? "Routine 0" : "Routine ") + std::to_string(i)));
    ContentSearchService::Sources sources;
    sources.searchRoutines = answering(thirty);
    sources.isCoach = [] { return true; };
    ContentSearchService service(sources);

    const auto results = searchNow(service, "new", true);
    ASSERT_EQ(results.size(), 20u);
    EXPECT_TRUE(results[8].isCreateAction());
    EXPECT_EQ(results[9].title, "Routine 00");
    EXPECT_EQ(results[19].title, "Routine 10");
}

TEST(ContentSearchService, AppliesEachSourcesFailureRule)
{
    test::FakeModelServices services;
    SequentialSchedule cached;
    cached.id = "s1";
    cached.title = "Strength block";
    cached.phases = std::vector<SchedulePhase>{SchedulePhase{}, SchedulePhase{}};
    (*cached.phases)[0].schedule.resize(3);
    ContentSearchService::Sources sources;
    sources.searchRoutines = failing<Routine>();
    sources.searchSchedules = failing<SequentialSchedule>();
    sources.cachedSchedules = [cached] { return std::vector{cached}; };
    ContentSearchService service(sources);

    const auto results = searchNow(service, "strength");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].subtitle, "Schedule - 2 Phases, 3 Days");
    EXPECT_EQ(results[0].userText(), "Strength block");

    // A failed lecture search fails the whole pass: the published list is empty.
    sources.searchLectures = failing<Tutor>();
    ContentSearchService failingService(sources);
    auto pass = failingService.searchContent("strength", false);
    ASSERT_TRUE(waitFor(pass));
    EXPECT_ANY_THROW(pass.waitForFinished());
    failingService.performSearch("strength");
    ASSERT_TRUE(waitUntil([&] { return !failingService.isLoading(); }));
    EXPECT_TRUE(failingService.searchResults().empty());
}

TEST(ContentSearchService, SearchesOnceAfterThePauseAndDropsOvertakenResults)
{
    test::FakeModelServices services;
    int calls = 0;
    std::vector<std::string> asked;
    std::shared_ptr<QPromise<std::vector<Routine>>> held;
    ContentSearchService::Sources sources;
    sources.searchRoutines = [&](const std::string &query) {
        ++calls;
        asked.push_back(query);
        if (held) {
            held->start();
            return held->future();
        }
        return QtFuture::makeReadyFuture(std::vector{routineNamed(query)});
    };
    ContentSearchService service(sources);

    QElapsedTimer clock;
    service.performSearch("pu", false);
    clock.start();
    auto second = service.performSearch("pull", false);
    EXPECT_TRUE(service.isLoading());
    ASSERT_TRUE(waitFor(second));
    EXPECT_GE(clock.elapsed(), ContentSearchService::kDebounceMs);
    EXPECT_EQ(asked, std::vector<std::string>{"pull"});
    EXPECT_FALSE(service.isLoading());
    ASSERT_EQ(service.searchResults().size(), 1u);
    EXPECT_EQ(service.selectedContent()->title, "pull");

    // A reset while a search runs: its results never appear and loading stays off.
    held = std::make_shared<QPromise<std::vector<Routine>>>();
    service.performSearch("push", false);
    ASSERT_TRUE(waitUntil([&] { return calls == 2; }));
    service.resetState();
    held->addResult(std::vector{routineNamed("push")});
    held->finish();
    movara::test_support::drainEvents();
    EXPECT_TRUE(service.searchResults().empty());
    EXPECT_FALSE(service.isLoading());
    EXPECT_FALSE(service.selectedContent().has_value());
}

TEST(ContentSearchService, MovesTheSelectionWithoutWrappingAround)
{
    test::FakeModelServices services;
    ContentSearchService::Sources sources;
    sources.searchRoutines = answering(std::vector{routineNamed("a1"), routineNamed("a2")});
    ContentSearchService service(sources);
    service.navigateSelection(1);
    EXPECT_EQ(service.selectedIndex(), 0);
    ASSERT_TRUE(waitFor(service.performSearch("a", false)));
    service.navigateSelection(-1);
    EXPECT_EQ(service.selectedIndex(), 0);
    service.navigateSelection(5);
    EXPECT_EQ(service.selectedIndex(), 1);
    EXPECT_EQ(service.selectedContent()->title, "a2");

    TaggableContent mismatched{"x", "x", "", ContentType::user, std::make_shared<const Routine>(routineNamed("x"))};
    EXPECT_THROW(mismatched.userText(), std::logic_error);
}
