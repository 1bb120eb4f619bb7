#pragma once

#include "models/json.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QFuture>
#include <QPromise>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

/// Reads a configuration document: its data (an empty object when it has none), or none when it does not
/// exist; a failed read fails the future.
using ConfigDocumentRead = std::function<QFuture<std::optional<Json>>()>;

/// One configuration document of the document database, loaded once and kept for the process: concurrent
/// callers share the load in flight, later ones are answered from memory, a forced fetch reads again. A
/// missing document or a failed read logs and gives none (the loaded configuration stays); failures never
/// reach the caller.
template <typename Config> class ConfigDocumentCache {
public:
    using Read = ConfigDocumentRead;

    struct Messages {
        /// Logged as a warning when the document does not exist.
        std::string missing;
        /// Logged as severe, with the error, when the read or the conversion fails.
        std::string failed;
    };

    ConfigDocumentCache(Read read, Messages messages) : m_state(std::make_shared<State>())
    {
        m_state->read = std::move(read);
        m_state->messages = std::move(messages);
    }

    QFuture<std::optional<Config>> fetch(bool force = false)
    {
        if (!force && m_state->config)
            return QtFuture::makeReadyFuture(m_state->config);
        if (!force && m_state->pending)
            return *m_state->pending;
        auto promise = std::make_shared<QPromise<std::optional<Config>>>();
        promise->start();
        const int64_t generation = ++m_state->generation;
        m_state->pending = promise->future();
        // The state, not the holder, is captured: a load that ends after its holder is gone changes nothing.
        std::shared_ptr<State> state = m_state;
        const auto settle = [state, promise, generation](std::optional<Config> config) {
            // Only the newest load is the one in flight; an older one that ends later leaves it be.
            if (state->generation == generation)
                state->pending.reset();
            promise->addResult(std::move(config));
            promise->finish();
        };
        const auto fail = [state, settle](const std::exception &error) {
            log().severe(state->messages.failed + ": " + error.what());
            settle(std::nullopt);
        };
        QFuture<std::optional<Json>> read;
        try {
            read = state->read();
        } catch (const std::exception &error) {
            fail(error);
            return promise->future();
        }
        whenDone(
            continuationAnchor(), std::move(read),
            [state, settle, fail](const std::optional<Json> &data) {
                if (!data) {
                    log().warning(state->messages.missing);
                    settle(std::nullopt);
                    return;
                }
                try {
                    Config config = Config::fromJson(data->is_null() ? Json::object() : *data);
                    state->config = config;
                    settle(std::move(config));
                } catch (const std::exception &error) {
                    fail(error);
                }
            },
            fail);
        return promise->future();
    }

    const std::optional<Config> &config() const { return m_state->config; }
    bool isFetching() const { return m_state->pending.has_value(); }

private:
    struct State {
        Read read;
        Messages messages;
        std::optional<Config> config;
        std::optional<QFuture<std::optional<Config>>> pending;
        int64_t generation = 0;
    };
    std::shared_ptr<State> m_state;
};

} // namespace movara
