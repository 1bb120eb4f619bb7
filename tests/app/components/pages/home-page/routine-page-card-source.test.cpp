// A day card shows its routine from a read without the exercises; the routine page's state, which reads the
// program and the statuses too, is made only when the card is opened or started. Cards opened at once share
// their program's read, and the cards of another user's days drop the cached statuses once, so that no card
// cancels the reads of another.
#include "components/pages/home-page/routine-page-card-source.h"

#include "app/blocs/routine-page-fakes.h"
#include "support/event-loop.h"
#include "support/quiet-routine-page-services.h"

#include <gtest/gtest.h>

#include <QPromise>

#include <map>
#include <memory>
#include <vector>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::FakePageUi;

namespace {

RoutinePtr loadedRoutine(const std::string &id)
{
    auto routine = std::make_shared<Routine>(Routine::skeleton());
    routine->id = id;
    routine->isSkeleton = false;
    return routine;
}

RoutinePageState::Services quietServices(FakePageUi &ui)
{
    RoutinePageState::Services services;
    services.ui = &ui;
    test::setQuietRoutinePageServices(services);
    services.reportCaughtException = [](const std::string &, const std::string &, bool) {};
    services.nowMs = [] { return int64_t(0); };
    return services;
}

ScheduleEntry dayOf(const char *program, const char *routine, int64_t entry)
{
    ScheduleEntry day;
    if (program)
        day.scheduleId = program;
    day.routineId = routine;
    day.phaseIndex = 0;
    day.entryIndex = entry;
    return day;
}

TEST(DayCards, ACardReadsItsRoutineAloneUntilOpenedAndCardsOpenedAtOnceShareTheirProgramsRead)
{
    FakePageUi ui;
    std::map<std::string, std::vector<std::shared_ptr<QPromise<SchedulePtr>>>> reads;
    std::vector<bool> routineReadsWithExercises;
    RoutinePageState::Services services = quietServices(ui);
    int resets = 0;
    services.resetExerciseStatuses = [&resets] { ++resets; };
    services.getRoutine = [&routineReadsWithExercises](const std::string &id, bool, bool withExercises) {
        routineReadsWithExercises.push_back(withExercises);
        return QtFuture::makeReadyFuture(loadedRoutine(id));
    };
    services.getScheduleStatus = [&reads](const std::string &id) {
        auto read = std::make_shared<QPromise<SchedulePtr>>();
        read->start();
        reads[id].push_back(read);
        return read->future();
    };
    auto shared = std::make_shared<RoutinePageCardSource::Shared>();
    std::vector<std::unique_ptr<RoutinePageCardSource>> cards;
    for (const ScheduleEntry &each : {dayOf("p1", "a", 0), dayOf("p1", "b", 1), dayOf("p1", "a", 2), dayOf("p2", "c", 0)})
        cards.push_back(std::make_unique<RoutinePageCardSource>(RoutinePageCardSource::sharing(services, shared),
                                                                each, "client", RoutinePageCardSource::Routes{}, nullptr));
    drainEvents();
    EXPECT_EQ(routineReadsWithExercises, std::vector<bool>(4, false)) << "each card reads its routine without exercises";
    EXPECT_TRUE(reads.empty()) << "and no program";
    EXPECT_EQ(cards[1]->routine()->id, "b");
    EXPECT_EQ(cards[1]->pageState(), nullptr);

    std::vector<RoutinePageState *> opened;
    RoutinePageCardSource::Routes routes{.openRoutinePage = [&opened](RoutinePageState &state) { opened.push_back(&state); }};
    cards.front() = std::make_unique<RoutinePageCardSource>(RoutinePageCardSource::sharing(services, shared),
                                                            dayOf("p1", "a", 0), "client", routes, nullptr);
    drainEvents();
    for (const auto &card : cards)
        card->openRoutinePage();
    cards.front()->openRoutinePage();
    drainEvents();
    ASSERT_EQ(reads["p1"].size(), 1u) << "three days of p1 opened at once, one read";
    EXPECT_EQ(reads["p2"].size(), 1u);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], opened[1]) << "a card opened again opens the state it made";
    EXPECT_EQ(opened[0], cards.front()->pageState());
    EXPECT_EQ(opened[0]->routine()->id, "a") << "the state starts from the routine the card read";
    EXPECT_EQ(routineReadsWithExercises.size(), 5u) << "which it did not read again";

    auto program = std::make_shared<SequentialSchedule>();
    program->id = "p1";
    reads["p1"].front()->addResult(program);
    reads["p1"].front()->finish();
    auto other = std::make_shared<SequentialSchedule>();
    other->id = "p2";
    reads["p2"].front()->addResult(other);
    reads["p2"].front()->finish();
    drainEvents();
    EXPECT_EQ(resets, 1) << "the client's statuses are dropped for the first card only";

    // Once answered, a card opened later reads the program again, as it did before.
    cards.push_back(std::make_unique<RoutinePageCardSource>(RoutinePageCardSource::sharing(services, shared),
                                                            dayOf("p1", "b", 3), "client", RoutinePageCardSource::Routes{},
                                                            nullptr));
    cards.back()->openRoutinePage();
    drainEvents();
    EXPECT_EQ(reads["p1"].size(), 2u);
}

TEST(DayCards, AStartTappedBeforeTheRoutineCameStartsOnceTheStateHasLoaded)
{
    FakePageUi ui;
    RoutinePageState::Services services = quietServices(ui);
    // The card's read without exercises, then the state's read of the whole routine.
    std::vector<std::pair<bool, std::shared_ptr<QPromise<RoutinePtr>>>> reads;
    services.getRoutine = [&reads](const std::string &, bool, bool withExercises) {
        auto read = std::make_shared<QPromise<RoutinePtr>>();
        read->start();
        reads.emplace_back(withExercises, read);
        return read->future();
    };
    std::vector<std::string> started;
    services.startWorkout = [&started](Routine routine, const std::optional<std::string> &, const std::optional<SelectedScheduleEntry> &,
                                       bool) {
        started.push_back(routine.id);
        return QtFuture::makeReadyFuture(true);
    };
    int changes = 0;
    RoutinePageCardSource card(services, dayOf(nullptr, "r1", 0), std::nullopt, {}, [&changes] { ++changes; });
    drainEvents();
    ASSERT_TRUE(card.routine() && card.routine()->isSkeleton) << "loading";

    card.startWorkout();
    card.startWorkout();
    drainEvents();
    ASSERT_EQ(reads.size(), 2u) << "the tap made the state, which reads the routine whole";
    EXPECT_FALSE(reads[0].first);
    EXPECT_TRUE(reads[1].first);
    EXPECT_TRUE(started.empty()) << "nothing to start yet";

    const RoutinePtr light = loadedRoutine("r1");
    reads[0].second->addResult(light);
    reads[0].second->finish();
    drainEvents();
    EXPECT_EQ(card.routine(), light) << "the card shows the routine while the state still reads it";
    EXPECT_GE(changes, 1) << "and was told";
    EXPECT_TRUE(started.empty());

    const RoutinePtr whole = loadedRoutine("r1");
    reads[1].second->addResult(whole);
    reads[1].second->finish();
    drainEvents();
    EXPECT_EQ(card.routine(), whole);
    EXPECT_EQ(started, std::vector<std::string>{"r1"}) << "two taps before the load, one start after it";
}

TEST(DayCards, AFailedReadShowsAnEmptyCardAndALaterSaveOfTheRoutineIsShown)
{
    FakePageUi ui;
    RoutinePageState::Services services = quietServices(ui);
    QObject cache;
    RoutinePtr cached;
    services.watchRoutineCache = [&cache](QObject *receiver, std::function<void()> onChange) {
        QObject::connect(&cache, &QObject::objectNameChanged, receiver, std::move(onChange));
    };
    services.cachedRoutine = [&cached](const std::string &) { return cached; };
    services.getRoutine = [](const std::string &id, bool, bool) {
        if (id == "gone")
            return QtFuture::makeExceptionalFuture<RoutinePtr>(std::make_exception_ptr(std::runtime_error("not found")));
        auto routine = loadedRoutine(id);
        routine->editedAt = 10;
        return QtFuture::makeReadyFuture(RoutinePtr(routine));
    };
    RoutinePageCardSource failed(services, dayOf(nullptr, "gone", 0), std::nullopt, {}, nullptr);
    RoutinePageCardSource shown(services, dayOf(nullptr, "r1", 1), std::nullopt, {}, nullptr);
    drainEvents();
    EXPECT_EQ(failed.routine(), nullptr);

    auto older = loadedRoutine("r1");
    older->editedAt = 5;
    cached = older;
    cache.setObjectName("older");
    EXPECT_NE(shown.routine(), older) << "an older copy is not taken";
    auto renamed = loadedRoutine("r1");
    renamed->editedAt = 20;
    cached = renamed;
    cache.setObjectName("renamed");
    EXPECT_EQ(shown.routine(), renamed);
}

} // namespace
