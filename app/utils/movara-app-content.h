#pragma once

#include "utils/values.h"

#include <string>
#include <vector>

namespace movara {

/// How an edition advertises the personal program: the offer's headline, its call to action, its selling
/// points and those of the landing page's explanation list.
struct MovaraProgramValues {
    std::string title;
    std::string callToAction;
    std::vector<std::string> bullets;
    std::vector<std::string> landingBullets;
};

/// How an edition's workout generator card reads: headline, explanation and button label.
struct WorkoutGeneratorTextValues {
    std::string title;
    std::string subtitle;
    std::string cta;
};

/// What a partner coach's onboarding carousel shows of the partner: its page about the programme's
/// exercises and their image (a path below "assets/"). Empty for editions without such a carousel.
struct PartnerOnboardingContent {
    std::string learnMoreAddress;
    std::string exerciseImage;
};

/// The edition's program offer in the current language; a fresh record on every call.
MovaraProgramValues getMovaraProgramValues(MovaraAppId edition);
/// The edition's workout generator card in the current language; a fresh record on every call.
WorkoutGeneratorTextValues getWorkoutGeneratorTextValues(MovaraAppId edition);
PartnerOnboardingContent getPartnerOnboardingContent(MovaraAppId edition);

} // namespace movara
