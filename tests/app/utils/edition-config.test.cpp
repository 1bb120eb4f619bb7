#include "utils/assets.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

const DeploymentSettings kDeployment{
    .webSiteUrl = "https://example.test",
    .webAppUrl = "https://app.example.test",
    .playStoreLink = "https://store.example.test/app",
    .notificationIcon = "ic_note",
    .mixpanelToken = std::nullopt,
    .amplitudeToken = "0123456789abcdef0123456789abcdef",
    .posthogToken = "phc_x",
};

template <typename E, typename F> std::string failedKey(F &&action)
{
    try {
        action();
    } catch (const E &e) {
        return e.key();
    }
    return "(no failure)";
}

struct MovaraEdition : ::testing::Test {
    EditionGlobals globals;
    EditionConfig config;
    void SetUp() override
    {
        globals.movaraAppId.set(MovaraAppId::MOVARA);
        globals.backend = AppBackend::dataConnect;
        globals.isCoachingPlatform = true;
        config.setAssets(globals, kDeployment);
    }
};

} // namespace

TEST(EditionGlobals, NameTheEditionAndRefuseASecondOne)
{
    EditionGlobals globals;
    EXPECT_EQ(failedKey<NotInitializedError>([&] { globals.movaraAppId(); }), "movaraAppId");
    EXPECT_EQ(globals.backend, AppBackend::firestore);
    EXPECT_FALSE(globals.isCoachingPlatform);

    globals.movaraAppId.set(MovaraAppId::MOVARA);
    EXPECT_EQ(failedKey<AlreadyInitializedError>([&] { globals.movaraAppId.set(MovaraAppId::JORY5); }), "movaraAppId");
    EXPECT_EQ(globals.movaraAppId(), MovaraAppId::MOVARA);

    EXPECT_EQ(toString(MovaraAppId::MOVARA), "MovaraAppId.MOVARA");
    EXPECT_EQ(toString(MovaraAppId::JORY5), "MovaraAppId.JORY5");
    EXPECT_EQ(static_cast<int>(MovaraAppId::TORMUND), 7);
    EXPECT_EQ(static_cast<int>(MovaraAppId::JORY5), 8);
    EXPECT_EQ(toString(AppBackend::dataConnect), "AppBackend.dataConnect");
}

TEST(EditionConfig, NeedsTheEditionAndFailsBeforeItsFirstWrite)
{
    EditionGlobals globals;
    EditionConfig config;
    EXPECT_EQ(failedKey<NotInitializedError>([&] { config.setAssets(globals, kDeployment); }), "movaraAppId");
    EXPECT_FALSE(config.APP_NAME.isSet());
    EXPECT_EQ(failedKey<NotInitializedError>([&] { config.APP_NAME(); }), "APP_NAME");
    EXPECT_EQ(failedKey<NotInitializedError>([&] { config.hasAuthProviders(); }), "AUTH_METHODS");
}

TEST_F(MovaraEdition, HoldsTheValuesOfTheEdition)
{
    EXPECT_EQ(config.APP_NAME(), "Movara Platform");
    EXPECT_EQ(config.CONTENT_PLACEHOLDER(), "assets/images/rings.JPG");
    EXPECT_EQ(config.ANDROID_NOTIFICATION_ICON(), "ic_note");
    EXPECT_EQ(config.TOS_URL(), "https://example.test/terms");
    EXPECT_EQ(config.PRIVACY_URL(), "https://example.test/privacy");
    EXPECT_EQ(config.APP_WEB_URL(), "https://app.example.test");
    EXPECT_EQ(config.PLAY_STORE_LINK(), "https://store.example.test/app");
    EXPECT_EQ(config.SHARE_MESSAGE(), "Get your individual workout program with https://example.test");
    EXPECT_FALSE(config.ALLOW_SKIP_LOGIN());
    EXPECT_FALSE(config.REQUIRE_AGREE_TERMS());
    EXPECT_EQ(config.LATEST_PROGRAM_VERSION(), 1.0);
    EXPECT_EQ(config.MIXPANEL_TOKEN(), std::nullopt);
    EXPECT_EQ(config.AMPLITUDE_TOKEN(), kDeployment.amplitudeToken);
    EXPECT_EQ(config.AUTH_METHODS(), std::vector<AUTH_METHOD>{AUTH_METHOD::EMAIL});
    EXPECT_FALSE(config.hasAuthProviders());
    EXPECT_TRUE(config.ALLOW_EMAIL_SIGNUP());

    EXPECT_TRUE(config.ALLOW_EXERCISE_TEMPLATES);
    EXPECT_EQ(config.ALLOW_POSE_ESTIMATION, true);
    EXPECT_EQ(config.ALLOW_SET_REVIEW_ASSISTANT, "coach");
}

TEST_F(MovaraEdition, RefusesASecondWriteAndKeepsTheFirstValue)
{
    EXPECT_EQ(failedKey<AlreadyInitializedError>([&] { config.setAssets(globals, kDeployment); }), "APP_NAME");
    EXPECT_EQ(failedKey<AlreadyInitializedError>([&] { config.ALLOW_SKIP_LOGIN.set(true); }), "ALLOW_SKIP_LOGIN");
    EXPECT_EQ(failedKey<AlreadyInitializedError>([&] { config.AUTH_METHODS.set({AUTH_METHOD::GOOGLE}); }),
              "AUTH_METHODS");
    EXPECT_EQ(config.APP_NAME(), "Movara Platform");
    EXPECT_FALSE(config.ALLOW_SKIP_LOGIN());
    EXPECT_FALSE(config.hasAuthProviders());
}

TEST_F(MovaraEdition, RemoteConfigurationOverwritesSwitchesWithNonEmptyValues)
{
    EXPECT_EQ(config.remoteDefaults(), (std::map<std::string, std::string>{
                                           {"allow_ai_assistant", "coach"},
                                           {"allow_personal_program_assistant", "none"},
                                           {"allow_routine_ai_assistant", "none"},
                                           {"allow_workout_assistant", "user"},
                                       }));
    config.applyRemoteValue("allow_workout_assistant", "");
    EXPECT_EQ(config.ALLOW_WORKOUT_ASSISTANT, "user");
    EXPECT_TRUE(EditionConfig::allows(config.ALLOW_WORKOUT_ASSISTANT, false));

    config.applyRemoteValue("allow_workout_assistant", "none");
    config.applyRemoteValue("allow_routine_ai_assistant", "coach");
    config.applyRemoteValue("unknown", "user");
    EXPECT_FALSE(EditionConfig::allows(config.ALLOW_WORKOUT_ASSISTANT, true));
    EXPECT_TRUE(EditionConfig::allows(config.ALLOW_ROUTINE_AI_ASSISTANT, true));
    EXPECT_FALSE(EditionConfig::allows(config.ALLOW_ROUTINE_AI_ASSISTANT, false));
    EXPECT_FALSE(EditionConfig::allows(std::nullopt, true));
}
