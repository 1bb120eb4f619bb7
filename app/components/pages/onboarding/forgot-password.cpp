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

void openForgotPasswordDialog(CommonDialogs &dialogs, ISignInAccount &account, Texts &texts)
{
    auto *model = new ForgotPasswordViewModel;
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    const auto *login = texts.app()->login();
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = login->forgotPassword();
    request.message = login->whatEmailAddress();
    request.buttons = {DialogButton{texts.app()->general()->cancel(), DialogButtonStyle::Plain, false},
                       DialogButton{login->sendResetLink(), DialogButtonStyle::Emphasised, true}};
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Onboarding/ForgotPasswordDialog.qml"));
    request.bodyModel = model;
    dialogs.stack().show(std::move(request)).outcome.then([&dialogs, &account, &texts, model](const DialogOutcome &outcome) {
        const std::string email = model->email().toStdString();
        // The dialog's view may still be going down; it lets go of the model before the next event turn.
        model->deleteLater();
        if (!outcome.value.toBool())
            return;
        const int spinner = dialogs.showSpinnerDialog().id;
        (void)account.forgotPassword(email);
        if (dialogs.stack().isOpen(spinner))
            dialogs.stack().close(spinner, {});
        const auto *login = texts.app()->login();
        (void)dialogs.showAlertDialog(login->sentResetLinkMessage(), login->sentResetLink());
    });
}

} // namespace movara::onboarding
