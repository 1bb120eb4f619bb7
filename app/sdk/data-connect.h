#pragma once

#include "embedding/in-order-decoding.h"
#include "embedding/method-reply.h"
#include "embedding/standard-method-codec.h"
#include "models/json.h"

#include <QFuture>
#include <QPromise>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace movara {
class ServiceChannel;
}

namespace movara::dataconnect {

/// Where a connector's operations live on the relational database service.
struct ConnectorConfig {
    std::string location;
    std::string connector;
    std::string serviceId;

    bool operator==(const ConnectorConfig &) const = default;
};

enum class OperationKind { query, mutation };

/// The database refused or failed the operation itself (bad variables, no permission, its own failure), as
/// told apart from a transport that could not reach it and from an answer that could not be decoded. The code
/// is one of the shared ones ("invalid-argument", "permission-denied", "unavailable", "internal", ...).
class OperationError : public embedding::PlatformException {
public:
    using embedding::PlatformException::PlatformException;
};

/// Carries one operation to the database and back: its name and variables text out, the data object of
/// the answer in. Failures keep the service's code.
class Transport {
public:
    virtual ~Transport() = default;
    virtual QFuture<Json> execute(OperationKind kind, const std::string &operationName,
                                  const std::string &variablesText) = 0;
    /// The same answer as the JSON text of its data object, from a transport that carries it as text: the
    /// client then decodes the text straight into its records. None from a transport that has only the JSON
    /// value; the client then takes execute's.
    virtual std::optional<QFuture<std::string>> executeText(OperationKind, const std::string &, const std::string &)
    {
        return std::nullopt;
    }
};

/// The relational database service's method channel as a transport.
class ChannelTransport : public Transport {
public:
    static constexpr const char *kChannel = "movara/data-connect";

    explicit ChannelTransport(const ServiceChannel &channel) : m_channel(channel) {}
    QFuture<Json> execute(OperationKind kind, const std::string &operationName,
                          const std::string &variablesText) override;
    std::optional<QFuture<std::string>> executeText(OperationKind kind, const std::string &operationName,
                                                    const std::string &variablesText) override;

private:
    const ServiceChannel &m_channel;
};

/// The handle of one connector configuration; there is one per configuration for the life of the process,
/// and every connector of that configuration shares it. It executes through the transport installed for
/// the process, so a handle made before the transport works once it is there.
class DataConnect {
public:
    /// The process's handle of this configuration.
    static std::shared_ptr<DataConnect> instanceFor(const ConnectorConfig &config);
    /// Installs the transport of every handle (the composition root's, or a test's); null removes it.
    static void setTransport(Transport *transport);

    const ConnectorConfig &config() const { return m_config; }
    /// Fails with std::logic_error when no transport is installed.
    QFuture<Json> execute(OperationKind kind, const std::string &operationName, const std::string &variablesText) const;
    /// The answer as text, when the transport carries it so (see Transport::executeText).
    std::optional<QFuture<std::string>> executeText(OperationKind kind, const std::string &operationName,
                                                    const std::string &variablesText) const;

    explicit DataConnect(ConnectorConfig config) : m_config(std::move(config)) {}

private:
    ConnectorConfig m_config;
};

/// The value a settled future holds, read in place: the reference lives as long as the future. A failed
/// future throws its failure, and one cancelled before it had a value throws as a failure too. (Taking the
/// value out would reset the future's state, which a chain of continuations still reads.)
template <typename T> const T &settledValue(const QFuture<T> &future)
{
    // Waiting on a settled future rethrows its failure.
    QFuture<T>(future).waitForFinished();
    if (future.resultCount() == 0)
        throw std::runtime_error("The operation was cancelled before it answered");
    return *future.constBegin();
}

/// What an execution gives: the decoded data and the variables it ran with.
template <typename Data, typename Variables>
struct OperationResult {
    Data data;
    Variables variables;
};

/// A query or mutation with its variables, ready to execute. A query's variables text is fixed when the
/// reference is made; a mutation's when it executes, so a holder set in between travels with it.
template <typename Data, typename Variables>
class OperationRef {
public:
    OperationRef(std::shared_ptr<DataConnect> dataConnect, OperationKind kind, std::string operationName,
                 Variables variables)
        : m_dataConnect(std::move(dataConnect)), m_kind(kind), m_operationName(std::move(operationName)),
          m_variables(std::move(variables))
    {
        if (m_kind == OperationKind::query)
            m_variablesText = m_variables.toJson().dump();
    }

    OperationKind kind() const { return m_kind; }
    const std::string &operationName() const { return m_operationName; }
    const Variables &variables() const { return m_variables; }

    /// Completes with the decoded data, or fails with the transport's failure or a DecodingError.
    QFuture<OperationResult<Data, Variables>> execute() const
    {
        const std::string text = m_kind == OperationKind::query ? m_variablesText : m_variables.toJson().dump();
        // An answer that comes as text is decoded straight from it into the records, read in place where its
        // future holds it.
        // A large answer is read on a worker and handed back here, so that the interface keeps drawing.
        using Result = OperationResult<Data, Variables>;
        if (auto answer = m_dataConnect->executeText(m_kind, m_operationName, text))
            return std::move(*answer)
                .then([variables = m_variables](QFuture<std::string> done) {
                    const std::string &answerText = settledValue(done);
                    auto promise = std::make_shared<QPromise<Result>>();
                    promise->start();
                    embedding::inOrderDecoding::decodeHandedOver(
                        reinterpret_cast<const uint8_t *>(answerText.data()), answerText.size(),
                        [promise, variables](const uint8_t *data, size_t size) {
                            return embedding::settling(promise, [&] {
                                return Result{
                                    Data::fromAnswerText(std::string_view(reinterpret_cast<const char *>(data), size)),
                                    variables};
                            });
                        });
                    return promise->future();
                })
                .unwrap();
        // Else the answer is decoded where its future holds it: a continuation taking the value, even by
        // reference, receives a copy, and a list's answer is large. The transport's future is this
        // continuation's alone, so the decoder takes the answer apart, moving its texts, lists and rows into
        // the records instead of copying them. (The store shows its value as const only.)
        return m_dataConnect->execute(m_kind, m_operationName, text).then([variables = m_variables](QFuture<Json> answer) {
            Json &stored = const_cast<Json &>(settledValue(answer));
            return OperationResult<Data, Variables>{Data::fromJson(std::move(stored)), variables};
        });
    }

private:
    std::shared_ptr<DataConnect> m_dataConnect;
    OperationKind m_kind;
    std::string m_operationName;
    Variables m_variables;
    std::string m_variablesText;
};

} // namespace movara::dataconnect
