#include "utils/deployment-settings.h"

// The build passes these in (see the deployment cache variables of the App's CMake file).
#ifndef MOVARA_WEB_SITE_URL
#error "the build must define the deployment settings"
#endif

namespace movara {

DeploymentSettings DeploymentSettings::fromBuild()
{
    const std::string mixpanel = MOVARA_MIXPANEL_TOKEN;
    return DeploymentSettings{
        .webSiteUrl = MOVARA_WEB_SITE_URL,
        .webAppUrl = MOVARA_WEB_APP_URL,
        .playStoreLink = MOVARA_PLAY_STORE_LINK,
        .notificationIcon = MOVARA_NOTIFICATION_ICON,
        .mixpanelToken = mixpanel.empty() ? std::nullopt : std::optional(mixpanel),
        .amplitudeToken = MOVARA_AMPLITUDE_TOKEN,
        .posthogToken = MOVARA_POSTHOG_TOKEN,
        .posthogHost = MOVARA_POSTHOG_HOST,
        .cdnPullZoneDomain = MOVARA_CDN_PULL_ZONE_DOMAIN,
        .analyticsDashboardUrl = MOVARA_ANALYTICS_DASHBOARD_URL,
        .questionnairePreviewHost = MOVARA_QUESTIONNAIRE_PREVIEW_HOST,
        .landingPagesUrl = MOVARA_LANDING_PAGES_URL,
        .hostedService =
            HostedServiceOptions{
                .apiKey = MOVARA_HOSTED_API_KEY,
                .appId = MOVARA_HOSTED_APP_ID,
                .messagingSenderId = MOVARA_HOSTED_SENDER_ID,
                .projectId = MOVARA_HOSTED_PROJECT_ID,
                .storageBucket = MOVARA_HOSTED_STORAGE_BUCKET,
            },
    };
}

} // namespace movara
