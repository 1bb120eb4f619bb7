#include "components/pages/statistics-page/evolution-journey-previews.view-model.h"

#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "models/schedule/sequential-schedule.model.h"

namespace movara::statistics {

EvolutionJourneyPreviewsModel::EvolutionJourneyPreviewsModel(PersonalProgram personalProgram, QObject *parent)
    : QObject(parent), m_personalProgram(std::move(personalProgram))
{
    // The texts are read anew in the language just chosen.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &EvolutionJourneyPreviewsModel::changed);
    rebuild();
}

QString EvolutionJourneyPreviewsModel::title()
{
    return Texts::instance().program()->exerciseJourneys();
}

QString EvolutionJourneyPreviewsModel::journeyCardStandIn()
{
    return QStringLiteral("Schedule pages III: the personal program page's content, status messages, hints and quick settings");
}

void EvolutionJourneyPreviewsModel::rebuild()
{
    QStringList titles;
    const std::shared_ptr<SequentialSchedule> program = m_personalProgram ? m_personalProgram() : nullptr;
    if (program && program->evolutionCategories) {
        const QString journey = Texts::instance().program()->journey();
        for (const EvolutionCategory &category : *program->evolutionCategories)
            titles.append(QString::fromStdString(category.name.value_or(std::string())) + u' ' + journey);
    }
    if (titles == m_titles)
        return;
    m_titles = std::move(titles);
    emit changed();
}

} // namespace movara::statistics
