#include "components/pages/ability-config-page/program-volume-selector.view-model.h"

#include "components/pages/ability-config-page/ability-volume.rules.h"
#include "i18n/translations.generated.h"
#include "models/schedule/program-config-models/program-ability-category.model.h"
#include "models/schedule/program-config-models/program-ability.model.h"
#include "utils/utils.h"

#include <algorithm>

namespace movara {

namespace {

QString real(double value) { return QString::fromStdString(doubleToStringWithoutUnnecessaryDecimal(value)); }

} // namespace

ProgramVolumeSelectorViewModel::ProgramVolumeSelectorViewModel(ProgramAbility *ability, std::string variantKey,
                                                               QString title, int64_t phaseDays,
                                                               bool initiallyExpanded, std::function<void()> onChanged,
                                                               Texts &texts, QObject *parent)
    : CollapsibleEditorViewModel(initiallyExpanded, parent), m_ability(ability), m_key(std::move(variantKey)), m_title(std::move(title)),
      m_phaseDays(phaseDays), m_onChanged(std::move(onChanged)), m_texts(texts)
{
}

ProgramVolumeSelectorViewModel::ProgramVolumeSelectorViewModel(ProgramAbilityCategory *category, std::string variantKey,
                                                               QString title, bool initiallyExpanded,
                                                               std::function<void()> onChanged, Texts &texts,
                                                               QObject *parent)
    : CollapsibleEditorViewModel(initiallyExpanded, parent), m_category(category), m_key(std::move(variantKey)), m_title(std::move(title)),
      m_onChanged(std::move(onChanged)), m_texts(texts)
{
}

double ProgramVolumeSelectorViewModel::shownVolume() const
{
    if (m_ability)
        return abilityVolume::programAbilityVolume(*m_ability, m_key);
    return m_category->getTotalWeeklyVolume(m_key).value_or(0.0);
}

QString ProgramVolumeSelectorViewModel::headerText() const
{
    if (m_ability)
        return m_texts.program()->programAbilityComponent()->weeklyVolume();
    return m_title + QLatin1Char(' ') + m_texts.program()->volume();
}

QString ProgramVolumeSelectorViewModel::volumeText() const
{
    // The header shows what the records hold, so a total beyond the caps shows the total reached.
    if (m_ability)
        return headerText() + QStringLiteral(": ") + real(shownVolume()) + QStringLiteral(" / ") + real(maximum());
    return m_texts.program()->totalSetsPerWeek(real(shownVolume()), real(maximum()));
}

double ProgramVolumeSelectorViewModel::maximum() const
{
    return m_ability ? m_ability->maxVolume(m_key) : m_category->getTotalMaxVolume(m_key);
}

int ProgramVolumeSelectorViewModel::divisions() const
{
    if (m_ability)
        return abilityVolume::programAbilitySliderDivisions(maximum());
    return abilityVolume::categorySliderDivisions(maximum()).value_or(0);
}

double ProgramVolumeSelectorViewModel::value() const { return std::min(m_dragValue.value_or(shownVolume()), maximum()); }

QString ProgramVolumeSelectorViewModel::valueLabel() const
{
    if (m_ability)
        return real(shownVolume());
    return real(value()) + QLatin1Char(' ') + m_texts.program()->setsPerWeek();
}

bool ProgramVolumeSelectorViewModel::enabled() const
{
    if (m_ability)
        return abilityVolume::programAbilityHasSelection(*m_ability, m_key);
    return maximum() > 0;
}

bool ProgramVolumeSelectorViewModel::showNoExercises() const { return m_ability && !enabled(); }

QString ProgramVolumeSelectorViewModel::warningText() const
{
    if (!m_ability)
        return {};
    const auto minimum = abilityVolume::tooLowVolumeMinimum(*m_ability, m_key, m_phaseDays);
    return minimum ? m_texts.program()->tooLowVolume(*minimum) : QString();
}

void ProgramVolumeSelectorViewModel::move(double position)
{
    if (!enabled())
        return;
    if (m_category) {
        m_dragValue = position;
        emit changed();
        return;
    }
    abilityVolume::moveProgramAbilityVolume(*m_ability, m_key, position);
    emit changed();
    if (m_onChanged)
        m_onChanged();
}

void ProgramVolumeSelectorViewModel::startDrag()
{
    if (!m_category)
        return;
    m_dragValue = shownVolume();
    emit changed();
}

void ProgramVolumeSelectorViewModel::endDrag(double position)
{
    if (!m_category)
        return;
    m_dragValue.reset();
    abilityVolume::distributeCategoryVolume(*m_category, m_key, position);
    emit changed();
    if (m_onChanged)
        m_onChanged();
}

} // namespace movara
