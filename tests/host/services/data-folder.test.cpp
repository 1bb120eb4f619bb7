#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/auth/auth.service.h"
#include "host/services/documents/documents.service.h"
#include "host/services/event-log/event-log.service.h"
#include "sdk/auth-client.h"
#include "sdk/document-database.h"
#include "sdk/service-channel.h"
#include "support/future-results.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace movara;
using movara::test_support::settled;
namespace fs = std::filesystem;

namespace {

/// The host's back-end services on a data folder of their own, inside a temporary folder.
struct BackendOnFolder {
    explicit BackendOnFolder(const QString &dataDir) : backend(dataDir, dataDir + "-config", backend::PasswordHashing::minimum()) {}

    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    host::BackendHost backend;
    std::shared_ptr<host::DocumentsService> documents = host::DocumentsService::create(hub.hostMessenger(), backend);
    std::shared_ptr<host::AuthService> auth = host::AuthService::create(hub.hostMessenger(), backend);
    std::shared_ptr<host::EventLogService> events =
        host::EventLogService::create(hub.hostMessenger(), backend, "movara/analytics", "hosted-analytics.jsonl");
    DocumentDatabase db{appMessenger};
    AuthClient authClient{appMessenger};
};

std::string failureCode(QFuture<void> future)
{
    try {
        settled(future);
    } catch (const embedding::PlatformException &e) {
        return e.code();
    }
    return "";
}

/// Sets the process's umask for one test, so that modes do not depend on the one the tests run with.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override { m_umask = ::umask(022); }
    void TearDown() override { ::umask(m_umask); }

    QTemporaryDir dir;
    QString dataDir = dir.filePath("data");

private:
    mode_t m_umask = 0;
};

TEST_F(DataFolderTest, TheDataFolderAndEveryFileInItArePrivateToTheUser)
{
    // A folder an earlier run left open to others is closed up as well.
    fs::create_directories(dataDir.toStdString());
    fs::permissions(dataDir.toStdString(), fs::perms(0755));
    {
        BackendOnFolder services(dataDir);
        const AuthUser ann = settled(services.authClient.signUp("ann@example.com", "secret1"));
        settled(services.db.doc("Users/" + ann.uid).set({{"name", "Ann"}}));
        settled(services.authClient.sendPasswordResetEmail("ann@example.com"));
        settled(ServiceChannel(services.appMessenger, "movara/analytics").call("logEvent", Json{{"name", "Workout Started"}}));

        std::map<std::string, unsigned> modes;
        for (const auto &entry : fs::recursive_directory_iterator(dataDir.toStdString()))
            modes[fs::relative(entry.path(), dataDir.toStdString()).string()] = unsigned(entry.status().permissions());
        for (const char *expected : {"documents.sqlite", "documents.sqlite-wal", "accounts.sqlite", "accounts.sqlite-wal",
                                     "outbox", "events", "events/hosted-analytics.jsonl", "instance.lock"})
            EXPECT_TRUE(modes.contains(expected)) << expected;
        for (const auto &[name, mode] : modes) {
            const bool isFolder = fs::is_directory(fs::path(dataDir.toStdString()) / name);
            EXPECT_EQ(mode, isFolder ? 0700u : 0600u) << name;
        }
        EXPECT_EQ(unsigned(fs::status(dataDir.toStdString()).permissions()), 0700u);
    }
}

TEST_F(DataFolderTest, ASecondProgramOnTheSameDataFolderIsRefusedWithAClearMessage)
{
    BackendOnFolder first(dataDir);
    first.backend.setCurrentUid("ann");
    settled(first.db.doc("Users/ann").set({{"n", 1}}));
    {
        BackendOnFolder second(dataDir);
        const QString refusal = second.backend.claimDataFolder();
        EXPECT_TRUE(refusal.contains("already running")) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(dataDir)) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QString::number(::getpid()))) << refusal.toStdString();
        second.backend.setCurrentUid("ann");
        EXPECT_EQ(failureCode(second.db.doc("Users/ann").set({{"n", 2}})), "unavailable");
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        host::BackendHost other(dataDir);
        ::_exit(other.claimDataFolder().contains("already running") ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process is refused as well";
    EXPECT_EQ(settled(first.db.doc("Users/ann").get()).data["n"], 1);
}

TEST_F(DataFolderTest, TheDataFolderIsFreeAgainWhenItsProgramEndsHoweverItEnds)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        host::BackendHost holder(dataDir);
        const char claimed = holder.claimDataFolder().isEmpty() ? '1' : '0';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &claimed, 1);
        ::pause();
        ::_exit(0);
    }
    char claimed = 0;
    EXPECT_EQ(::read(ready[0], &claimed, 1), 1);
    EXPECT_EQ(claimed, '1');
    host::BackendHost later(dataDir);
    EXPECT_FALSE(later.claimDataFolder().isEmpty());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(later.claimDataFolder(), "") << "a killed holder leaves no lock behind";

    auto ended = std::make_unique<host::BackendHost>(dir.filePath("other"));
    EXPECT_EQ(ended->claimDataFolder(), "");
    ended.reset();
    EXPECT_EQ(host::BackendHost(dir.filePath("other")).claimDataFolder(), "") << "a closed program lets go";
}

} // namespace
