#include "sdk/data-connect.h"
#include "sdk/data-connect-hold.h"
#include "support/future-results.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara::dataconnect {
namespace {

using test_support::failureOf;
using test_support::settled;

/// Answers each operation with its name, or fails the one named `failing`; remembers the order it was sent in.
class NamingTransport : public Transport {
public:
    QFuture<Json> execute(OperationKind, const std::string &operationName, const std::string &) override
    {
        sent.push_back(operationName);
        QPromise<Json> promise;
        promise.start();
        if (operationName == failing)
            promise.setException(std::make_exception_ptr(std::runtime_error("refused " + operationName)));
        else
            promise.addResult(Json{{"name", operationName}});
        promise.finish();
        return promise.future();
    }

    std::vector<std::string> sent;
    std::string failing;
};

/// Carries the answer as text too, as the channel to the back end does.
class TextTransport : public NamingTransport {
public:
    std::optional<QFuture<std::string>> executeText(OperationKind, const std::string &operationName, const std::string &) override
    {
        sent.push_back(operationName + " as text");
        return QtFuture::makeReadyFuture(std::string(R"({"text":")") + operationName + "\"}");
    }
};

class HeldOperations : public ::testing::Test {
protected:
    void SetUp() override { DataConnect::setTransport(&transport); }
    void TearDown() override
    {
        // The next test finds the operations going out at once.
        releaseOperations();
        DataConnect::setTransport(nullptr);
    }

    NamingTransport transport;
    DataConnect handle{ConnectorConfig{"europe-west3", "default", "movara-service"}};
};

TEST_F(HeldOperations, GoOutOnReleaseInTheOrderAskedWithTheirAnswersAndFailures)
{
    transport.failing = "Second";
    holdOperations();
    QFuture<Json> first = handle.execute(OperationKind::query, "First", "{}");
    QFuture<Json> second = handle.execute(OperationKind::query, "Second", "{}");
    std::optional<QFuture<std::string>> third = handle.executeText(OperationKind::mutation, "Third", "{}");
    EXPECT_TRUE(transport.sent.empty()) << "nothing is sent while held";
    EXPECT_FALSE(first.isFinished());
    ASSERT_TRUE(third.has_value()) << "held, the answer comes as text from any transport";

    releaseOperations();
    EXPECT_EQ(transport.sent, (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(settled(first), (Json{{"name", "First"}}));
    EXPECT_STREQ(failureOf<std::runtime_error>(second).what(), "refused Second");
    EXPECT_EQ(settled(*third), R"({"name":"Third"})") << "the JSON value's text from a transport without text";

    // Released, an operation goes at once; releasing again sends nothing twice.
    (void)handle.execute(OperationKind::query, "Fourth", "{}");
    releaseOperations();
    EXPECT_EQ(transport.sent, (std::vector<std::string>{"First", "Second", "Third", "Fourth"}));
}

TEST_F(HeldOperations, GoThroughTheTransportInstalledAtTheirRelease)
{
    TextTransport later;
    holdOperations();
    std::optional<QFuture<std::string>> text = handle.executeText(OperationKind::query, "Routine", "{}");
    QFuture<Json> value = handle.execute(OperationKind::query, "Schedule", "{}");
    DataConnect::setTransport(&later);
    releaseOperations();
    EXPECT_TRUE(transport.sent.empty());
    EXPECT_EQ(later.sent, (std::vector<std::string>{"Routine as text", "Schedule"}));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(settled(*text), R"({"text":"Routine"})");
    EXPECT_EQ(settled(value), (Json{{"name", "Schedule"}}));

    // Without a transport at its release, a held operation fails as one asked without a transport does.
    holdOperations();
    QFuture<Json> orphan = handle.execute(OperationKind::query, "Orphan", "{}");
    DataConnect::setTransport(nullptr);
    releaseOperations();
    EXPECT_THROW(settled(orphan), std::logic_error);
}

} // namespace
} // namespace movara::dataconnect
