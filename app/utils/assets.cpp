#include "utils/assets.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace movara {

namespace {

using TextSwitch = std::optional<std::string> EditionConfig::*;

/// The switches that remote configuration may change, under their remote keys.
constexpr std::pair<const char *, TextSwitch> kRemoteSwitches[] = {
    {"allow_ai_assistant", &EditionConfig::ALLOW_AI_ASSISTANT},
    {"allow_workout_assistant", &EditionConfig::ALLOW_WORKOUT_ASSISTANT},
    {"allow_routine_ai_assistant", &EditionConfig::ALLOW_ROUTINE_AI_ASSISTANT},
    {"allow_personal_program_assistant", &EditionConfig::ALLOW_PERSONAL_PROGRAM_ASSISTANT},
};

const char *appName(MovaraAppId edition)
{
    switch (edition) {
    case MovaraAppId::MOVARA: return "Movara Platform";
    case MovaraAppId::RAVELIN: return "Ravelin";
    case MovaraAppId::QUILLON: return "Quillon";
    case MovaraAppId::BRISADE: return "Brisade";
    case MovaraAppId::HOLMGARD: return "HOLMGARD";
    case MovaraAppId::VARESCO: return "Varesco";
    case MovaraAppId::TOLVERN: return "Tolvern";
    case MovaraAppId::TORMUND: return "Tormund";
    case MovaraAppId::JORY5: return "JORY5";
    }
    return "Movara Platform";
}

} // namespace

void EditionConfig::setAssets(const EditionGlobals &globals, const DeploymentSettings &deployment)
{
    // The editions share one deployment: only the application name differs between them.
    APP_NAME.set(appName(globals.movaraAppId()));
    CONTENT_PLACEHOLDER.set("assets/images/rings.JPG");
    ANDROID_NOTIFICATION_ICON.set(deployment.notificationIcon);
    TOS_URL.set(deployment.webSiteUrl + "/terms");
    PRIVACY_URL.set(deployment.webSiteUrl + "/privacy");
    APP_WEB_URL.set(deployment.webAppUrl);
    SUPPORT_EMAIL.set("support@" + QUrl(QString::fromStdString(deployment.webSiteUrl)).host().remove(QRegularExpression("^www\\.")).toStdString());
    PLAY_STORE_LINK.set(deployment.playStoreLink);
    SHARE_MESSAGE.set("Get your individual workout program with " + deployment.webSiteUrl);
    ALLOW_SKIP_LOGIN.set(false);
    REQUIRE_AGREE_TERMS.set(false);
    LATEST_PROGRAM_VERSION.set(1.0);
    MIXPANEL_TOKEN.set(deployment.mixpanelToken);
    AMPLITUDE_TOKEN.set(deployment.amplitudeToken);
    POSTHOG_TOKEN.set(deployment.posthogToken);
    AUTH_METHODS.set({AUTH_METHOD::EMAIL});
    ALLOW_EMAIL_SIGNUP.set(true);

    ALLOW_EXERCISE_TEMPLATES = true;
    ALLOW_POSE_ESTIMATION = true;
    ALLOW_SET_REVIEW_ASSISTANT = "coach";
    ALLOW_AI_ASSISTANT = "coach";
    ALLOW_WORKOUT_ASSISTANT = "user";
    ALLOW_ROUTINE_AI_ASSISTANT = "none";
    ALLOW_PERSONAL_PROGRAM_ASSISTANT = "none";
}

bool EditionConfig::hasAuthProviders() const
{
    const auto &methods = AUTH_METHODS();
    return std::ranges::any_of(methods, [](AUTH_METHOD m) { return m == AUTH_METHOD::GOOGLE || m == AUTH_METHOD::APPLE; });
}

bool EditionConfig::allows(const std::optional<std::string> &switchValue, bool isCoach)
{
    if (!switchValue)
        return false;
    return *switchValue == "user" || (*switchValue == "coach" && isCoach);
}

std::map<std::string, std::string> EditionConfig::remoteDefaults() const
{
    std::map<std::string, std::string> defaults;
    for (const auto &[key, member] : kRemoteSwitches)
        defaults[key] = (this->*member).value_or("none");
    return defaults;
}

void EditionConfig::applyRemoteValue(const std::string &remoteKey, const std::string &value)
{
    for (const auto &[key, member] : kRemoteSwitches)
        if (remoteKey == key && !value.empty())
            this->*member = value;
}

} // namespace movara
