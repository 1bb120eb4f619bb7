#pragma once

// The embedded back end's relational store in the benchmark's own process, reached as the channel would
// carry the operations (variables and data as text), for a coach "bench" of the organisation "org1".

#include "api/dataconnect/_base.h"
#include "backend/dataconnect/relational-store.h"
#include "sdk/answer-text.h"
#include "models/services/model-services.h"

#include <string>

namespace movara::benchmarks {

class InProcessTransport : public dataconnect::Transport {
public:
    explicit InProcessTransport(const std::string &fileName) : m_store(fileName) {}
    QFuture<Json> execute(dataconnect::OperationKind, const std::string &operationName, const std::string &variablesText) override
    {
        return QtFuture::makeReadyFuture(dataconnect::parseAnswerText(answerText(operationName, variablesText)));
    }
    std::optional<QFuture<std::string>> executeText(dataconnect::OperationKind, const std::string &operationName,
                                                    const std::string &variablesText) override
    {
        return QtFuture::makeReadyFuture(answerText(operationName, variablesText));
    }

private:
    std::string answerText(const std::string &operationName, const std::string &variablesText)
    {
        const backend::dataconnect::RelationalCaller caller{"bench", "org1", true, false, {}};
        return m_store.executeText(caller, operationName, Json::parse(variablesText));
    }

    backend::dataconnect::RelationalStore m_store;
};

class BenchOrganization : public ICurrentOrganization {
public:
    std::optional<std::string> organizationId() const override { return "org1"; }
    std::optional<std::string> loadedOrganizationId() const override { return "org1"; }
};

} // namespace movara::benchmarks
