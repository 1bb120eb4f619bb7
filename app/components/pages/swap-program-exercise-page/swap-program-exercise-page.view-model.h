#pragma once

#include "components/pages/ability-config-page/exercise-selection.environment.h"
#include "models/schedule/program-config-models/program-ability.model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace movara {

class ProgramAbilityExerciseSelectionViewModel;
class Texts;

/// "Swap Exercise" for one program ability under one variant key (a phase id or "default"). The ability is
/// a copy until Apply, which hands it on and closes the page; equipment the user adds goes into the caller's
/// list at once.
class SwapProgramExercisePageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the swap of a program ability's exercise.")
    Q_MOC_INCLUDE("components/pages/ability-config-page/program-ability-exercise-selection.view-model.h")
    Q_PROPERTY(QString scopeText READ scopeText CONSTANT)
    Q_PROPERTY(movara::ProgramAbilityExerciseSelectionViewModel *selection READ selection CONSTANT)
public:
    using Apply = std::function<void(const ProgramAbility &ability, const std::vector<std::string> &equipment)>;

    /// `scopeTitle` names the phases the choice applies to.
    SwapProgramExercisePageViewModel(const ProgramAbility &programAbility,
                                     std::shared_ptr<std::vector<std::string>> equipment, std::string variantKey,
                                     const QString &scopeTitle, Apply onApply, ExerciseSelectionEnvironment environment,
                                     Texts &texts, QObject *parent = nullptr);
    ~SwapProgramExercisePageViewModel() override;

    QString scopeText() const { return m_scopeText; }
    ProgramAbilityExerciseSelectionViewModel *selection() const { return m_selection; }
    const ProgramAbility &ability() const { return m_ability; }

    Q_INVOKABLE void apply();
    /// Back: the copy is dropped.
    Q_INVOKABLE void leave();

signals:
    void closed();

private:
    ProgramAbility m_ability;
    std::shared_ptr<std::vector<std::string>> m_equipment;
    Apply m_onApply;
    QString m_scopeText;
    ProgramAbilityExerciseSelectionViewModel *m_selection = nullptr;
};

} // namespace movara

namespace movara {

class DialogStack;
class SequentialSchedule;

/// The phases a choice under `variantKey` applies to, as the page's scope line names them.
QString swapProgramScopeTitle(const ProgramAbility &ability, const std::string &variantKey,
                              const SequentialSchedule &program, Texts &texts);

/// Shows the page full screen on `stack`, which takes it over; answers the action that closes it.
std::function<void()> showSwapProgramExercisePage(DialogStack &stack, SwapProgramExercisePageViewModel *page);

} // namespace movara
