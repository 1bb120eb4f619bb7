#include "utils/then-taking.h"

#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

/// A value that counts the copies made of it; moves are free.
struct ThenTakingCounted {
    std::string text;
    int copies = 0;
    ThenTakingCounted() = default;
    explicit ThenTakingCounted(std::string t) : text(std::move(t)) {}
    ThenTakingCounted(const ThenTakingCounted &other) : text(other.text), copies(other.copies + 1) {}
    ThenTakingCounted(ThenTakingCounted &&) noexcept = default;
    ThenTakingCounted &operator=(const ThenTakingCounted &other)
    {
        text = other.text;
        copies = other.copies + 1;
        return *this;
    }
    ThenTakingCounted &operator=(ThenTakingCounted &&) noexcept = default;
};

} // namespace

TEST(ThenTaking, TheStepGetsTheValueWithoutACopyAndFailuresAndCancellationsPassBy)
{
    QPromise<ThenTakingCounted> value;
    value.start();
    QFuture<int> copies = thenTaking(value.future(), [](ThenTakingCounted v) { return v.text == "page" ? v.copies : -1; });
    value.addResult(ThenTakingCounted("page"));
    value.finish();
    copies.waitForFinished();
    drainEvents();
    ASSERT_TRUE(copies.isFinished());
    EXPECT_EQ(copies.result(), 0) << "the page reached the step as it was stored, not copied";

    bool ran = false;
    QPromise<ThenTakingCounted> failing;
    failing.start();
    QFuture<int> failed = thenTaking(failing.future(), [&ran](ThenTakingCounted) { ran = true; return 1; });
    failing.setException(std::make_exception_ptr(std::invalid_argument("refused")));
    failing.finish();
    try {
        failed.waitForFinished();
        ADD_FAILURE() << "the failure was lost";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "refused");
    }

    QPromise<ThenTakingCounted> cancelling;
    cancelling.start();
    QFuture<int> cancelled = thenTaking(cancelling.future(), [&ran](ThenTakingCounted) { ran = true; return 1; });
    cancelling.future().cancel();
    cancelling.finish();
    cancelled.waitForFinished();
    EXPECT_TRUE(cancelled.isCanceled());
    EXPECT_FALSE(ran) << "no step runs without a value";

    QPromise<ThenTakingCounted> throwing;
    throwing.start();
    QFuture<int> thrown = thenTaking(throwing.future(), [](ThenTakingCounted) -> int { throw std::runtime_error("bad page"); });
    throwing.addResult(ThenTakingCounted("page"));
    throwing.finish();
    EXPECT_THROW(thrown.waitForFinished(), std::runtime_error) << "the step's own failure fails the result";
}

TEST(OnFailedTaking, AValuePassesUncopiedAndOnlyAStandardFailureIsRecovered)
{
    QPromise<ThenTakingCounted> value;
    value.start();
    QFuture<ThenTakingCounted> passed =
        onFailedTaking(value.future(), [](const std::exception &) { return ThenTakingCounted("recovered"); });
    value.addResult(ThenTakingCounted("page"));
    value.finish();
    passed.waitForFinished();
    ASSERT_EQ(passed.resultCount(), 1);
    EXPECT_EQ(passed.constBegin()->text, "page");
    EXPECT_EQ(passed.constBegin()->copies, 0) << "the page passed on as it was stored, not copied";

    QPromise<ThenTakingCounted> failing;
    failing.start();
    std::string seen;
    QFuture<ThenTakingCounted> recovered = onFailedTaking(failing.future(), [&seen](const std::exception &e) {
        seen = e.what();
        return ThenTakingCounted("empty");
    });
    failing.setException(std::make_exception_ptr(std::invalid_argument("refused")));
    failing.finish();
    recovered.waitForFinished();
    ASSERT_EQ(recovered.resultCount(), 1);
    EXPECT_EQ(recovered.constBegin()->text, "empty");
    EXPECT_EQ(seen, "refused") << "the recovery hears of the failure";

    bool ran = false;
    QPromise<ThenTakingCounted> foreign;
    foreign.start();
    QFuture<ThenTakingCounted> unrecovered = onFailedTaking(foreign.future(), [&ran](const std::exception &) {
        ran = true;
        return ThenTakingCounted();
    });
    foreign.setException(std::make_exception_ptr(42));
    foreign.finish();
    EXPECT_THROW(unrecovered.waitForFinished(), int) << "a failure that is no std::exception passes on";

    QPromise<ThenTakingCounted> cancelling;
    cancelling.start();
    QFuture<ThenTakingCounted> cancelled = onFailedTaking(cancelling.future(), [&ran](const std::exception &) {
        ran = true;
        return ThenTakingCounted();
    });
    cancelling.future().cancel();
    cancelling.finish();
    cancelled.waitForFinished();
    EXPECT_TRUE(cancelled.isCanceled());
    EXPECT_FALSE(ran) << "neither a foreign failure nor a cancellation is recovered";
}
