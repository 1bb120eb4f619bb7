#include "components/pages/personal-program-questionnaire-page/questions-components-v4/injury-location-selection/injury-location-selection.page.h"

#include "models/services/model-services.h"

#include <QVariantMap>

namespace movara::injury_location_selection {

const std::array<const char *, 16> &injuryLocationKeys()
{
    static const std::array<const char *, 16> keys = {
        "overheadPushing", "horizontalPushing", "dipping",   "lateralRaises", "verticalPulling", "horizontalPulling",
        "elbowFlexion",    "elbowExtension",    "wrist",     "squatting",     "hipHinge",        "kneeExtension",
        "kneeFlexion",     "lowerBack",         "ankle",     "neck"};
    return keys;
}

InjuryLocationSelectionPageState::InjuryLocationSelectionPageState(QObject *parent)
    : QuestionnaireListAnswerPage(QStringLiteral("injuries"), Choice::Optional, parent)
{
}

QVariantList InjuryLocationSelectionPageState::options() const
{
    QVariantList rows;
    for (const char *key : injuryLocationKeys()) {
        const std::string textKey = std::string("questionnaire.goals.injuryLocations.") + key;
        rows.append(QVariantMap{{"key", QString::fromLatin1(key)},
                                {"title", QString::fromStdString(services::text(textKey))},
                                {"subtitle", QString::fromStdString(services::text(textKey + "Subtitle"))}});
    }
    return rows;
}

} // namespace movara::injury_location_selection
