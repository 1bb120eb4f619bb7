#include "components/pages/ability-config-page/ability-volume-slider.view-model.h"

#include "components/pages/ability-config-page/ability-volume.rules.h"
#include "i18n/translations.generated.h"
#include "models/schedule/ability-config.model.h"
#include "utils/utils.h"

#include <algorithm>

namespace movara {

AbilityVolumeSliderViewModel::AbilityVolumeSliderViewModel(AbilityConfig *config, std::optional<int64_t> weekCount,
                                                           QString title, Form form, std::function<void()> onChanged,
                                                           Texts &texts, QObject *parent)
    : CollapsibleEditorViewModel(false, parent), m_config(config), m_weekCount(weekCount), m_title(std::move(title)),
      m_form(form),
      m_onChanged(std::move(onChanged)), m_texts(texts)
{
}

int64_t AbilityVolumeSliderViewModel::weeks() const { return abilityVolume::effectiveWeekCount(m_weekCount); }

QString AbilityVolumeSliderViewModel::headerText() const
{
    const double perWeek = abilityVolume::weeklySets(*m_config, m_weekCount);
    return QString::fromStdString(doubleToStringWithoutUnnecessaryDecimal(perWeek))
           + QStringLiteral(" sets per week (%1 over %2 weeks)").arg(m_config->totalVolume.value_or(0)).arg(weeks());
}

QString AbilityVolumeSliderViewModel::setsPerWeekText() const
{
    return QString::number(abilityVolume::roundedWeeklySets(*m_config, m_weekCount)) + QLatin1Char(' ')
           + m_texts.app()->abilityConfig()->setsPerWeek();
}

QString AbilityVolumeSliderViewModel::setsOverWeeksText() const
{
    return m_texts.app()->abilityConfig()->setsOverWeeks(QString::number(m_config->totalVolume.value_or(0)),
                                                         static_cast<double>(weeks()));
}

double AbilityVolumeSliderViewModel::maximum() const { return static_cast<double>(m_config->maxTotalVolume()); }

int AbilityVolumeSliderViewModel::divisions() const { return abilityVolume::sliderDivisions(m_config->maxTotalVolume()); }

double AbilityVolumeSliderViewModel::value() const
{
    return std::min(static_cast<double>(m_config->totalVolume.value_or(0)), maximum());
}

bool AbilityVolumeSliderViewModel::enabled() const { return abilityVolume::hasSelectedOptions(*m_config); }

bool AbilityVolumeSliderViewModel::showReset() const
{
    return collapsible() && abilityVolume::canResetVolume(*m_config);
}

void AbilityVolumeSliderViewModel::move(double position)
{
    if (!enabled())
        return;
    if (m_form == Form::Inline)
        abilityVolume::moveInlineVolume(*m_config, position);
    else
        abilityVolume::moveVolumeSlider(*m_config, position);
    emit changed();
    if (m_onChanged)
        m_onChanged();
}

void AbilityVolumeSliderViewModel::reset()
{
    abilityVolume::resetToCalculatedVolume(*m_config);
    // The host is not asked to rebuild: only the slider shows the reset.
    emit changed();
}

} // namespace movara
