// Requests of one key under way at once are answered by one start, each caller with its own future.

#include "utils/in-flight.h"

#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

TEST(InFlight, RequestsOfOneKeyUnderWayJoinTheFirstAndAskAgainOnceItIsAnswered)
{
    InFlight<int> reads;
    std::vector<std::shared_ptr<QPromise<int>>> started;
    const auto start = [&] {
        auto promise = std::make_shared<QPromise<int>>();
        promise->start();
        started.push_back(promise);
        return promise->future();
    };
    QFuture<int> first = reads.join("a", start), second = reads.join("a", start), other = reads.join("b", start);
    ASSERT_EQ(started.size(), 2u) << "one start for a, one for b";
    started[0]->addResult(7);
    started[0]->finish();
    drainEvents();
    ASSERT_TRUE(first.isFinished() && second.isFinished());
    EXPECT_EQ(first.result(), 7);
    EXPECT_EQ(second.result(), 7);
    EXPECT_FALSE(other.isFinished());

    QFuture<int> later = reads.join("a", start);
    ASSERT_EQ(started.size(), 3u) << "an answered key is asked again";
    started[2]->setException(std::make_exception_ptr(std::runtime_error("unavailable")));
    started[2]->finish();
    QFuture<int> joined = reads.join("b", start);
    started[1]->addResult(3);
    started[1]->finish();
    drainEvents();
    EXPECT_THROW(later.waitForFinished(), std::runtime_error);
    EXPECT_EQ(joined.result(), 3);
    EXPECT_EQ(other.result(), 3);
}

TEST(InFlight, CallersAreAnsweredWhenTheRequestsOutliveIt)
{
    auto read = std::make_shared<QPromise<int>>();
    read->start();
    QFuture<int> first, second;
    {
        InFlight<int> reads;
        first = reads.join("a", [&read] { return read->future(); });
        second = reads.join("a", [&read] { return read->future(); });
    }
    read->addResult(4);
    read->finish();
    drainEvents();
    ASSERT_TRUE(first.isFinished() && second.isFinished());
    EXPECT_EQ(first.result(), 4);
    EXPECT_EQ(second.result(), 4);
}

} // namespace
