#pragma once

#include "models/services/record-edition.h"
#include "utils/deployment-settings.h"
#include "utils/values.h"
#include "utils/write-once.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A sign-in method the landing page offers.
enum class AUTH_METHOD { EMAIL, GOOGLE, APPLE, LINK };

/// The edition configuration: write-once constants and the feature switches of the running edition.
class EditionConfig : public IRecordEdition {
public:
    WriteOnce<std::string> APP_NAME{"APP_NAME"};
    WriteOnce<std::string> CONTENT_PLACEHOLDER{"CONTENT_PLACEHOLDER"};
    /// Local reminders are skipped while it is empty.
    WriteOnce<std::string> ANDROID_NOTIFICATION_ICON{"ANDROID_NOTIFICATION_ICON"};
    WriteOnce<std::string> TOS_URL{"TOS_URL"};
    WriteOnce<std::string> PRIVACY_URL{"PRIVACY_URL"};
    WriteOnce<std::string> APP_WEB_URL{"APP_WEB_URL"};
    /// Where users write to support when the support form cannot send.
    WriteOnce<std::string> SUPPORT_EMAIL{"SUPPORT_EMAIL"};
    WriteOnce<std::string> PLAY_STORE_LINK{"PLAY_STORE_LINK"};
    WriteOnce<std::string> SHARE_MESSAGE{"SHARE_MESSAGE"};
    WriteOnce<bool> ALLOW_SKIP_LOGIN{"ALLOW_SKIP_LOGIN"};
    WriteOnce<bool> REQUIRE_AGREE_TERMS{"REQUIRE_AGREE_TERMS"};
    WriteOnce<double> LATEST_PROGRAM_VERSION{"LATEST_PROGRAM_VERSION"};
    WriteOnce<std::optional<std::string>> MIXPANEL_TOKEN{"MIXPANEL_TOKEN"};
    WriteOnce<std::string> AMPLITUDE_TOKEN{"AMPLITUDE_TOKEN"};
    WriteOnce<std::string> POSTHOG_TOKEN{"POSTHOG_TOKEN"};
    WriteOnce<std::vector<AUTH_METHOD>> AUTH_METHODS{"AUTH_METHODS"};
    WriteOnce<bool> ALLOW_EMAIL_SIGNUP{"ALLOW_EMAIL_SIGNUP"};

    // Feature switches: set by setAssets, the ones with a remote key later also by remote configuration.
    // A text switch is "user" (every user), "coach" (coaches only) or anything else (nobody).
    bool ALLOW_EXERCISE_TEMPLATES = false;
    std::optional<bool> ALLOW_POSE_ESTIMATION;
    std::optional<std::string> ALLOW_SET_REVIEW_ASSISTANT;
    std::optional<std::string> ALLOW_AI_ASSISTANT;
    std::optional<std::string> ALLOW_WORKOUT_ASSISTANT;
    std::optional<std::string> ALLOW_ROUTINE_AI_ASSISTANT;
    std::optional<std::string> ALLOW_PERSONAL_PROGRAM_ASSISTANT;

    /// Writes the constants of the running edition, each once, then the switches. Fails with
    /// NotInitializedError before the edition is set, and with AlreadyInitializedError ("APP_NAME") when
    /// called a second time.
    void setAssets(const EditionGlobals &globals, const DeploymentSettings &deployment);

    /// Fails like REQUIRE_AGREE_TERMS itself before setAssets has run.
    bool requireAgreeTerms() const override { return REQUIRE_AGREE_TERMS(); }

    /// Whether the landing page shows provider buttons (Google or Apple).
    bool hasAuthProviders() const;

    /// Whether a text switch lets this user have the feature.
    static bool allows(const std::optional<std::string> &switchValue, bool isCoach);

    /// The remote keys with the switches' current values ("none" for a switch without value): the
    /// defaults that remote configuration starts from.
    std::map<std::string, std::string> remoteDefaults() const;
    /// Takes a fetched remote value; an empty one leaves the switch as it is, an unknown key is ignored.
    void applyRemoteValue(const std::string &remoteKey, const std::string &value);
};

} // namespace movara
