#pragma once

#include "components/shared/dialogs/dialog-stack.h"
#include "support/event-loop.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace movara::test_support {

/// The dialogs of the editors on a real stack, answered as the user would.
class EditorDialogs {
public:
    int count() const { return stack.count(); }
    QString title() const { return top(DialogStack::TitleRole).toString(); }
    QString message() const { return top(DialogStack::MessageRole).toString(); }
    QObject *body() const { return top(DialogStack::BodyModelRole).value<QObject *>(); }
    void answer(const QVariant &value)
    {
        stack.close(top(DialogStack::DialogIdRole).toInt(), value);
        drainEvents();
    }
    void dismiss()
    {
        stack.dismiss(top(DialogStack::DialogIdRole).toInt());
        drainEvents();
    }

    DialogStack stack;

private:
    QVariant top(DialogStack::Role role) const { return stack.data(stack.index(stack.count() - 1), role); }
};

} // namespace movara::test_support
