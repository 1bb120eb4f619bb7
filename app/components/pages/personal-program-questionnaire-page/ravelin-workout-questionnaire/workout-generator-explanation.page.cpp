#include "components/pages/personal-program-questionnaire-page/ravelin-workout-questionnaire/workout-generator-explanation.page.h"

#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "models/services/model-services.h"

namespace movara {

WorkoutGeneratorExplanationPageState::WorkoutGeneratorExplanationPageState(QObject *parent)
    : QuestionnaireExplanationInfoPageState(parent)
{
}

QString WorkoutGeneratorExplanationPageState::generatorTitle() const
{
    return QString::fromStdString(services::text("questionnaire.workoutGenerator.explanation.title"));
}

QString WorkoutGeneratorExplanationPageState::generatorSubtitle() const
{
    return QString::fromStdString(services::text("questionnaire.workoutGenerator.explanation.subtitle"));
}

void WorkoutGeneratorExplanationPageState::moveOn()
{
    if (canContinue() && actions())
        actions()->next();
}

} // namespace movara
