#include "components/pages/statistics-page/evolution-journey-previews.view-model.h"

#include "components/content-cards/variant-json.h"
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

void EvolutionJourneyPreviewsModel::rebuild()
{
    const std::shared_ptr<SequentialSchedule> program = m_personalProgram ? m_personalProgram() : nullptr;
    QVariantList categories;
    if (program && program->evolutionCategories)
        for (const EvolutionCategory &category : *program->evolutionCategories)
            categories.append(variantOfJson(category.toJson()));
    // Asked again on every change of the statistics: the cards are made anew only for another program.
    if (program == m_source && categories == m_categories)
        return;
    m_source = program;
    m_categories = std::move(categories);
    // The cards know a program by its object: a copy, as the program holder changes its own in place.
    m_schedule = program && !m_categories.isEmpty() ? ScheduleRecord(std::make_shared<SequentialSchedule>(*program))
                                                    : ScheduleRecord();
    emit changed();
}

} // namespace movara::statistics
