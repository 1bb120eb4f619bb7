#pragma once

#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "embedding/standard-method-codec.h"
#include "host/services/auth/auth.service.h"
#include "host/services/documents/documents.service.h"
#include "host/services/functions/functions.service.h"
#include "host/services/remote-config/remote-config.service.h"
#include "support/event-loop.h"
#include "support/future-results.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace movara::test_support {

/// The host's back-end services on a temporary folder, joined to an App messenger the way the program
/// joins them, with the cheapest password hashing.
class BackendServicesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    host::BackendHost backend{dir.path(), dir.filePath("config"), backend::PasswordHashing::minimum()};
    std::shared_ptr<host::DocumentsService> documents = host::DocumentsService::create(hub.hostMessenger(), backend);
    std::shared_ptr<host::AuthService> auth = host::AuthService::create(hub.hostMessenger(), backend);
    std::shared_ptr<host::FunctionsService> functions = host::FunctionsService::create(hub.hostMessenger(), backend);

    /// Merges data into a document with the server's rights, before any request made after this call.
    void serverSet(const std::string &path, const backend::Json &data)
    {
        backend.postToWorker([this, path, data] {
            backend.documents().commitAsServer({{backend::DocumentWrite::Kind::set, path, data, true}});
        });
    }

    /// A document's data as the server holds it, past the access rules; null when it does not exist.
    backend::Json serverData(const std::string &path)
    {
        std::optional<backend::Json> data;
        backend.run<backend::Json>(
            [this, path] {
                const auto document = backend.documents().getAsServer(path);
                return document ? document->data : backend::Json();
            },
            [&](backend::Json value) { data = std::move(value); }, [&](const backend::BackendError &error) {
                ADD_FAILURE() << error.what();
                data = backend::Json();
            });
        EXPECT_TRUE(waitUntil([&] { return data.has_value(); }));
        return data.value_or(backend::Json());
    }

    /// Runs a relational operation as the signed-in caller and answers its data; a refusal fails the test.
    backend::Json relational(const std::string &operation, const backend::Json &variables)
    {
        backend::Json answer;
        bool done = false;
        backend.run<backend::Json>([this, operation, variables] { return backend.executeRelational(operation, variables); },
                                   [&](backend::Json value) { answer = std::move(value); done = true; },
                                   [&](const backend::BackendError &error) { ADD_FAILURE() << error.what(); done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return answer;
    }

    /// The code the future failed with, or "" when it succeeded.
    template <typename T> std::string failureCode(QFuture<T> future)
    {
        EXPECT_TRUE(waitFor(future));
        try {
            future.waitForFinished();
        } catch (const embedding::PlatformException &e) {
            return e.code();
        }
        return "";
    }
};

} // namespace movara::test_support
