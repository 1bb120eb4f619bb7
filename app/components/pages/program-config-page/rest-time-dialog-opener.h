#pragma once

#include "components/shared/dialogs/dialog-stack.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// Opens the rest time dialog from a view, above the view's dialog stack, and reports how it was answered.
class RestTimeDialogOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::DialogStack *stack READ stack WRITE setStack NOTIFY stackChanged)
public:
    using QObject::QObject;

    DialogStack *stack() const { return m_stack; }
    void setStack(DialogStack *stack);

    /// An `abilityName` that is null, undefined or empty words the box without an ability.
    Q_INVOKABLE void open(qint64 initialRest, bool showSaveOption, const QVariant &abilityName = {});

signals:
    void stackChanged();
    void saved(qint64 rest, bool saveForFutureWorkouts);
    /// Cancel, or the dialog was dismissed.
    void cancelled();

private:
    QPointer<DialogStack> m_stack;
};

} // namespace movara
