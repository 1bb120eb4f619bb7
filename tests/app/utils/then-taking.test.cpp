#include "utils/then-taking.h"
#include "utils/then-for-taking.h"

#include "support/event-loop.h"

#include <QPromise>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

namespace {

/// How the future of a ThenForTaking case settles.
enum class ThenForTakingSettling { laterHere, alreadyAtTheCall, laterOnAnotherThread };

struct ThenForTakingCase {
    const char *name;
    ThenForTakingSettling settling;
    bool runsWithinTheSettling;
};

class ThenForTakingRuns : public testing::TestWithParam<ThenForTakingCase> {};

} // namespace

TEST_P(ThenForTakingRuns, OnTheInterfaceThreadWithTheValueUncopied)
{
    const ThenForTakingCase &c = GetParam();
    QObject receiver;
    QPromise<ThenTakingCounted> page;
    page.start();
    const auto settle = [&page] {
        page.addResult(ThenTakingCounted("page"));
        page.finish();
    };
    if (c.settling == ThenForTakingSettling::alreadyAtTheCall)
        settle();
    bool ran = false;
    QThread *ranOn = nullptr;
    QFuture<int> copies = thenForTaking<int>(&receiver, page.future(), [&](ThenTakingCounted value) {
        ran = true;
        ranOn = QThread::currentThread();
        return value.text == "page" ? value.copies : -1;
    });
    EXPECT_FALSE(ran) << "the step waits for the value";
    if (c.settling == ThenForTakingSettling::laterHere)
        settle();
    if (c.settling == ThenForTakingSettling::laterOnAnotherThread) {
        std::unique_ptr<QThread> other(QThread::create(settle));
        other->start();
        other->wait();
    }
    EXPECT_EQ(ran, c.runsWithinTheSettling);
    drainEvents();
    ASSERT_TRUE(ran);
    EXPECT_EQ(ranOn, QThread::currentThread()) << "the step runs on the interface thread";
    ASSERT_TRUE(copies.isFinished());
    EXPECT_EQ(copies.result(), 0) << "the value reached the step as it was stored, not copied";
}

INSTANTIATE_TEST_SUITE_P(, ThenForTakingRuns,
                         testing::Values(ThenForTakingCase{"SettledLaterHere", ThenForTakingSettling::laterHere, true},
                                         ThenForTakingCase{"AlreadySettled", ThenForTakingSettling::alreadyAtTheCall, false},
                                         ThenForTakingCase{"SettledOnAnotherThread",
                                                           ThenForTakingSettling::laterOnAnotherThread, false}),
                         [](const testing::TestParamInfo<ThenForTakingCase> &info) { return std::string(info.param.name); });

TEST(ThenForTaking, FailuresCancellationsAndAGoneReceiverFailTheResultWithoutTheStep)
{
    struct Case {
        const char *name;
        std::function<void(QPromise<ThenTakingCounted> &, std::unique_ptr<QObject> &)> settle;
        const char *failure;
    };
    const auto withValue = [](QPromise<ThenTakingCounted> &promise) {
        promise.addResult(ThenTakingCounted("page"));
        promise.finish();
    };
    const std::vector<Case> cases = {
        {"a failed future",
         [](QPromise<ThenTakingCounted> &promise, std::unique_ptr<QObject> &) {
             promise.setException(std::make_exception_ptr(std::invalid_argument("refused")));
             promise.finish();
         },
         "refused"},
        {"a cancelled future",
         [](QPromise<ThenTakingCounted> &promise, std::unique_ptr<QObject> &) {
             promise.future().cancel();
             promise.finish();
         },
         "the operation was cancelled"},
        {"a receiver gone first",
         [&](QPromise<ThenTakingCounted> &promise, std::unique_ptr<QObject> &receiver) {
             receiver.reset();
             withValue(promise);
         },
         "the receiver is gone"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto receiver = std::make_unique<QObject>();
        QPromise<ThenTakingCounted> promise;
        promise.start();
        bool ran = false;
        QFuture<int> result = thenForTaking<int>(receiver.get(), promise.future(), [&ran](ThenTakingCounted) {
            ran = true;
            return 1;
        });
        c.settle(promise, receiver);
        drainEvents();
        EXPECT_FALSE(ran);
        ASSERT_TRUE(result.isFinished());
        try {
            result.waitForFinished();
            ADD_FAILURE() << "the result did not fail";
        } catch (const std::exception &e) {
            EXPECT_STREQ(e.what(), c.failure);
        }
    }

    QObject receiver;
    QPromise<ThenTakingCounted> throwing;
    throwing.start();
    QFuture<int> thrown = thenForTaking<int>(&receiver, throwing.future(),
                                             [](ThenTakingCounted) -> int { throw std::runtime_error("bad page"); });
    withValue(throwing);
    drainEvents();
    EXPECT_THROW(thrown.waitForFinished(), std::runtime_error) << "the step's own failure fails the result";
}
