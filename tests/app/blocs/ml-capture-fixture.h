#pragma once

#include "api/backend-connection.h"
#include "api/firestore/_base.h"
#include "api/media-endpoints.h"
#include "api/ml_capture_db.h"
#include "blocs/ml-capture.state.h"
#include "host/services/backend-services-fixture.h"
#include "host/services/storage/storage.service.h"
#include "sdk/document-database.h"
#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "support/future-results.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace movara::test_support {

/// Devices taking part in capture sessions, each with its own preferences and holder, on one embedded back
/// end: they coordinate only through its documents, as separate devices do.
class MlCaptureTest : public BackendServicesTest {
protected:
    std::shared_ptr<host::StorageService> storageService = host::StorageService::create(hub.hostMessenger(), backend);
    DocumentDatabase database{appMessenger};
    BackendConnection connection{appMessenger};
    /// The App's documents directory of every device here.
    QTemporaryDir documentsFolder;
    /// Who the holders see signed in, and their organisation.
    std::optional<std::string> uid;
    std::optional<std::string> organizationId;

    /// One device: what stays on it across a restart of the App.
    struct Device {
        FakePreferences preferences;
        std::unique_ptr<MlCaptureState> state;
        MlCaptureState *operator->() const { return state.get(); }
    };

    void SetUp() override
    {
        firestore::setDefaultDatabase(&database);
        media::setMediaEndpoints(std::nullopt);
    }

    void TearDown() override
    {
        media::setMediaEndpoints(std::nullopt);
        firestore::setDefaultDatabase(nullptr);
    }

    /// Starts (or restarts) the App on the device; an upload can be given in place of the storage's.
    void start(Device &device, MlCaptureState::Upload upload = {})
    {
        device.state = std::make_unique<MlCaptureState>(MlCaptureState::Services{
            .preferences = &device.preferences,
            .signedInUid = [this] { return uid; },
            .organizationId = [this] { return organizationId; },
            .documentsDirectory = [this] { return documentsFolder.path().toStdString(); },
            .upload = std::move(upload)});
    }

    /// A new account, signed in; its user document holds the given fields.
    std::string signUp(const std::string &email, const Json &user = Json::object())
    {
        const std::string account = settled(connection.auth().signUp(email, "secret-password-1")).uid;
        if (!user.empty())
            serverSet("Users/" + account, user);
        signInAs(account);
        return account;
    }

    /// Every later request runs as this account.
    void signInAs(const std::string &account)
    {
        backend.setCurrentUid(account);
        uid = account.empty() ? std::nullopt : std::optional<std::string>(account);
    }

    /// The stored document as the server sees it; null when missing.
    Json serverGet(const std::string &path)
    {
        Json data;
        bool done = false;
        backend.run<Json>(
            [this, path] {
                const auto stored = backend.documents().getAsServer(path);
                return stored ? stored->data : Json();
            },
            [&](Json value) {
                data = std::move(value);
                done = true;
            },
            [&done](const backend::BackendError &) { done = true; });
        EXPECT_TRUE(waitUntil([&done] { return done; }));
        return data;
    }

    /// A recording as the capture page leaves it, in the App's recordings folder unless told otherwise.
    QString recording(const QString &name, const QByteArray &bytes = "frames of a take", bool inRecordingsFolder = true)
    {
        const QString folder = inRecordingsFolder ? documentsFolder.filePath(MlCaptureState::kRecordingsFolder)
                                                  : documentsFolder.filePath("elsewhere");
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    static std::string failureText(QFuture<void> future)
    {
        EXPECT_TRUE(waitFor(future, 20000));
        try {
            future.waitForFinished();
        } catch (const std::exception &e) {
            return e.what();
        }
        return "";
    }

    static std::optional<std::string> statusOf(const MlCaptureState &state)
    {
        const auto session = state.activeSession();
        return session ? std::optional<std::string>(session->status) : std::nullopt;
    }

    /// Waits until every holder sees the session in that status.
    template <typename... States> static bool allSee(const std::string &status, const States &...states)
    {
        return waitUntil([&] { return ((statusOf(*states.state) == status) && ...); });
    }

    /// Waits until the holder lists that many clips, each in one of the statuses.
    static bool clipsAre(const MlCaptureState &state, const std::vector<std::string> &statuses)
    {
        return waitUntil([&] {
            const auto clips = state.activeClips();
            std::vector<std::string> seen;
            for (const auto &clip : clips)
                seen.push_back(clip.status);
            std::sort(seen.begin(), seen.end());
            std::vector<std::string> wanted = statuses;
            std::sort(wanted.begin(), wanted.end());
            return seen == wanted;
        });
    }
};

} // namespace movara::test_support
