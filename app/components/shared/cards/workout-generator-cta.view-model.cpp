#include "components/shared/cards/workout-generator-cta.view-model.h"

#include "utils/movara-app-content.h"

namespace movara {

WorkoutGeneratorCtaViewModel::WorkoutGeneratorCtaViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    const WorkoutGeneratorTextValues texts = getWorkoutGeneratorTextValues(m_services.edition);
    m_title = QString::fromStdString(texts.title);
    m_subtitle = QString::fromStdString(texts.subtitle);
    m_callToAction = QString::fromStdString(texts.cta);
}

void WorkoutGeneratorCtaViewModel::open() const
{
    if (m_services.openGenerator)
        m_services.openGenerator();
}

} // namespace movara
