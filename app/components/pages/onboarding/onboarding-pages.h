#pragma once

#include "components/pages/onboarding/onboarding-services.h"

#include <QUrl>

#include <functional>

namespace movara {

class PageCatalog;

namespace onboarding {

/// The edition's landing page, by its address: the coaching platform's product page, else the client one.
QUrl landingPageUrl(bool coachingPlatform);

/// Adds the pages of the sign-in routes to the catalog. The services are asked for when a page is made,
/// since the catalog is made before the router that the routes lead through.
void addOnboardingPages(PageCatalog &catalog, std::function<OnboardingServices()> services);

} // namespace onboarding
} // namespace movara
