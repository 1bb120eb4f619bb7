#include "utils/edition-texts.h"

namespace movara {

QString programCtaTextGroup(MovaraAppId edition)
{
    switch (edition) {
    case MovaraAppId::RAVELIN:
        return QStringLiteral("app.programCtaCalisthenics");
    case MovaraAppId::BRISADE:
        return QStringLiteral("app.programCtaHandstand");
    case MovaraAppId::TOLVERN:
        return QStringLiteral("app.programCtaMobility");
    case MovaraAppId::TORMUND:
        return {};
    default:
        return QStringLiteral("app.programCtaFitness");
    }
}

QString workoutGeneratorTextGroup(MovaraAppId edition)
{
    switch (edition) {
    case MovaraAppId::RAVELIN:
        return QStringLiteral("app.contentPage.workoutGeneratorTextValues.ravelin");
    case MovaraAppId::TOLVERN:
        return QStringLiteral("app.contentPage.workoutGeneratorTextValues.tolvern");
    default:
        return QStringLiteral("app.contentPage.workoutGeneratorTextValues.other");
    }
}

} // namespace movara
