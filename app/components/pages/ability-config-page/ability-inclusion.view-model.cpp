#include "components/pages/ability-config-page/ability-inclusion.view-model.h"

#include "components/pages/ability-config-page/ability-inclusion.rules.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "i18n/translations.generated.h"
#include "models/schedule/ability-config.model.h"
#include "utils/when-done.h"

namespace movara {

using abilityInclusion::Card;

AbilityInclusionViewModel::AbilityInclusionViewModel(std::vector<AbilityConfig *> configs, DialogStack *dialogs,
                                                     Texts &texts, QObject *parent)
    : CollapsibleEditorViewModel(false, parent), m_configs(std::move(configs)), m_dialogs(dialogs), m_texts(texts)
{
}

QString AbilityInclusionViewModel::statusText() const
{
    auto *program = m_texts.program();
    switch (abilityInclusion::combinedStatus(*m_configs.front())) {
    case abilityInclusion::Status::ManuallyExcluded: return program->notIncludedManuallyExcluded();
    case abilityInclusion::Status::LowRatio: return program->notIncludedLowRatio();
    case abilityInclusion::Status::NoExercises: return program->notIncludedNoExercises();
    case abilityInclusion::Status::ZeroVolume: return program->notIncludedZeroVolume();
    case abilityInclusion::Status::Included: break;
    }
    return {};
}

bool AbilityInclusionViewModel::isExcluded() const { return abilityInclusion::isExcluded(*m_configs.front()); }

int AbilityInclusionViewModel::card() const
{
    return static_cast<int>(abilityInclusion::cardFor(*m_configs.front()).card);
}

QString AbilityInclusionViewModel::cardText() const
{
    const auto choice = abilityInclusion::cardFor(*m_configs.front());
    auto *program = m_texts.program();
    auto *override = program->exclusionOverride();
    if (choice.card == Card::Excluded) {
        if (choice.reason == "injury")
            return program->notIncludedInjury();
        if (choice.reason == "muscleGroupPriority")
            return program->notIncludedMuscleGroupPriority();
        return program->notIncludedBasicsOnly();
    }
    if (choice.card == Card::None)
        return {};
    QString text = choice.reason == "injury"                ? override->includedDespiteInjury()
                   : choice.reason == "muscleGroupPriority" ? override->includedDespiteMuscleGroupPriority()
                                                            : override->includedDespiteBasicsOnly();
    if (m_recalculationPending)
        text += QStringLiteral("\n\n") + override->volumeRecalculatedOnApply();
    return text;
}

QString AbilityInclusionViewModel::actionText() const
{
    auto *override = m_texts.program()->exclusionOverride();
    switch (abilityInclusion::cardFor(*m_configs.front()).card) {
    case Card::Excluded: return override->includeAnyway();
    case Card::Overridden: return override->removeOverride();
    case Card::None: break;
    }
    return {};
}

void AbilityInclusionViewModel::act()
{
    const auto choice = abilityInclusion::cardFor(*m_configs.front());
    if (choice.card == Card::Overridden) {
        abilityInclusion::removeOverride(m_configs, choice.reason);
        m_recalculationPending = false;
        emit changed();
        return;
    }
    if (choice.card != Card::Excluded)
        return;
    if (!abilityInclusion::includeNeedsConfirmation(choice.reason)) {
        includeAnyway(choice.reason);
        return;
    }
    if (!m_dialogs)
        return;
    auto *override = m_texts.program()->exclusionOverride();
    DialogStack::Request request;
    request.title = override->injuryConfirmTitle();
    request.message = override->injuryConfirmMessage();
    request.buttons = {{m_texts.app()->general()->cancel(), DialogButtonStyle::Plain, false},
                       {override->includeAnyway(), DialogButtonStyle::SecondaryAccent, true}};
    whenDone(
        this, m_dialogs->show(std::move(request)).outcome,
        [this, reason = choice.reason](const DialogOutcome &outcome) {
            if (outcome.value.toBool())
                includeAnyway(reason);
        },
        [](const std::exception &) {});
}

void AbilityInclusionViewModel::includeAnyway(const std::string &reason)
{
    abilityInclusion::includeAnyway(m_configs, reason);
    m_recalculationPending = true;
    emit changed();
}

} // namespace movara
