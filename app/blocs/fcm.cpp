#include "blocs/fcm.h"

#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QPromise>

#include <memory>

namespace movara {

PushMessaging::PushMessaging(Services services, QObject *parent) : QObject(parent), m_services(std::move(services)) {}

PushMessaging::~PushMessaging()
{
    if (m_tokenRefresh)
        m_tokenRefresh->cancel();
    if (m_messages)
        m_messages->cancel();
}

QFuture<void> PushMessaging::initializeFCM()
{
    // No background handler: a message that arrives while the program is closed waits in the device's
    // queue and is read on the next start.
    auto done = startedPromise<void>();
    const auto failed = [this, done](const std::exception &error) {
        m_services.reportNonFatal("initializeFCM", error.what());
        log().severe(std::string("FCM initialization failed: ") + error.what());
        done->finish();
    };
    whenDone(
        this, futureOf([this] { return m_services.push->getNotificationSettings(); }),
        [this, done, failed](PushAuthorizationStatus status) {
            log().info(std::string("FCM permission status (no prompt): ") + toString(status));
            if (toNotificationStatus(status) != NotificationStatus::authorized) {
                done->finish();
                return;
            }
            whenDone(this, ensureTokenAndListeners(), [done] { done->finish(); }, failed);
        },
        failed);
    return done->future();
}

QFuture<void> PushMessaging::ensureTokenAndListeners()
{
    return thenFor<void>(this, getAndStoreToken(), [this] {
        // Tested and set in one step, so overlapping set-ups attach the listeners once.
        if (!std::exchange(m_listenersStarted, true)) {
            listenTokenRefresh();
            setupForegroundMessageHandler();
        }
    });
}

QFuture<void> PushMessaging::getAndStoreToken()
{
    auto done = startedPromise<void>();
    const auto failed = [this, done](const std::exception &error) {
        m_services.reportNonFatal("_getAndStoreToken", error.what());
        log().severe(std::string("Error getting FCM token: ") + error.what());
        done->finish();
    };
    whenDone(
        this, futureOf([this] { return m_services.push->getToken(); }),
        [this, done, failed](const std::optional<std::string> &token) {
            if (!token) {
                done->finish();
                return;
            }
            // The token itself is a credential of the device's messages: it is never logged.
            log().info("FCM token obtained");
            whenDone(this, saveTokenToFirestore(*token), [done] { done->finish(); }, failed);
        },
        failed);
    return done->future();
}

QFuture<void> PushMessaging::saveTokenToFirestore(const std::string &token)
{
    const std::optional<std::string> uid = m_services.signedInUid();
    if (!uid || uid->empty())
        return QtFuture::makeReadyFuture();
    auto done = startedPromise<void>();
    whenDone(
        this, getOrCreateDeviceId(),
        [this, done, uid, token](const std::string &deviceId) {
            whenDone(this, futureOf([&] { return m_services.addToken(*uid, deviceId, token); }), [done] { done->finish(); },
                     [done](const std::exception &) {
                         done->setException(std::current_exception());
                         done->finish();
                     });
        },
        [done](const std::exception &) {
            done->setException(std::current_exception());
            done->finish();
        });
    return done->future();
}

QFuture<std::string> PushMessaging::getOrCreateDeviceId()
{
    if (m_deviceId)
        return QtFuture::makeReadyFuture(*m_deviceId);
    auto done = startedPromise<std::string>();
    whenDone(
        this, m_services.preferences->getAll(),
        [this, done](const PreferenceMap &stored) {
            // Another call may have settled the id while this one read the store.
            if (!m_deviceId) {
                const auto found = stored.find(kDeviceIdKey);
                if (found != stored.end() && std::holds_alternative<std::string>(found->second) &&
                    !std::get<std::string>(found->second).empty()) {
                    m_deviceId = std::get<std::string>(found->second);
                } else {
                    m_deviceId = m_services.newDeviceId();
                    leaveRunning(this, m_services.preferences->set(kDeviceIdKey, *m_deviceId), "Storing the device id");
                }
            }
            done->addResult(*m_deviceId);
            done->finish();
        },
        [done](const std::exception &) {
            done->setException(std::current_exception());
            done->finish();
        });
    return done->future();
}

void PushMessaging::listenTokenRefresh()
{
    m_tokenRefresh = m_services.push->onTokenRefresh([this](const std::string &token) {
        log().info("FCM token refreshed");
        leaveRunning(this, saveTokenToFirestore(token), "Saving the refreshed FCM token");
    });
}

void PushMessaging::setupForegroundMessageHandler()
{
    leaveRunning(this, futureOf([this] { return m_services.push->setForegroundNotificationPresentationOptions(false, true, false); }),
                 "Setting the foreground presentation of pushes");
    m_messages = m_services.push->onMessage([this](const RemoteMessage &message) {
        std::string data;
        for (const auto &[key, value] : message.data)
            data += (data.empty() ? "" : ", ") + key + ": " + value;
        log().info("Foreground FCM message received: {" + data + "}");
        const auto sender = message.data.find("senderUid");
        const std::optional<std::string> uid = m_services.signedInUid();
        const bool fromSignedInUser = sender != message.data.end() && uid && sender->second == *uid;
        if (!fromSignedInUser)
            showLocalChatNotification(message);
    });
}

void PushMessaging::showLocalChatNotification(const RemoteMessage &message)
{
    if (!message.notification)
        return;
    const int id = m_chatNotificationId++;
    const auto thread = message.data.find("threadId");
    (void)m_services.notifications->showNow(id, message.notification->title, message.notification->body,
                                            thread == message.data.end() ? std::string() : thread->second);
}

QFuture<PushAuthorizationStatus> PushMessaging::requestFCMPermission()
{
    auto done = startedPromise<PushAuthorizationStatus>();
    const auto failed = [this, done](const std::exception &error) {
        m_services.reportNonFatal("requestFCMPermission", error.what());
        log().severe(std::string("FCM permission request failed: ") + error.what());
        done->addResult(PushAuthorizationStatus::notDetermined);
        done->finish();
    };
    whenDone(
        this, futureOf([this] { return m_services.push->requestPermission(); }),
        [this, done, failed](PushAuthorizationStatus status) {
            log().info(std::string("FCM permission status (after request): ") + toString(status));
            if (toNotificationStatus(status) != NotificationStatus::authorized) {
                done->addResult(status);
                done->finish();
                return;
            }
            whenDone(
                this, ensureTokenAndListeners(),
                [done, status] {
                    done->addResult(status);
                    done->finish();
                },
                failed);
        },
        failed);
    return done->future();
}

QFuture<void> PushMessaging::removeFcmToken()
{
    auto done = startedPromise<void>();
    const auto failed = [done](const std::exception &error) {
        log().severe(std::string("Error removing FCM token: ") + error.what());
        done->finish();
    };
    const auto deleteAtService = [this, done, failed] {
        whenDone(this, futureOf([this] { return m_services.push->deleteToken(); }), [done] { done->finish(); }, failed);
    };
    const std::optional<std::string> uid = m_services.signedInUid();
    if (!uid || uid->empty()) {
        deleteAtService();
        return done->future();
    }
    whenDone(
        this, getOrCreateDeviceId(),
        [this, uid, deleteAtService, failed](const std::string &deviceId) {
            whenDone(this, futureOf([&] { return m_services.removeToken(*uid, deviceId); }), deleteAtService, failed);
        },
        failed);
    return done->future();
}

} // namespace movara
