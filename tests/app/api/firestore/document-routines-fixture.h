#pragma once

#include "api/firestore/_base.h"
#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/backend/backend-host.h"
#include "backend/sqlite-database.h"
#include "host/services/documents/documents.service.h"
#include "models/services/model-services.h"
#include "sdk/document-database.h"
#include "support/future-results.h"
#include "utils/debug-print.h"
#include "utils/logging.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara::test_support {

/// Catches what the routines print to the debug console and log.
struct RoutineOutput {
    std::vector<std::string> printed;
    std::vector<LogRecord> logged;
    DebugPrinter previous = setDebugPrinter([this](std::string_view line) { printed.emplace_back(line); });
    Logger::Subscription listener = Logger::listen([this](const LogRecord &record) { logged.push_back(record); });
    ~RoutineOutput() { setDebugPrinter(previous); }

    bool wasLogged(LogLevel level, const std::string &start) const
    {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const LogRecord &r) { return r.level == level && r.message.starts_with(start); });
    }
    bool wasPrinted(const std::string &start) const
    {
        return std::any_of(printed.begin(), printed.end(), [&](const std::string &line) { return line.starts_with(start); });
    }
};

/// The organisation selection and the loaded organisation record that the routines read, set by the test.
class SelectedOrganization : public ICurrentOrganization {
public:
    std::optional<std::string> organizationId() const override { return selected; }
    std::optional<std::string> loadedOrganizationId() const override { return loaded; }
    std::optional<std::string> selected;
    std::optional<std::string> loaded;
};

/// The document routines over the embedded back end on a temporary folder. alice and bob are members of
/// org1, carol of none, dave coaches org1 and owen org2; every request runs as the caller set with as().
class DocumentRoutinesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    host::BackendHost backend{dir.path(), dir.filePath("config")};
    std::shared_ptr<host::DocumentsService> documentsService = host::DocumentsService::create(hub.hostMessenger(), backend);
    DocumentDatabase documents{appMessenger};
    SelectedOrganization organization;
    std::unique_ptr<ModelServicesScope> services;
    RoutineOutput output;

    void SetUp() override
    {
        firestore::setDefaultDatabase(&documents);
        setMode(true);
        serverSet("Users/alice", {{"name", "Alice"}, {"organizationId", "org1"}});
        serverSet("Users/bob", {{"name", "Bob"}, {"organizationId", "org1"}});
        serverSet("Users/carol", {{"name", "Carol"}});
        serverSet("Users/dave", {{"name", "Dave"}, {"organizationId", "org1"}, {"isCoach", true}});
        serverSet("Users/owen", {{"name", "Owen"}, {"organizationId", "org2"}, {"isCoach", true}});
        as("alice");
    }

    void TearDown() override
    {
        services.reset();
        firestore::setDefaultDatabase(nullptr);
        qunsetenv(firestore::kTestHarnessMarker);
    }

    /// Organisation mode on or off; the selection stays.
    void setMode(bool coachingPlatform)
    {
        services.reset();
        ModelServices installed;
        installed.organization = &organization;
        installed.isCoachingPlatform = coachingPlatform;
        services = std::make_unique<ModelServicesScope>(installed);
    }

    void as(const std::string &uid)
    {
        backend.setCurrentUid(uid);
        organization.selected = uid == "owen" ? std::optional<std::string>("org2")
                              : uid == "carol" ? std::nullopt
                                               : std::optional<std::string>("org1");
    }

    /// Writes a document with the server's rights, as the hosted functions do.
    void serverSet(const std::string &path, const Json &data, bool merge = true)
    {
        bool done = false;
        backend.run<int>(
            [this, path, data, merge] {
                backend.documents().commitAsServer({{backend::DocumentWrite::Kind::set, path, data, merge}});
                return 0;
            },
            [&done](int) { done = true; }, [&done](const backend::BackendError &) { done = true; });
        ASSERT_TRUE(waitUntil([&done] { return done; }));
    }

    /// The stored document as it is, past the access rules; null when missing.
    Json stored(const std::string &path)
    {
        drainEvents();
        backend::SqliteDatabase database(dir.filePath("documents.sqlite").toStdString());
        backend::SqliteStatement read(database, "SELECT data FROM documents WHERE path = ?");
        read.bind(path);
        return read.step() ? Json::parse(read.text(0)) : Json();
    }

    /// The error code a failed future carries ("" when it succeeded).
    template <typename T> static std::string codeOf(QFuture<T> future)
    {
        EXPECT_TRUE(waitFor(future));
        try {
            future.waitForFinished();
        } catch (const embedding::PlatformException &e) {
            return e.code();
        } catch (const std::exception &e) {
            return std::string("exception: ") + e.what();
        }
        return "";
    }
};

} // namespace movara::test_support
