#pragma once

// Answers the dialogs a view model opened on a real dialog stack, as the user's tap on a button would.

#include "components/shared/dialogs/dialog-stack.h"
#include "support/event-loop.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

namespace movara::test_support {

inline QVariant topDialog(const DialogStack &stack, DialogStack::Role role)
{
    return stack.data(stack.index(stack.count() - 1), role);
}

/// The labels of the top dialog's buttons, in their order.
inline QStringList topDialogButtons(const DialogStack &stack)
{
    QStringList texts;
    for (const QVariant &button : topDialog(stack, DialogStack::ButtonsRole).toList())
        texts.append(button.value<DialogButton>().text);
    return texts;
}

/// Closes the top dialog with the result of its button of this label, then lets the answer run on.
inline void clickDialogButton(DialogStack &stack, const QString &label)
{
    ASSERT_GT(stack.count(), 0) << "no dialog for " << label.toStdString();
    const int id = topDialog(stack, DialogStack::DialogIdRole).toInt();
    for (const QVariant &button : topDialog(stack, DialogStack::ButtonsRole).toList()) {
        const auto b = button.value<DialogButton>();
        if (b.text == label) {
            stack.close(id, b.result);
            drainEvents();
            return;
        }
    }
    FAIL() << "no button " << label.toStdString() << " in " << topDialogButtons(stack).join(", ").toStdString();
}

} // namespace movara::test_support
