#pragma once

#include "components/pages/ability-config-page/exercise-selection.environment.h"
#include "models/schedule/ability-config.model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace movara {

class AbilityExerciseSelectionViewModel;
class Texts;

/// "Swap Exercise" for one ability of every phase that trains it. The first phase's configuration is edited
/// and each change is copied into the others, so that the ability keeps one choice across its phases. The
/// configurations are copies until Apply; equipment the user adds goes into the caller's list at once.
class SwapAbilityExercisePageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the swap of an ability's exercise.")
    Q_MOC_INCLUDE("components/pages/ability-config-page/ability-exercise-selection.view-model.h")
    Q_PROPERTY(movara::AbilityExerciseSelectionViewModel *selection READ selection CONSTANT)
public:
    /// The edited configuration of every phase in the order handed in, and the caller's equipment list.
    /// The page stays open: closing it is the caller's business.
    using Apply = std::function<void(const std::vector<AbilityConfig> &configs, const std::vector<std::string> &equipment)>;

    /// `abilityConfigs` holds at least one configuration. `environment` gives the presets, the dialogs and
    /// the library; the page puts in its own equipment and leaves out the other abilities.
    SwapAbilityExercisePageViewModel(const std::vector<AbilityConfig> &abilityConfigs,
                                     std::shared_ptr<std::vector<std::string>> equipment, Apply onApply,
                                     ExerciseSelectionEnvironment environment, Texts &texts, QObject *parent = nullptr);
    ~SwapAbilityExercisePageViewModel() override;

    AbilityExerciseSelectionViewModel *selection() const { return m_selection; }
    const std::vector<AbilityConfig> &configs() const { return m_configs; }

    /// Asks first when the user emptied a selection of their own that was not empty when the page opened.
    Q_INVOKABLE void apply();
    /// Back: the copies are dropped.
    Q_INVOKABLE void leave();

signals:
    void closed();

private:
    void copyIntoEveryPhase(const AbilityConfig &edited);
    bool emptiedByHand() const;

    std::vector<AbilityConfig> m_configs;
    std::shared_ptr<std::vector<std::string>> m_equipment;
    Apply m_onApply;
    ExerciseSelectionEnvironment m_environment;
    Texts &m_texts;
    bool m_wasEmptyAtOpen;
    AbilityExerciseSelectionViewModel *m_selection = nullptr;
};

} // namespace movara

namespace movara {

class DialogStack;

/// Shows the page full screen on `stack`, which takes it over; answers the action that closes it.
std::function<void()> showSwapAbilityExercisePage(DialogStack &stack, SwapAbilityExercisePageViewModel *page);

} // namespace movara
