#pragma once

#include "components/pages/onboarding/onboarding-services.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace movara::onboarding {

/// What a link to the accounts service's action route ("/auth/action?mode=signIn&email=...&oobCode=...")
/// asks of the App, read from its query and the address this device last asked a link for.
struct EmailLinkAction {
    enum class Kind {
        signIn,
        /// Another action of the accounts service than a sign-in; a password reset has a form of its own.
        notSignIn,
        /// A sign-in link without an address, opened on a device that asked for no link.
        withoutEmail,
        withoutCode,
    };
    Kind kind = Kind::notSignIn;
    std::string email;
    std::string code;

    bool operator==(const EmailLinkAction &) const = default;
};

/// The link's own "email" wins over the stored address: the link may come from an invitation that this
/// device never asked for.
EmailLinkAction emailLinkAction(const std::map<std::string, std::string> &query,
                                const std::optional<QString> &storedEmail);

/// The code of a password reset link ("mode=resetPassword"); none for any other action or without a code.
std::optional<std::string> passwordResetCode(const std::map<std::string, std::string> &query);

/// The query of a sign-in link that the user pasted: a link of the App's to the accounts service's action
/// route; none for any other text.
std::optional<std::map<std::string, std::string>> signInLinkQuery(const QString &link);

/// Has the server mail a sign-in link to the address behind the progress dialog, which a tap beside it closes
/// while the request goes on. On success the address stays on the device, so that a link without its address
/// signs in with it, and `sent` runs; a refusal or failure is shown in the landing texts' dialogs. Answers only
/// while `context` lives.
void requestSignInLink(QObject *context, OnboardingServices &services, const QString &email, std::function<void()> sent);

/// Completes the sign-in of a link, opened from outside or pasted, on the page that shows it: signs in with the
/// link's address and code, which the accounts service checks, and goes on as every sign-in does. A link it cannot use, or a refused code (they are
/// single-use), leaves the user on that page under a message that says what to do.
class EmailLinkSignIn : public QObject {
    Q_OBJECT
public:
    EmailLinkSignIn(OnboardingServices services, std::map<std::string, std::string> query, QObject *parent = nullptr);

    void start();

private:
    void showFailure(const QString &title, const QString &message) const;

    OnboardingServices m_services;
    std::map<std::string, std::string> m_query;
};

} // namespace movara::onboarding
