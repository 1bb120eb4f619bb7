#include "components/pages/swap-program-exercise-page/swap-program-exercise-page.view-model.h"

#include "components/pages/ability-config-page/ability-config-list.rules.h"
#include "components/pages/ability-config-page/program-ability-exercise-selection.view-model.h"
#include "components/shared/dialogs/full-screen-page.h"
#include "i18n/translations.generated.h"

namespace movara {

SwapProgramExercisePageViewModel::SwapProgramExercisePageViewModel(
    const ProgramAbility &programAbility, std::shared_ptr<std::vector<std::string>> equipment, std::string variantKey,
    const QString &scopeTitle, Apply onApply, ExerciseSelectionEnvironment environment, Texts &texts, QObject *parent)
    : QObject(parent),
      // Through the JSON form, so that keys this client does not read travel along.
      m_ability(ProgramAbility::fromJson(programAbility.toJson())),
      m_equipment(equipment ? std::move(equipment) : std::make_shared<std::vector<std::string>>()),
      m_onApply(std::move(onApply)),
      m_scopeText(texts.routine()->swapExercisePage()->selectionsWillApplyTo(scopeTitle.toLower()))
{
    environment.selectedEquipment = [equipment = m_equipment] { return *equipment; };
    environment.onEquipmentAdded = [equipment = m_equipment](const std::vector<std::string> &names) {
        equipment->insert(equipment->end(), names.begin(), names.end());
    };
    m_selection = new ProgramAbilityExerciseSelectionViewModel(&m_ability, std::move(variantKey), std::move(environment),
                                                               [] {}, texts, this);
}

SwapProgramExercisePageViewModel::~SwapProgramExercisePageViewModel() = default;

void SwapProgramExercisePageViewModel::apply()
{
    if (m_onApply)
        m_onApply(m_ability, *m_equipment);
    emit closed();
}

void SwapProgramExercisePageViewModel::leave()
{
    emit closed();
}

} // namespace movara

namespace movara {

QString swapProgramScopeTitle(const ProgramAbility &ability, const std::string &variantKey,
                              const SequentialSchedule &program, Texts &texts)
{
    std::vector<std::string> keys;
    if (ability.selectedOptions)
        for (const auto &entry : *ability.selectedOptions)
            keys.push_back(entry.first);
    return abilityConfigList::getConfigPhaseTitle(variantKey, keys, program, texts, true);
}

std::function<void()> showSwapProgramExercisePage(DialogStack &stack, SwapProgramExercisePageViewModel *page)
{
    std::function<void()> close = showFullScreenPage(
        stack, page, QUrl(QStringLiteral("qrc:/qt/qml/Movara/SwapProgramExercisePage/SwapProgramExercisePage.qml")));
    QObject::connect(page, &SwapProgramExercisePageViewModel::closed, page, close);
    return close;
}

} // namespace movara
