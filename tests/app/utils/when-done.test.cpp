#include "utils/then-for.h"
#include "utils/when-done.h"

#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::drainEvents;

TEST(WhenDone, DeliversValuesFailuresAndCancellationsWhileTheReceiverLives)
{
    QObject receiver;
    std::vector<std::string> seen;
    auto onError = [&](const std::exception &e) { seen.push_back(std::string("error: ") + e.what()); };

    QPromise<int> value;
    whenDone(&receiver, value.future(), [&](int v) { seen.push_back("value " + std::to_string(v)); }, onError);
    value.start();
    value.addResult(7);
    value.finish();

    QPromise<void> done;
    whenDone(&receiver, done.future(), [&] { seen.push_back("done"); }, onError);
    done.start();
    done.finish();

    QPromise<int> failed;
    whenDone(&receiver, failed.future(), [&](int) { seen.push_back("unexpected value"); }, onError);
    failed.start();
    failed.setException(std::make_exception_ptr(std::invalid_argument("bad key")));
    failed.finish();

    QPromise<int> cancelled;
    whenDone(&receiver, cancelled.future(), [&](int) { seen.push_back("unexpected value"); }, onError);
    cancelled.start();
    cancelled.future().cancel();
    cancelled.finish();

    drainEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"value 7", "done", "error: bad key",
                                              "error: the operation was cancelled"}));
}

TEST(WhenDone, StaysSilentOnceTheReceiverIsGone)
{
    bool called = false;
    QPromise<int> value;
    {
        QObject receiver;
        whenDone(&receiver, value.future(), [&](int) { called = true; }, [&](const std::exception &) { called = true; });
    }
    value.start();
    value.addResult(1);
    value.finish();
    drainEvents();
    EXPECT_FALSE(called);
}

// A step's result whose receiver died settles as a failure, so a recovering `onFailed` after it gives its
// value; left cancelled without a value, that recovery read a result that did not exist and crashed.
TEST(ThenFor, FailsTheResultWhenTheReceiverDiesFirst)
{
    QPromise<int> source;
    QFuture<int> recovered;
    {
        QObject receiver;
        recovered = thenFor<int>(&receiver, source.future(), [](int v) { return v * 2; })
                        .onFailed([](const std::exception &) { return -1; });
    }
    source.start();
    source.addResult(21);
    source.finish();
    ASSERT_TRUE(movara::test_support::waitFor(recovered));
    EXPECT_EQ(recovered.result(), -1);

    QPromise<int> live;
    QObject receiver;
    QFuture<int> doubled = thenFor<int>(&receiver, live.future(), [](int v) { return v * 2; });
    live.start();
    live.addResult(21);
    live.finish();
    ASSERT_TRUE(movara::test_support::waitFor(doubled));
    EXPECT_EQ(doubled.result(), 42);
}
