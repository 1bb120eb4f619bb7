#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/skill-demand.bars.h"

#include "models/services/model-services.h"

#include <QVariantMap>

#include <cmath>
#include <string>

namespace movara::goals_questions_v4 {

QString skillDemandPercent(double share)
{
    // 0.35 * 100 is 34.99...; a hair of tolerance keeps the cut from losing a whole percent.
    return QString::number(static_cast<long long>(std::floor(share * 100 + 1e-9))) + QLatin1Char('%');
}

QVariantList skillDemandBars(double balance, double mobility, double strength)
{
    const auto bar = [](const char *label, double value) {
        return QVariantMap{
            {"label", QString::fromStdString(services::text(std::string("questionnaire.goals.calisthenics.") + label))},
            {"value", value},
            {"percent", skillDemandPercent(value)}};
    };
    return QVariantList{bar("balance", balance), bar("mobility", mobility), bar("strength", strength)};
}

} // namespace movara::goals_questions_v4
