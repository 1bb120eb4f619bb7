// The day cards of one list each load their program beside their routine: cards asking at once share one read, and
// the cards of another user's days drop the cached statuses once, so that no card cancels the reads of another.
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

TEST(DayCards, CardsOfOneProgramShareOneReadAndTheStatusesAreDroppedOnce)
{
    FakePageUi ui;
    std::map<std::string, std::vector<std::shared_ptr<QPromise<SchedulePtr>>>> reads;
    RoutinePageState::Services services;
    services.ui = &ui;
    test::setQuietRoutinePageServices(services);
    int resets = 0;
    services.resetExerciseStatuses = [&resets] { ++resets; };
    services.reportCaughtException = [](const std::string &, const std::string &, bool) {};
    services.nowMs = [] { return int64_t(0); };
    services.getRoutine = [](const std::string &id, bool, bool) {
        auto routine = std::make_shared<Routine>(Routine::skeleton());
        routine->id = id;
        routine->isSkeleton = false;
        return QtFuture::makeReadyFuture(RoutinePtr(routine));
    };
    services.getScheduleStatus = [&reads](const std::string &id) {
        auto read = std::make_shared<QPromise<SchedulePtr>>();
        read->start();
        reads[id].push_back(read);
        return read->future();
    };
    const auto day = [](const char *program, const char *routine, int64_t entry) {
        ScheduleEntry entryOf;
        entryOf.scheduleId = program;
        entryOf.routineId = routine;
        entryOf.phaseIndex = 0;
        entryOf.entryIndex = entry;
        return entryOf;
    };
    auto shared = std::make_shared<RoutinePageCardSource::Shared>();
    std::vector<std::unique_ptr<RoutinePageCardSource>> cards;
    for (const ScheduleEntry &each : {day("p1", "a", 0), day("p1", "b", 1), day("p1", "a", 2), day("p2", "c", 0)})
        cards.push_back(std::make_unique<RoutinePageCardSource>(RoutinePageCardSource::sharing(services, shared),
                                                                each, "client", RoutinePageCardSource::Routes{}, nullptr));
    drainEvents();
    ASSERT_EQ(reads["p1"].size(), 1u) << "three days of p1, one read";
    EXPECT_EQ(reads["p2"].size(), 1u);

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

    // Once answered, a card made later reads the program again, as it did before.
    cards.push_back(std::make_unique<RoutinePageCardSource>(RoutinePageCardSource::sharing(services, shared),
                                                            day("p1", "b", 3), "client", RoutinePageCardSource::Routes{},
                                                            nullptr));
    drainEvents();
    EXPECT_EQ(reads["p1"].size(), 2u);
}

TEST(DayCards, ACardShowsItsRoutineOnceItCameThoughItsProgramIsStillOnItsWay)
{
    FakePageUi ui;
    RoutinePageState::Services services;
    services.ui = &ui;
    test::setQuietRoutinePageServices(services);
    services.reportCaughtException = [](const std::string &, const std::string &, bool) {};
    services.nowMs = [] { return int64_t(0); };
    auto routineRead = std::make_shared<QPromise<RoutinePtr>>();
    routineRead->start();
    services.getRoutine = [routineRead](const std::string &, bool, bool) { return routineRead->future(); };
    auto programRead = std::make_shared<QPromise<SchedulePtr>>();
    programRead->start();
    services.getScheduleStatus = [programRead](const std::string &) { return programRead->future(); };
    ScheduleEntry day;
    day.scheduleId = "p1";
    day.routineId = "r1";
    int changes = 0;
    RoutinePageCardSource card(services, day, "client", {}, [&changes] { ++changes; });
    drainEvents();
    ASSERT_TRUE(card.routine() && card.routine()->isSkeleton) << "loading";

    auto routine = std::make_shared<Routine>(Routine::skeleton());
    routine->id = "r1";
    routine->isSkeleton = false;
    routineRead->addResult(routine);
    routineRead->finish();
    drainEvents();
    EXPECT_EQ(card.routine(), routine) << "the routine before its program";
    EXPECT_GE(changes, 1) << "and the card was told";

    programRead->addResult(std::make_shared<SequentialSchedule>());
    programRead->finish();
    drainEvents();
    EXPECT_EQ(card.routine(), routine) << "the state took the same routine";
}

} // namespace
