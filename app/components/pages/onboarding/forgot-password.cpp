#include "components/pages/onboarding/forgot-password.h"

#include "components/pages/onboarding/sign-in-account.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"

#include <QJSEngine>

namespace movara::onboarding {

void ForgotPasswordViewModel::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    emit emailChanged();
}

QFuture<std::optional<QString>> askForEmailAddress(CommonDialogs &dialogs, Texts &texts, const AddressQuestion &question)
{
    auto *model = new ForgotPasswordViewModel;
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = question.title;
    request.message = question.message;
    request.buttons = {DialogButton{texts.app()->general()->cancel(), DialogButtonStyle::Plain, false},
                       DialogButton{question.confirmLabel, DialogButtonStyle::Emphasised, true}};
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Onboarding/ForgotPasswordDialog.qml"));
    request.bodyModel = model;
    return dialogs.stack().show(std::move(request)).outcome.then([model](const DialogOutcome &outcome) {
        const QString email = model->email().trimmed();
        // The dialog's view may still be going down; it lets go of the model before the next event turn.
        model->deleteLater();
        return outcome.value.toBool() ? std::optional<QString>(email) : std::nullopt;
    });
}

void openForgotPasswordDialog(CommonDialogs &dialogs, ISignInAccount &account, Texts &texts)
{
    const auto *login = texts.app()->login();
    askForEmailAddress(dialogs, texts, {login->forgotPassword(), login->whatEmailAddress(), login->sendResetLink()})
        .then([&dialogs, &account, &texts](const std::optional<QString> &email) {
            if (!email)
                return;
            const int spinner = dialogs.showSpinnerDialog().id;
            (void)account.forgotPassword(email->toStdString());
            if (dialogs.stack().isOpen(spinner))
                dialogs.stack().close(spinner, {});
            const auto *login = texts.app()->login();
            (void)dialogs.showAlertDialog(login->sentResetLinkMessage(), login->sentResetLink());
        });
}

} // namespace movara::onboarding
