#include "api/remote_config.h"
#include "fake-services.h"
#include "support/event-loop.h"
#include "utils/logging.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::FakeServices;
using movara::test_support::waitFor;

namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    bool online = false;
    std::map<std::string, std::string> remote;
    FakeServices fake{{"movara/remote_config"}, [this](const std::string &, const std::string &method, const Json &arguments) -> Json {
                          if (method == "fetchAndActivate") {
                              if (!online)
                                  throw embedding::PlatformException("unavailable", "offline");
                              return true;
                          }
                          if (method == "getValue") {
                              const std::string key = arguments["key"];
                              if (remote.contains(key))
                                  return Json{{"value", remote[key]}, {"source", "remote"}};
                              return Json{{"value", defaults.value(key, "")}, {"source", "default"}};
                          }
                          if (method == "setDefaults")
                              defaults = arguments["defaults"];
                          if (method == "getInfo")
                              return Json{{"lastFetchStatus", online ? "success" : "failure"}};
                          return Json();
                      }};
    Json defaults;
    RemoteConfigClient client{fake.app};
    EditionConfig edition;
    remote_config::RemoteConfigSession session;
    std::vector<LogRecord> logged;
    Logger::Subscription listener = Logger::listen([this](const LogRecord &r) { logged.push_back(r); });

    void SetUp() override
    {
        edition.ALLOW_AI_ASSISTANT = "coach";
        edition.ALLOW_WORKOUT_ASSISTANT = "user";
        edition.ALLOW_ROUTINE_AI_ASSISTANT = "none";
    }

    int version() const { return remote_config::remoteConfigVersion().value().value_or(-1); }
};

TEST_F(RemoteConfigTest, OfflineTheEditionValuesStayAndTheVersionStillRises)
{
    const int before = version();
    auto init = remote_config::initRemoteConfig(client, edition, session);
    ASSERT_TRUE(waitFor(init));
    init.waitForFinished();
    EXPECT_EQ(version(), before + 1);
    EXPECT_EQ(edition.ALLOW_AI_ASSISTANT, "coach");
    EXPECT_EQ(defaults, (Json{{"allow_ai_assistant", "coach"}, {"allow_personal_program_assistant", "none"},
                              {"allow_routine_ai_assistant", "none"}, {"allow_workout_assistant", "user"}}));
    const auto settings = std::find_if(fake.calls.begin(), fake.calls.end(),
                                       [](const Json &c) { return c["method"] == "setConfigSettings"; });
    EXPECT_EQ((*settings)["arguments"], (Json{{"fetchTimeoutMs", 10000}, {"minimumFetchIntervalMs", 3600000}}));
    std::vector<std::string> messages;
    for (const auto &record : logged)
        messages.push_back(record.message);
    EXPECT_EQ(messages[0], "[RC] init starting \u2014 firebase project: movara-local");
    EXPECT_TRUE(messages[1].starts_with("[RC] fetchAndActivate failed: ")) << messages[1];
    EXPECT_EQ(logged[1].level, LogLevel::warning);
    EXPECT_EQ(messages[3], "[RC] allow_personal_program_assistant = \"none\" (source: default)");
    EXPECT_EQ(messages.size(), 7u);
}

TEST_F(RemoteConfigTest, NonEmptyRemoteValuesOverwriteTheSwitchesAndEmptyOnesAreIgnored)
{
    online = true;
    remote = {{"allow_routine_ai_assistant", "user"}, {"allow_workout_assistant", ""}};
    const int before = version();
    auto init = remote_config::initRemoteConfig(client, edition, session);
    ASSERT_TRUE(waitFor(init));
    EXPECT_EQ(edition.ALLOW_ROUTINE_AI_ASSISTANT, "user");
    EXPECT_EQ(edition.ALLOW_WORKOUT_ASSISTANT, "user") << "an empty remote value leaves the switch";
    EXPECT_TRUE(EditionConfig::allows(edition.ALLOW_ROUTINE_AI_ASSISTANT, false));
    EXPECT_EQ(version(), before + 1);

    remote["allow_ai_assistant"] = "none";
    auto again = remote_config::applyFromRemoteConfig(client, edition);
    ASSERT_TRUE(waitFor(again));
    EXPECT_EQ(edition.ALLOW_AI_ASSISTANT, "none");
    EXPECT_EQ(version(), before + 2);
}

} // namespace
