#include "components/shared/dialogs/routine-page-ui.h"

#include "components/shared/dialogs/dialog-choices.h"

namespace movara {

RoutinePageUi::RoutinePageUi(CommonDialogs &dialogs, SnackbarHost *snackbars, Routes routes)
    : m_dialogs(dialogs), m_snackbars(snackbars), m_routes(std::move(routes))
{
}

DialogButton::Style RoutinePageUi::styleOf(PageDialogAction::Style style)
{
    switch (style) {
    case PageDialogAction::Style::primaryAccent: return DialogButtonStyle::FilledAccent;
    case PageDialogAction::Style::primaryText: return DialogButtonStyle::Emphasised;
    case PageDialogAction::Style::destructive: return DialogButtonStyle::Destructive;
    case PageDialogAction::Style::destructiveFilled: return DialogButtonStyle::FilledDestructive;
    case PageDialogAction::Style::plain: break;
    }
    return DialogButtonStyle::Plain;
}

QFuture<std::optional<int>> RoutinePageUi::showDialog(const PageDialog &dialog)
{
    const auto answer = [](const QVariant &value) { return value.isValid() ? std::optional<int>(value.toInt()) : std::nullopt; };
    if (dialog.asCheckboxRows) {
        QList<DialogChoices::Row> rows;
        for (const auto &action : dialog.actions)
            rows.append({QString::fromStdString(action.text), action.value});
        return DialogChoices::ask(m_dialogs.stack(), QString::fromStdString(dialog.title),
                                  QString::fromStdString(dialog.message), std::move(rows))
            .then(answer);
    }
    QList<DialogButton> buttons;
    for (const auto &action : dialog.actions) {
        DialogButton button;
        button.text = QString::fromStdString(action.text);
        button.style = styleOf(action.style);
        button.result = action.value;
        buttons.append(button);
    }
    return m_dialogs
        .showAlertDialog(QString::fromStdString(dialog.message), QString::fromStdString(dialog.title), buttons)
        .then(answer);
}

void RoutinePageUi::showErrorDialog(const std::string &error, const std::string &stackTrace)
{
    m_dialogs.showErrorDialog(QString::fromStdString(error), {}, QString::fromStdString(stackTrace));
}

void RoutinePageUi::showNoConnectionMessage()
{
    if (m_snackbars)
        m_dialogs.showNoConnectionMessage(*m_snackbars);
}

int RoutinePageUi::showSpinner(const std::string &message)
{
    return m_dialogs.showSpinnerDialog({QString::fromStdString(message), {}, false}).id;
}

void RoutinePageUi::closeSpinner(int id)
{
    if (m_dialogs.stack().isOpen(id))
        m_dialogs.stack().close(id, QVariant());
}

void RoutinePageUi::push(const std::string &routeName)
{
    if (m_routes.push)
        m_routes.push(routeName);
}

void RoutinePageUi::replaceStack(const std::vector<std::string> &routeNames)
{
    if (m_routes.replaceStack)
        m_routes.replaceStack(routeNames);
}

void RoutinePageUi::closeTop()
{
    if (m_routes.closeTop)
        m_routes.closeTop();
}

} // namespace movara
