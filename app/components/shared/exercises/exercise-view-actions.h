#pragma once

#include "auto_router/navigation-shortcuts.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/exercises/exercise-handle.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>


namespace movara {

/// Where the exercise views lead beyond themselves: the coach's note and the prescription explanation in
/// dialogs above `stack`, and the preset page of an exercise on `router`. A page hands its views one instance.
class ExerciseViewActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::DialogStack *stack READ stack WRITE setStack NOTIFY stackChanged)
    Q_PROPERTY(movara::StackRouter *router READ router WRITE setRouter NOTIFY routerChanged)
public:
    using QObject::QObject;

    DialogStack *stack() const { return m_stack; }
    void setStack(DialogStack *stack);
    StackRouter *router() const { return m_router; }
    void setRouter(StackRouter *router);

    Q_INVOKABLE void showExerciseNote(const QString &note);
    /// The explanation of the shown base exercise's prescription; `setIndex` undefined for the exercise's own.
    Q_INVOKABLE void openPrescriptionExplanation(const movara::ExerciseHandle &exercise, const QVariant &setIndex = {});
    /// The preset page of the shown base exercise: a level opens its parent preset at itself.
    Q_INVOKABLE void openTutor(const movara::ExerciseHandle &exercise);
    /// The preset page of one of the shown base exercise's progressions: its parent preset at itself.
    Q_INVOKABLE void openProgressionTutor(const movara::ExerciseHandle &exercise, const QString &progressionId);

signals:
    void stackChanged();
    void routerChanged();
    /// Every preset page asked for, also when no router is set: the preset id, and the level to start at
    /// (empty for none).
    void presetRequested(const QString &presetId, const QString &startProgressionId);

private:
    void requestTutor(const navigation::PresetTarget &target);

    QPointer<DialogStack> m_stack;
    QPointer<StackRouter> m_router;
};

} // namespace movara
