#include "blocs/auth.state.h"

#include "api/analytics-logging.h"
#include "api/auth.h"
#include "api/backend-clients.h"
#include "api/firestore/users.h"
#include "blocs/organization.state.h"
#include "blocs/state-reset.registry.h"
#include "blocs/user-event.state.h"
#include "blocs/user-schedule-correction.h"
#include "blocs/users.state.h"
#include "embedding/standard-method-codec.h"
#include "models/services/model-services.h"
#include "utils/app-settings.h"
#include "utils/debug-print.h"
#include "utils/logging.h"
#include "utils/future-start.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QPromise>
#include <QRandomGenerator>
#include <QTimer>
#include <chrono>

#include <stdexcept>

namespace movara {

namespace {

/// How long a successful login waits for its account change before answering anyway.
constexpr std::chrono::milliseconds kSignInChangeWait{10000};

std::string loggedTextOrNull(const std::optional<std::string> &text)
{
    return text.value_or("null");
}

std::string flagText(std::optional<bool> flag)
{
    return flag ? (*flag ? "true" : "false") : "null";
}

template <typename T> QFuture<T> failed(const char *message)
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(std::runtime_error(message)));
}

/// A result text for a sign-in through a platform sheet: the service's code, else the error's text.
QFuture<std::string> signInResult(QFuture<AuthUser> signIn, bool codeOfAnyError)
{
    return signIn.then([](const AuthUser &) { return std::string("SUCCESS"); })
        .onFailed([codeOfAnyError](const std::exception &error) -> std::string {
            log().severe(std::string("Sign-in failed\n") + error.what());
            if (const auto *refusal = dynamic_cast<const embedding::PlatformException *>(&error))
                return codeOfAnyError ? refusal->code() : std::string(error.what());
            if (codeOfAnyError)
                throw;
            return error.what();
        });
}

} // namespace

AuthState::AuthState(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    m_authListener = auth::onUserChange(
        [this](const std::optional<std::string> &uid, const std::optional<std::string> &email) { onAuthChange(uid, email); });
}

AuthState::~AuthState() = default;

AuthState &AuthState::instance()
{
    return Instance::get();
}

void AuthState::setShowFirstLoginDialog(bool show)
{
    if (show == m_showFirstLoginDialog)
        return;
    m_showFirstLoginDialog = show;
    emit showFirstLoginDialogChanged();
}

void AuthState::updateUserSubject()
{
    emit userChanged();
}

void AuthState::onAuthChange(const std::optional<std::string> &uid, const std::optional<std::string> &email)
{
    // The first report is the account the process starts with: no account change, so no load and no reset.
    const bool initial = !std::exchange(m_hasInitialState, true);
    const std::optional<std::string> previous = m_uid;
    log().info("USER AUTH CHANGE " + uid.value_or("null"));
    const bool uidChangedNow = uid != m_uid;
    m_uid = uid;
    analytics::setAnalyticsUserId(uid, email);
    analytics::setAnalyticsUserProperty("email", uid, email);

    m_userListener.reset();
    if (!uid) {
        m_user.reset();
    } else {
        m_subscriptionStart = QDateTime::currentMSecsSinceEpoch();
        m_userListener = firestore::listenUser(*uid, [this](const std::optional<User> &document) { onUserDocument(document); });
    }
    // The new account's data loads for the new account's id into fresh holders: loaded before the reset, the
    // recent workouts went to the holders the reset then threw away, read for the account signed in before.
    if (!initial && previous.has_value() != uid.has_value())
        reset();
    if (!initial && uid != previous && m_services.fetchNeededData)
        m_services.fetchNeededData();
    if (uidChangedNow)
        emit uidChanged();
    updateUserSubject();
}

void AuthState::onUserDocument(const std::optional<User> &document)
{
    const std::string organizationId = document ? loggedTextOrNull(document->organizationId) : "null";
    log().info("USER CHANGES " + loggedTextOrNull(m_uid) + " " + organizationId);
    if (!document) {
        // Right after an e-mail sign-up this happens once, before the new document is written.
        log().severe("Logged in User Data could not been loaded UID " + loggedTextOrNull(m_uid) + ", Logging out!");
        return;
    }
    log().info("FETCH USER DATA TOOK " + std::to_string(QDateTime::currentMSecsSinceEpoch() - m_subscriptionStart) + "ms");
    analytics::setAnalyticsUserProperty("organizationId", m_uid, document->organizationId);
    if (m_services.isCoachingPlatform) {
        analytics::setAnalyticsUserProperty("isCoach", m_uid, flagText(document->isCoach));
        analytics::setAnalyticsUserProperty("isClient", m_uid, flagText(document->isClient));
    }
    log().info("USER DATA CHANGE " + organizationId);
    m_user = document;
    if (UsersState *users = UsersState::Instance::find())
        users->addUser(*document);

    if (document->organizationId) {
        const OrganizationState *selected = OrganizationState::Instance::find();
        if (!selected || selected->organizationId() != document->organizationId) {
            if (selected && selected->organizationId())
                reset();
            if (OrganizationState *organization = OrganizationState::Instance::find())
                whenDone(organization, organization->setOrgId(*document->organizationId), [](const std::optional<Organization> &) {},
                         [](const std::exception &) {});
        }
    }
    updateUserSubject();
    if (m_services.initializePush)
        m_services.initializePush();

    if (m_services.isCoachingPlatform && m_user->firstLogin == true) {
        m_user->firstLogin = false;
        setShowFirstLoginDialog(true);
        analytics::logEvent("Client first login", Json{{"organizationId", m_user->organizationId.value_or("unknown")}});
        whenDone(this, saveUserChanges(), [] {}, [](const std::exception &) {});
    }
}

void AuthState::reset()
{
    if (m_services.resets)
        m_services.resets->resetAll();
}

QFuture<void> AuthState::signUpEmail(const std::string &email, const std::string &password,
                                     const std::optional<std::string> &username, std::optional<bool> optingEmailUpdates)
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    return thenFor<QFuture<void>>(this, authClient().signUp(email, password), [=, this](const AuthUser &account) {
               // The uid is left to the accounts service's report, so that a sign-up loads the start-up data
               // and resets the holders as every other sign-in does, whichever of the two arrives first.
               debugPrint("TOOK AUTH " + std::to_string(QDateTime::currentMSecsSinceEpoch() - start) + "ms");
               whenDone(this, deleteLocalQuestionnaire(), [] {}, [](const std::exception &) {});
               const User user = User::create(email, std::nullopt, optingEmailUpdates.value_or(false), account.uid,
                                              username.value_or(""));
               return thenFor<void>(this, createUser(user), [this, user] {
                   analytics::logUserSignup("Email");
                   m_user = user;
               });
           })
        .unwrap();
}

QFuture<std::string> AuthState::login(const std::string &email, const std::string &password)
{
    return answeredOnceSignedIn(auth::loginEmail(email, password));
}

QFuture<std::string> AuthState::loginWithEmailLink(const std::string &email, const std::string &code)
{
    return answeredOnceSignedIn(auth::loginEmailLink(email, code));
}

QFuture<std::string> AuthState::answeredOnceSignedIn(QFuture<std::string> result)
{
    // Counted whatever the result, as a login attempt.
    result.then([](const std::string &) { analytics::logUserLoggedIn(); });
    // The accounts service answers before its account change reaches this holder: a caller that goes on to
    // the signed-in pages on "SUCCESS" must find the account signed in, or it routes a coach as a client.
    auto settled = startedPromise<std::string>();
    whenDone(
        this, result,
        [this, settled](const std::string &code) {
            if (code != "SUCCESS" || isSignedIn()) {
                settled->addResult(code);
                settled->finish();
                return;
            }
            auto waiting = std::make_shared<QMetaObject::Connection>();
            const auto answer = [settled, waiting, code] {
                QObject::disconnect(*waiting);
                if (!settled->future().isFinished()) {
                    settled->addResult(code);
                    settled->finish();
                }
            };
            *waiting = connect(this, &AuthState::uidChanged, this, [this, answer] {
                if (isSignedIn())
                    answer();
            });
            // Should the change never come, the caller still gets its answer and decides with what it finds.
            QTimer::singleShot(kSignInChangeWait, this, answer);
        },
        [settled](const std::exception &) {
            settled->setException(std::current_exception());
            settled->finish();
        });
    return settled->future();
}

QFuture<std::string> AuthState::loginGoogle(bool)
{
    // The platform's sheet answers a cancellation as "aborted"; new accounts get their document through
    // the sign-in completion, since this installation's accounts service refuses these sheets anyway.
    return signInResult(authClient().signInWithGoogle(), true);
}

QFuture<std::string> AuthState::signInWithApple(bool)
{
    return signInResult(authClient().signInWithApple(), false);
}

QFuture<void> AuthState::logout()
{
    const auto signOut = [this] {
        if (m_services.forgetFetchedUid)
            m_services.forgetFetchedUid();
        // The local questionnaire holds body data and injuries; the next user of the device must not find it.
        whenDone(this, deleteLocalQuestionnaire(), [] {}, [](const std::exception &error) {
            log().warning(std::string("The local questionnaire was not removed: ") + error.what());
        });
        reset();
        return auth::logout();
    };
    if (!m_services.removePushToken)
        return signOut();
    // The token entry is removed while the account is still signed in; it never fails the sign-out.
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    const auto signOutAfter = [this, done, signOut] {
        whenDone(this, signOut(), [done] { done->finish(); },
                 [done](const std::exception &) {
                     done->setException(std::current_exception());
                     done->finish();
                 });
    };
    whenDone(this, m_services.removePushToken(), signOutAfter, [signOutAfter](const std::exception &) { signOutAfter(); });
    return done->future();
}

QFuture<std::optional<User>> AuthState::getCurrentUser()
{
    return thenFor<QFuture<std::optional<User>>>(this, authClient().currentUser(), [this](const std::optional<AuthUser> &account) {
               if (!account || !UsersState::Instance::find())
                   return QtFuture::makeReadyFuture(std::optional<User>());
               QFuture<std::optional<User>> load =
                   analytics::measuredFuture(UsersState::instance().getUser(account->uid), "Fetch User");
               return thenFor<std::optional<User>>(this, load, [this](std::optional<User> user) {
                   m_user = std::move(user);
                   if (m_user && m_user->organizationId) {
                       OrganizationState *organization = OrganizationState::Instance::find();
                       if (organization && organization->organizationId() != m_user->organizationId)
                           whenDone(organization, organization->setOrgId(*m_user->organizationId),
                                    [](const std::optional<Organization> &) {}, [](const std::exception &) {});
                   }
                   updateUserSubject();
                   return m_user;
               });
           })
        .unwrap();
}

QFuture<void> AuthState::createUser(const User &user)
{
    return thenFor<void>(this, firestore::saveUser(user.uid, user), [this, user] {
        m_user = user;
        if (UsersEventState *events = UsersEventState::Instance::find())
            whenDone(events, events->emitSignupUserEvent(user), [] {}, [](const std::exception &error) {
                log().warning(std::string("The sign-up event was not written: ") + error.what());
            });
    });
}

QFuture<void> AuthState::deleteLocalQuestionnaire()
{
    if (!m_services.settings)
        return QtFuture::makeReadyFuture();
    return m_services.settings->setLocalQuestionnaire(std::nullopt);
}

QFuture<void> AuthState::saveUserChanges(bool logUpdateDate, const std::optional<std::string> &logUpdateStatus)
{
    if (!m_uid || !m_user)
        return failed<void>("No User Data");
    if (logUpdateDate) {
        m_user->updateDate = services::nowMs();
        m_user->updateReason = logUpdateStatus;
    }
    // Waited for, so that a setter never reports a change that was not stored; saveUser logs the failure.
    return firestore::saveUser(*m_uid, *m_user);
}

QFuture<void> AuthState::setProfileValue(std::optional<int64_t> User::*field, std::optional<int64_t> value, bool skipNone)
{
    if (!m_user || (skipNone && !value) || (*m_user).*field == value)
        return QtFuture::makeReadyFuture();
    (*m_user).*field = value;
    return saveUserChanges();
}

QFuture<void> AuthState::setExperienceLevel(std::optional<int64_t> level)
{
    return setProfileValue(&User::experienceLevel, level, true);
}

QFuture<void> AuthState::setHeight(std::optional<int64_t> height)
{
    return setProfileValue(&User::height, height, true);
}

QFuture<void> AuthState::setWeight(std::optional<int64_t> weight)
{
    return setProfileValue(&User::weight, weight, true);
}

QFuture<void> AuthState::setAge(std::optional<int64_t> age)
{
    return setProfileValue(&User::age, age, true);
}

QFuture<void> AuthState::setGender(int64_t gender)
{
    return setProfileValue(&User::gender, gender, false);
}

QFuture<void> AuthState::blockUser(const std::string &uid)
{
    if (m_user) {
        if (!m_user->blockedUserIds)
            m_user->blockedUserIds.emplace();
        m_user->blockedUserIds->push_back(uid);
    }
    return saveUserChanges();
}

void AuthState::correctUserSchedule()
{
    if (!m_user || !movara::correctUserSchedule(*m_user, services::nowMs()))
        return;
    whenDone(this, saveUserChanges(), [] {}, [](const std::exception &) {});
}

std::string AuthState::generateNonce()
{
    static constexpr char kCharset[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    static_assert(sizeof(kCharset) - 1 == 64);
    std::string nonce;
    for (int i = 0; i < 32; ++i)
        nonce += kCharset[QRandomGenerator::system()->bounded(64)];
    return nonce;
}

std::string AuthState::sha256ofString(const std::string &text)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace movara
