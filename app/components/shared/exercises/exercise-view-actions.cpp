#include "components/shared/exercises/exercise-view-actions.h"

#include "auto_router/navigation-shortcuts.h"

#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/exercises/exercise-family.h"
#include "components/shared/exercises/exercise-views.singleton.h"
#include "components/shared/exercises/prescription-explanation-dialog.h"
#include "i18n/translations.generated.h"

namespace movara {

void ExerciseViewActions::setStack(DialogStack *stack)
{
    if (stack == m_stack)
        return;
    m_stack = stack;
    emit stackChanged();
}

void ExerciseViewActions::setRouter(StackRouter *router)
{
    if (router == m_router)
        return;
    m_router = router;
    emit routerChanged();
}

void ExerciseViewActions::showExerciseNote(const QString &note)
{
    if (m_stack)
        CommonDialogs(*m_stack, Texts::instance(), {}).showExerciseNote(note);
}

void ExerciseViewActions::openPrescriptionExplanation(const ExerciseHandle &exercise, const QVariant &setIndex)
{
    if (!m_stack)
        return;
    const auto index = ExerciseViews::optionalNumber(setIndex);
    exercise.visit(
        [&](auto &slot) {
            if (auto *base = shownBaseExercise(slot))
                movara::openPrescriptionExplanation(*m_stack, *base, index);
            return true;
        },
        false);
}

void ExerciseViewActions::openTutor(const ExerciseHandle &exercise)
{
    const auto target = exercise.visit(
        [](auto &slot) -> std::optional<navigation::PresetTarget> {
            const auto *base = shownBaseExercise(slot);
            return base ? std::optional(navigation::PresetTarget::of(*base)) : std::nullopt;
        },
        std::optional<navigation::PresetTarget>());
    // The button shows only for an exercise with a preset; an empty group has nothing to open.
    if (!target)
        return;
    requestTutor(*target);
}

void ExerciseViewActions::openProgressionTutor(const ExerciseHandle &exercise, const QString &progressionId)
{
    const auto target = exercise.visit(
        [&](auto &slot) -> std::optional<navigation::PresetTarget> {
            auto *base = shownBaseExercise(slot);
            const Progression *progression = base ? base->getProgressionById(progressionId.toStdString()) : nullptr;
            return progression ? std::optional(navigation::PresetTarget::of(*progression)) : std::nullopt;
        },
        std::optional<navigation::PresetTarget>());
    if (target)
        requestTutor(*target);
}

void ExerciseViewActions::requestTutor(const navigation::PresetTarget &target)
{
    const auto text = [](const std::optional<std::string> &id) { return QString::fromStdString(id.value_or("")); };
    if (target.parentPresetId)
        emit presetRequested(text(target.parentPresetId), text(target.ownPresetId));
    else
        emit presetRequested(text(target.ownPresetId), QString());
    if (m_router)
        navigation::openTutorPagePreset(*m_router, target);
}

} // namespace movara
