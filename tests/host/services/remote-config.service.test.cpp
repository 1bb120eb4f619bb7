#include "backend-services-fixture.h"

#include "backend/ai/ai-endpoint.h"
#include "sdk/remote-config-client.h"

#include <QDir>
#include <QFile>

using namespace movara;
using movara::test_support::settled;
using movara::test_support::BackendServicesTest;
using movara::test_support::waitUntil;

namespace {

class RemoteConfigServiceTest : public BackendServicesTest {
protected:
    /// The assistants' switches are the file's only while a language model is configured; configured
    /// before the service starts watching, so that it announces nothing for it.
    bool modelConfigured = [this] {
        backend::ai::AiEndpoint endpoint;
        endpoint.baseUrl = "http://127.0.0.1:9/v1";
        endpoint.models = {{"geminiFlash", "local-model"}};
        backend::ai::writeAiEndpoint(dir.filePath("config").toStdString(), endpoint);
        return true;
    }();
    std::shared_ptr<host::RemoteConfigService> service = host::RemoteConfigService::create(hub.hostMessenger(), backend);
    RemoteConfigClient client{appMessenger};

    void writeFile(const QByteArray &json)
    {
        QFile file(QDir(dir.filePath("config")).filePath(host::RemoteConfigService::kFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
    }

    std::pair<std::string, std::string> valueOf(const std::string &key)
    {
        const RemoteConfigValue value = settled(client.getValue(key));
        return {value.value, value.source};
    }
};

using Value = std::pair<std::string, std::string>;

TEST_F(RemoteConfigServiceTest, FetchesTheFileOncePerIntervalAndFallsBackToDefaults)
{
    settled(client.setConfigSettings(10'000, 3'600'000));
    settled(client.setDefaults({{"allow_ai_assistant", "coach"}, {"allow_workout_assistant", "user"}}));
    const RemoteConfigFetch offline = settled(client.fetchAndActivate());
    ASSERT_TRUE(offline.failure) << "no file is like no network";
    EXPECT_EQ(offline.failure->code(), "unavailable");
    EXPECT_FALSE(offline.activated);
    EXPECT_EQ(valueOf("allow_ai_assistant"), (Value{"coach", "default"}));
    EXPECT_EQ(settled(client.getInfo()).lastFetchStatus, "failure");

    writeFile(R"({"allow_ai_assistant": "user", "allow_workout_assistant": ""})");
    const RemoteConfigFetch fetched = settled(client.fetchAndActivate());
    EXPECT_TRUE(fetched.activated);
    EXPECT_FALSE(fetched.failure);
    EXPECT_EQ(valueOf("allow_ai_assistant"), (Value{"user", "remote"}));
    EXPECT_EQ(valueOf("allow_workout_assistant"), (Value{"", "remote"}));
    EXPECT_EQ(valueOf("unknown"), (Value{"", "static"}));
    EXPECT_EQ(settled(client.getInfo()).lastFetchStatus, "success");

    writeFile(R"({"allow_ai_assistant": "none"})");
    EXPECT_FALSE(settled(client.fetchAndActivate()).activated) << "within the minimum interval the last fetch stands";
    EXPECT_EQ(valueOf("allow_ai_assistant"), (Value{"user", "remote"}));
}

TEST_F(RemoteConfigServiceTest, AnnouncesAChangedFileAndActivatesItOnRequest)
{
    writeFile(R"({"allow_ai_assistant": "coach"})");
    EXPECT_TRUE(settled(client.fetchAndActivate()).activated);
    std::vector<std::vector<std::string>> updates;
    auto listener = client.onConfigUpdated([&](const std::vector<std::string> &keys) { updates.push_back(keys); });
    movara::test_support::drainEvents();

    writeFile(R"({"allow_ai_assistant": "user", "allow_routine_ai_assistant": "user"})");
    ASSERT_TRUE(waitUntil([&] { return !updates.empty(); }, 5000));
    EXPECT_EQ(updates[0], (std::vector<std::string>{"allow_ai_assistant", "allow_routine_ai_assistant"}));
    EXPECT_EQ(valueOf("allow_ai_assistant"), (Value{"coach", "remote"})) << "nothing changes before activation";
    EXPECT_TRUE(settled(client.activate()));
    EXPECT_EQ(valueOf("allow_routine_ai_assistant"), (Value{"user", "remote"}));
}

} // namespace
