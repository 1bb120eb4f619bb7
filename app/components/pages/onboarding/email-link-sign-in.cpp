#include "components/pages/onboarding/email-link-sign-in.h"

#include "auto_router/route-location.h"
#include "components/pages/onboarding/sign-in-account.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "embedding/standard-method-codec.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara::onboarding {

namespace {

std::string valueOf(const std::map<std::string, std::string> &query, const char *name)
{
    const auto found = query.find(name);
    return found == query.end() ? std::string() : found->second;
}

} // namespace

EmailLinkAction emailLinkAction(const std::map<std::string, std::string> &query,
                                const std::optional<QString> &storedEmail)
{
    using Kind = EmailLinkAction::Kind;
    if (valueOf(query, "mode") != "signIn")
        return {Kind::notSignIn, {}, {}};
    const std::string code = valueOf(query, "oobCode");
    if (code.empty())
        return {Kind::withoutCode, {}, {}};
    std::string email = QString::fromStdString(valueOf(query, "email")).trimmed().toStdString();
    if (email.empty() && storedEmail)
        email = storedEmail->trimmed().toStdString();
    if (email.empty())
        return {Kind::withoutEmail, {}, code};
    return {Kind::signIn, email, code};
}

std::optional<std::string> passwordResetCode(const std::map<std::string, std::string> &query)
{
    const std::string code = valueOf(query, "oobCode");
    if (valueOf(query, "mode") != "resetPassword" || code.empty())
        return std::nullopt;
    return code;
}

std::optional<std::map<std::string, std::string>> signInLinkQuery(const QString &link)
{
    // No web host serves this App's links: only its own scheme names one.
    const auto location = locationFromLink(link.trimmed().toStdString(), {});
    if (!location)
        return std::nullopt;
    const RouteLocation parsed = RouteLocation::parse(*location);
    if (parsed.path() != kAccountsActionPath)
        return std::nullopt;
    return parsed.queryParameters();
}

void requestSignInLink(QObject *context, OnboardingServices &services, const QString &email, std::function<void()> sent)
{
    const QFuture<std::optional<bool>> request =
        failedOnThrow([&] { return services.account.requestLoginLink(email.toStdString()); });
    const auto showFailure = [&services](const QString &title, const QString &message) {
        (void)services.dialogs.showAlertDialog(message, title);
    };
    whenDone(
        context, services.dialogs.showSpinnerWhile(request, SpinnerOptions{.dismissible = true}),
        [&services, email, sent, showFailure](const std::optional<bool> &answer) {
            const auto &texts = *services.texts.app()->landing();
            if (answer == false)
                return showFailure(texts.emailLoginLinkFailedTitle(), texts.emailLoginLinkFailedMessage());
            if (services.linkFooter.setStoredLinkEmail)
                services.linkFooter.setStoredLinkEmail(email);
            sent();
        },
        [&services, showFailure](const std::exception &error) {
            const auto &texts = *services.texts.app()->landing();
            const auto *failure = dynamic_cast<const embedding::PlatformException *>(&error);
            if (failure && failure->code() == "invalid-argument")
                return showFailure(texts.invalidEmailAddress(), texts.enterValidEmailAddress());
            if (!failure)
                log().severe(std::string("Error logging in with link: ") + error.what());
            showFailure(texts.emailLoginLinkFailedTitle(), texts.emailLoginLinkFailedMessage());
        });
}

EmailLinkSignIn::EmailLinkSignIn(OnboardingServices services, std::map<std::string, std::string> query, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_query(std::move(query))
{
}

void EmailLinkSignIn::start()
{
    using Kind = EmailLinkAction::Kind;
    const auto &texts = *m_services.texts.app()->landing();
    const auto &linkTexts = *m_services.texts.coaching()->signInLink();
    const auto stored = m_services.linkFooter.storedLinkEmail ? m_services.linkFooter.storedLinkEmail() : std::nullopt;
    const EmailLinkAction action = emailLinkAction(m_query, stored);
    switch (action.kind) {
    case Kind::notSignIn:
        return showFailure(texts.invalidLoginLink(), linkTexts.notForTheApp());
    case Kind::withoutCode:
        return showFailure(texts.invalidLoginLink(), texts.invalidLoginLinkMessage());
    case Kind::withoutEmail:
        return showFailure(texts.invalidLoginLink(), linkTexts.withoutEmail());
    case Kind::signIn:
        break;
    }
    const QFuture<std::string> signIn = m_services.dialogs.showSpinnerWhile(
        failedOnThrow([&] { return m_services.account.loginWithEmailLink(action.email, action.code); }));
    whenDone(
        this, signIn,
        [this](const std::string &result) {
            const auto &texts = *m_services.texts.app()->landing();
            if (result == "SUCCESS")
                return routeSignedInHome(this, m_services.account, m_services.dialogs, m_services.routes);
            log().warning("The sign-in link was refused: " + result);
            // A used, expired or foreign code all mean the same to the user: this link is spent.
            if (result == "invalid-action-code" || result == "expired-action-code" || result == "invalid-credential")
                return showFailure(texts.invalidLoginLink(), texts.invalidLoginLinkMessage());
            showFailure(texts.emailLoginLinkFailed(), texts.emailLoginLinkFailedMessage());
        },
        [this](const std::exception &error) {
            log().severe(std::string("Error logging in with link: ") + error.what());
            const auto &texts = *m_services.texts.app()->landing();
            showFailure(texts.emailLoginLinkFailed(), texts.emailLoginLinkFailedMessage());
        });
}

void EmailLinkSignIn::showFailure(const QString &title, const QString &message) const
{
    (void)m_services.dialogs.showAlertDialog(message, title);
}

} // namespace movara::onboarding
