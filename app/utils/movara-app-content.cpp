#include "utils/movara-app-content.h"

#include "models/services/model-services.h"
#include "utils/edition-texts.h"

namespace movara {

namespace {

std::vector<std::string> textsOf(const std::string &group, std::initializer_list<const char *> leaves)
{
    std::vector<std::string> texts;
    texts.reserve(leaves.size());
    for (const char *leaf : leaves)
        texts.push_back(services::text(group + "." + leaf));
    return texts;
}

std::vector<std::string> sellingPoints(const std::string &group)
{
    return textsOf(group, {"basedOnYourLevel", "selectYourAvailableEquipment", "adaptingToYourPreferredSchedule",
                           "achieveYourGoals"});
}

std::vector<std::string> numberedLandingBullets(const std::string &group)
{
    return textsOf(group, {"landingBullet1", "landingBullet2", "landingBullet3", "landingBullet4"});
}

std::vector<std::string> generalLandingBullets()
{
    return textsOf("app.landing", {"tailoredToYourGoalsAndCurrentLevel", "usingYourAvailableEquipment",
                                   "flexibleProgrammingToFitYourScheduleAndPreferences"});
}

// The partner's own wording, agreed in English and shown as it is in every language.
MovaraProgramValues tormundProgramValues()
{
    return {"Get your individual Workout Program",
            "Start your personalized training journey",
            {"Built around your Tormund Equipment", "Based on your goals, current level and personal preferences",
             "Covering Strength, Cardio and Mobility"},
            {"Workouts based on your Tormund Equipment", "Strength, Cardio and Mobility",
             "Individual programs or motivating guided workouts"}};
}

} // namespace

MovaraProgramValues getMovaraProgramValues(MovaraAppId edition)
{
    const std::string group = programCtaTextGroup(edition).toStdString();
    if (group.empty())
        return tormundProgramValues();
    MovaraProgramValues values{services::text(group + ".title"), services::text(group + ".cta"), {}, {}};
    switch (edition) {
    case MovaraAppId::BRISADE:
        values.bullets = numberedLandingBullets(group);
        values.landingBullets = numberedLandingBullets(group);
        break;
    case MovaraAppId::TOLVERN:
        values.bullets = sellingPoints(group);
        values.landingBullets = numberedLandingBullets(group);
        break;
    default:
        values.bullets = sellingPoints(group);
        values.landingBullets = generalLandingBullets();
        break;
    }
    return values;
}

WorkoutGeneratorTextValues getWorkoutGeneratorTextValues(MovaraAppId edition)
{
    const std::string group = workoutGeneratorTextGroup(edition).toStdString();
    return {services::text(group + ".title"), services::text(group + ".subtitle"), services::text(group + ".cta")};
}

PartnerOnboardingContent getPartnerOnboardingContent(MovaraAppId edition)
{
    if (edition != MovaraAppId::HOLMGARD)
        return {};
    return {"https://holmgard.example/jory5/big-5", "assets/landing/exercises/pull-up/thumbnail.jpg"};
}

} // namespace movara
