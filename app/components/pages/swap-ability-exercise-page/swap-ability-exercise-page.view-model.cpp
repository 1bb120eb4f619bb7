#include "components/pages/swap-ability-exercise-page/swap-ability-exercise-page.view-model.h"

#include "components/pages/ability-config-page/ability-exercise-config.view-model.h"
#include "components/pages/ability-config-page/ability-exercise-selection.view-model.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/dialogs/full-screen-page.h"
#include "utils/when-done.h"

namespace movara {

namespace {

std::vector<AbilityConfig> jsonCopies(const std::vector<AbilityConfig> &configs)
{
    std::vector<AbilityConfig> copies;
    copies.reserve(configs.size());
    // Through the JSON form, so that keys this client does not read travel along.
    for (const AbilityConfig &config : configs)
        copies.push_back(AbilityConfig::fromJson(config.toJson()));
    return copies;
}

} // namespace

SwapAbilityExercisePageViewModel::SwapAbilityExercisePageViewModel(const std::vector<AbilityConfig> &abilityConfigs,
                                                                   std::shared_ptr<std::vector<std::string>> equipment,
                                                                   Apply onApply, ExerciseSelectionEnvironment environment,
                                                                   Texts &texts, QObject *parent)
    : QObject(parent), m_configs(jsonCopies(abilityConfigs)),
      m_equipment(equipment ? std::move(equipment) : std::make_shared<std::vector<std::string>>()),
      m_onApply(std::move(onApply)), m_environment(std::move(environment)), m_texts(texts)
{
    if (m_configs.empty())
        m_configs.emplace_back();
    // An absent list is not an empty one: only a selection that was there and is emptied now asks.
    m_wasEmptyAtOpen = m_configs.front().selectedOptions && m_configs.front().selectedOptions->empty();
    ExerciseSelectionEnvironment listEnvironment = m_environment;
    listEnvironment.selectedEquipment = [equipment = m_equipment] { return *equipment; };
    listEnvironment.onEquipmentAdded = [equipment = m_equipment](const std::vector<std::string> &names) {
        equipment->insert(equipment->end(), names.begin(), names.end());
    };
    // No duplicate check against other abilities here.
    listEnvironment.allAbilityConfigs = [] { return std::vector<const AbilityConfig *>{}; };
    m_selection = new AbilityExerciseSelectionViewModel(
        AbilityExerciseSelectionViewModel::Mode::List, &m_configs.front(), std::move(listEnvironment),
        [this](AbilityConfig &edited) { copyIntoEveryPhase(edited); }, m_texts, this);
}

SwapAbilityExercisePageViewModel::~SwapAbilityExercisePageViewModel() = default;

void SwapAbilityExercisePageViewModel::copyIntoEveryPhase(const AbilityConfig &edited)
{
    for (AbilityConfig &config : m_configs) {
        if (&config == &edited)
            continue;
        config.selectedOptions = edited.selectedOptions;
        config.isManuelSelection = edited.isManuelSelection;
    }
}

bool SwapAbilityExercisePageViewModel::emptiedByHand() const
{
    const AbilityConfig &first = m_configs.front();
    return first.isManuelSelection == true && first.selectedOptions && first.selectedOptions->empty() && !m_wasEmptyAtOpen;
}

void SwapAbilityExercisePageViewModel::apply()
{
    if (!emptiedByHand()) {
        if (m_onApply)
            m_onApply(m_configs, *m_equipment);
        return;
    }
    // Leaving the ability out of the program needs the user's yes; without a place to ask, nothing is applied.
    if (!m_environment.dialogs)
        return;
    whenDone(
        this, confirmExcludeAbilityFromProgram(*m_environment.dialogs, m_texts, m_configs.front(), m_environment),
        [this](bool confirmed) {
            if (confirmed && m_onApply)
                m_onApply(m_configs, *m_equipment);
        },
        [](const std::exception &) {});
}

void SwapAbilityExercisePageViewModel::leave()
{
    emit closed();
}

} // namespace movara

namespace movara {

std::function<void()> showSwapAbilityExercisePage(DialogStack &stack, SwapAbilityExercisePageViewModel *page)
{
    std::function<void()> close = showFullScreenPage(
        stack, page, QUrl(QStringLiteral("qrc:/qt/qml/Movara/SwapAbilityExercisePage/SwapAbilityExercisePage.qml")));
    QObject::connect(page, &SwapAbilityExercisePageViewModel::closed, page, close);
    return close;
}

} // namespace movara
