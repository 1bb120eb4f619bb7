#include "components/shared/exercises/exercise-view-actions.h"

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
        [](auto &slot) -> std::pair<QString, QString> {
            const auto *base = shownBaseExercise(slot);
            if (!base)
                return {};
            const QString own = QString::fromStdString(base->presetId.value_or(base->id));
            if (base->parentPresetId)
                return {QString::fromStdString(*base->parentPresetId), own};
            return {own, QString()};
        },
        std::pair<QString, QString>());
    if (target.first.isEmpty())
        return;
    emit presetRequested(target.first, target.second);
    if (m_openPreset)
        m_openPreset(target.first, target.second);
}

} // namespace movara
