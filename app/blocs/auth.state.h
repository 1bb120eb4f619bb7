#pragma once

#include "models/services/signed-in-user.h"
#include "models/user.model.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

class AppSettings;
class ListenerRegistration;
class StateResetRegistry;

/// The signed-in account: the uid the accounts service reports, the account's user document kept current
/// by a live subscription, the sign-up, sign-in and sign-out flows, the profile setters that save the
/// document, and the reset of every per-account holder when the account changes. One instance lives for
/// the whole process; its static instance is installed by the composition root.
class AuthState : public QObject, public ISignedInUser {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The signed-in user is process-wide; views receive it from the root.")
    Q_PROPERTY(QString uid READ uidText NOTIFY uidChanged)
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY uidChanged)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY userChanged)
    Q_PROPERTY(bool showFirstLoginDialog READ showFirstLoginDialog WRITE setShowFirstLoginDialog NOTIFY
                   showFirstLoginDialogChanged)
public:
    using Instance = StaticInstance<AuthState>;

    struct Services {
        /// The device preferences; the questionnaire answered before sign-up is removed from them.
        AppSettings *settings = nullptr;
        /// The per-account holders, reset in their order when the account changes.
        StateResetRegistry *resets = nullptr;
        bool isCoachingPlatform = false;
        /// The start-up data load, started whenever another account signs in.
        std::function<void()> fetchNeededData;
        /// Forgets the account whose start-up data was loaded, so that the next sign-in loads again.
        std::function<void()> forgetFetchedUid;
        /// Push set-up, started after every change of the signed-in user's document and not waited for.
        std::function<void()> initializePush;
        /// Removes this device's push token from the account; sign-out waits for it before the reset.
        std::function<QFuture<void>()> removePushToken;
    };

    /// Subscribes to the accounts service at once; its first report is the account the process starts with.
    explicit AuthState(Services services, QObject *parent = nullptr);
    ~AuthState() override;

    static AuthState &instance();

    const std::optional<std::string> &uid() const { return m_uid; }
    QString uidText() const { return m_uid ? QString::fromStdString(*m_uid) : QString(); }
    bool isSignedIn() const { return m_uid.has_value(); }
    /// The account's user document; none until it has arrived. Holders may change it in place and save it.
    std::optional<User> &user() { return m_user; }
    const std::optional<User> &user() const { return m_user; }
    bool hasUser() const { return m_user.has_value(); }
    bool showFirstLoginDialog() const { return m_showFirstLoginDialog; }
    void setShowFirstLoginDialog(bool show);

    std::optional<std::string> userId() const override { return m_uid; }
    bool isAdmin() const override { return m_user && m_user->isAdmin == true; }
    bool isCoach() const override { return m_user && m_user->isCoach == true; }
    bool hasCoach() const override { return m_user && m_user->coachUid.has_value(); }

    /// Announces the current user document (userChanged), also after a change made in place.
    void updateUserSubject();

    /// Creates the account and its user document; failures reach the caller.
    QFuture<void> signUpEmail(const std::string &email, const std::string &password,
                              const std::optional<std::string> &username, std::optional<bool> optingEmailUpdates);
    /// "SUCCESS" or the code with which the accounts service refused.
    QFuture<std::string> login(const std::string &email, const std::string &password);
    /// As login, with the address and the single-use code of a sign-in link.
    QFuture<std::string> loginWithEmailLink(const std::string &email, const std::string &code);
    /// "SUCCESS", "aborted" or the accounts service's code.
    QFuture<std::string> loginGoogle(bool optingEmailUpdates);
    /// "SUCCESS" or the text of the error; never fails.
    QFuture<std::string> signInWithApple(bool optingEmailUpdates);
    /// Signs out and resets every per-account holder.
    QFuture<void> logout();
    /// Resets every per-account holder in their fixed order.
    void reset();

    /// Loads the current account's user document and selects its organisation; none when signed out.
    QFuture<std::optional<User>> getCurrentUser();
    /// Saves a new user document, keeps it and records the sign-up event.
    QFuture<void> createUser(const User &user);
    QFuture<void> deleteLocalQuestionnaire();

    /// Saves the user document and settles when it is stored: a failed write fails the future (and is
    /// logged), so that callers never report a save that did not happen. Fails with "No User Data" while
    /// signed out or before the document has arrived.
    QFuture<void> saveUserChanges(bool logUpdateDate = false, const std::optional<std::string> &logUpdateStatus = std::nullopt);
    QFuture<void> setExperienceLevel(std::optional<int64_t> level);
    QFuture<void> setHeight(std::optional<int64_t> height);
    QFuture<void> setWeight(std::optional<int64_t> weight);
    QFuture<void> setAge(std::optional<int64_t> age);
    QFuture<void> setGender(int64_t gender);
    QFuture<void> blockUser(const std::string &uid);
    /// Rolls the weekly day plan forward to today and saves it when it changed.
    void correctUserSchedule();

    /// 32 characters drawn by a secure random source from the 64 of the Apple sign-in alphabet.
    static std::string generateNonce();
    /// Lower-case hexadecimal SHA-256 of the text's UTF-8 bytes.
    static std::string sha256ofString(const std::string &text);

signals:
    void uidChanged();
    /// The user document was announced: it arrived, changed, or went (signed out).
    void userChanged();
    void showFirstLoginDialogChanged();

private:
    /// The sign-in's answer, held back after "SUCCESS" until the account change has reached this holder.
    QFuture<std::string> answeredOnceSignedIn(QFuture<std::string> result);
    void onAuthChange(const std::optional<std::string> &uid, const std::optional<std::string> &email);
    void onUserDocument(const std::optional<User> &document);
    QFuture<void> setProfileValue(std::optional<int64_t> User::*field, std::optional<int64_t> value, bool skipNone);

    Services m_services;
    std::optional<std::string> m_uid;
    std::optional<User> m_user;
    bool m_showFirstLoginDialog = false;
    bool m_hasInitialState = false;
    int64_t m_subscriptionStart = 0;
    std::unique_ptr<ListenerRegistration> m_authListener;
    std::unique_ptr<ListenerRegistration> m_userListener;
};

} // namespace movara
