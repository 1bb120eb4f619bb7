#pragma once

#include <optional>
#include <string>

namespace movara {

/// The project options the hosted-service client is initialised with.
struct HostedServiceOptions {
    std::string apiKey;
    std::string appId;
    std::string messagingSenderId;
    std::string projectId;
    std::string storageBucket;
};

/// What a deployment supplies with the build: web addresses, the notification icon and the analytics
/// tokens. None of it is written in the code.
struct DeploymentSettings {
    std::string webSiteUrl;
    std::string webAppUrl;
    std::string playStoreLink;
    std::string notificationIcon;
    /// No Mixpanel client is made without a token.
    std::optional<std::string> mixpanelToken;
    std::string amplitudeToken;
    std::string posthogToken;
    /// Where the session analytics service takes its events.
    std::string posthogHost;
    /// The domain of the media CDN's pull zones, whose failed videos may still be encoding.
    std::string cdnPullZoneDomain;
    /// The product-analytics dashboard's profile address that a client's profile opens in; empty for none.
    std::string analyticsDashboardUrl;
    /// The host that the questionnaire's exercise preview paths are read from; empty shows the bundled picture.
    std::string questionnairePreviewHost;
    /// The public site of the organisations' landing pages; a page's address is this, "/" and its id.
    std::string landingPagesUrl;
    HostedServiceOptions hostedService;

    /// The values this build was configured with.
    static DeploymentSettings fromBuild();
};

} // namespace movara
