#pragma once

// A transport of the relational database client for tests of the access layer.

#include "api/dataconnect/_base.h"
#include "sdk/data-connect.h"
#include "support/fake-model-services.h"
#include "support/virtual-tick-source.h"
#include "utils/debug-print.h"
#include "utils/logging.h"

#include <gtest/gtest.h>

#include <QFuture>
#include <QPromise>

#include <functional>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace movara::test_support {


using dataconnect::OperationKind;
using dataconnect::Transport;

/// Answers each operation by name: with data, with a failure, or not yet (held until the test answers).
class ScriptedTransport : public Transport {
public:
    QFuture<Json> execute(OperationKind, const std::string &operationName, const std::string &variablesText) override
    {
        sent.push_back({operationName, Json::parse(variablesText)});
        QPromise<Json> promise;
        promise.start();
        QFuture<Json> future = promise.future();
        if (held.count(operationName)) {
            pending.push_back(std::move(promise));
            return future;
        }
        if (const auto failure = failures.find(operationName); failure != failures.end()) {
            promise.setException(failure->second);
        } else if (failWhen && failWhen(operationName, sent.back().variables)) {
            promise.setException(failWhen(operationName, sent.back().variables));
        } else {
            promise.addResult(answers.count(operationName) ? answers[operationName] : Json::object());
        }
        promise.finish();
        return future;
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto &s : sent)
            result.push_back(s.operation);
        return result;
    }

    struct Sent {
        std::string operation;
        Json variables;
    };
    std::vector<Sent> sent;
    std::map<std::string, Json> answers;
    std::map<std::string, std::exception_ptr> failures;
    std::set<std::string> held;
    /// A failure for one call of an operation, chosen by its variables; null lets the call answer.
    std::function<std::exception_ptr(const std::string &operation, const Json &variables)> failWhen;
    std::vector<QPromise<Json>> pending;
};

/// A test of the access layer: "u1" signed in with "org1" selected, every operation sent to a scripted
/// transport, the "[DataConnect] " lines and the severe log entries collected.
class DataConnectAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        services.user = "u1";
        services.organization = "org1";
        dataconnect::DataConnect::setTransport(&transport);
        previousPrinter = setDebugPrinter([this](std::string_view line) { lines.emplace_back(line); });
        subscription = Logger::listen([this](const LogRecord &record) {
            if (record.level == LogLevel::severe)
                severes.push_back(record.message);
        });
    }
    void TearDown() override
    {
        qunsetenv("MOVARA_TEST_HARNESS");
        dataconnect::DataConnect::setTransport(nullptr);
        setDebugPrinter(previousPrinter);
    }

    bool printed(const std::string &line) const
    {
        return std::find(lines.begin(), lines.end(), "[DataConnect] " + line) != lines.end();
    }

    test::FakeModelServices services;
    ScriptedTransport transport;
    DebugPrinter previousPrinter;
    Logger::Subscription subscription;
    std::vector<std::string> lines;
    std::vector<std::string> severes;
};

/// The same with the time-outs of the paged reads on virtual time: clock->advance() makes them fall due.
class TimedDataConnectAccessTest : public DataConnectAccessTest {
protected:
    void SetUp() override
    {
        DataConnectAccessTest::SetUp();
        dataconnect::setTimeoutTickSource([clock = clock]() { return std::make_unique<VirtualTickSource>(clock); });
    }
    void TearDown() override
    {
        DataConnectAccessTest::TearDown();
        dataconnect::setTimeoutTickSource({});
    }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
};

} // namespace movara::test_support
