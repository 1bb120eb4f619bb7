#pragma once

// A transport of the relational database client for tests of the access layer.

#include "sdk/data-connect.h"

#include <QFuture>
#include <QPromise>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace movara::testing {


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

} // namespace movara::testing
