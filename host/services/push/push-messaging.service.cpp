#include "host/services/push/push-messaging.service.h"

#include "embedding/encodable-json.h"
#include "host/services/service-kit/event-sink-slot.h"
#include "logging/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace movara::host {

using backend::Json;

const MethodTable<PushMessagingService> PushMessagingService::kMethods = {
    {"getNotificationSettings", &PushMessagingService::getNotificationSettings},
    {"requestPermission", &PushMessagingService::requestPermission},
    {"getToken", &PushMessagingService::getToken},
    {"deleteToken", &PushMessagingService::deleteToken},
    {"setForegroundNotificationPresentationOptions", &PushMessagingService::setForegroundNotificationPresentationOptions},
    {"openNotificationSettings", &PushMessagingService::openNotificationSettings},
};

std::shared_ptr<PushMessagingService> PushMessagingService::create(embedding::BinaryMessenger &messenger, BackendHost &backend,
                                                                   std::shared_ptr<NotificationPermission> permission,
                                                                   QString tokenPath)
{
    std::shared_ptr<PushMessagingService> service(
        new PushMessagingService(backend, std::move(permission), std::move(tokenPath)));
    installMethodTable(messenger, kChannel, service, backend, kMethods);
    holdEventSink(messenger, kMessagesChannel, service, &PushMessagingService::m_messagesSink,
                 &PushMessagingService::updatePolling);
    holdEventSink(messenger, kTokenChannel, service, &PushMessagingService::m_tokenSink,
                 &PushMessagingService::updatePolling);
    std::weak_ptr<PushMessagingService> weak = service;
    QObject::connect(&service->m_timer, &QTimer::timeout, &service->m_timer, [weak] {
        if (auto self = weak.lock())
            self->poll();
    });
    return service;
}

void PushMessagingService::registerWith(embedding::PluginRegistrar &registrar)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), BackendHost::instance(),
                                                              NotificationPermission::forProgram(),
                                                              QDir(folder).filePath("push-token"))));
}

PushMessagingService::PushMessagingService(BackendHost &backend, std::shared_ptr<NotificationPermission> permission,
                                           QString tokenPath)
    : m_backend(backend), m_permission(std::move(permission)), m_tokenPath(std::move(tokenPath))
{
    m_timer.setInterval(kPollMs);
    QFile file(m_tokenPath);
    if (file.open(QIODevice::ReadOnly)) {
        const std::string token = file.readAll().trimmed().toStdString();
        if (!token.empty())
            m_token = token;
    }
}

Json PushMessagingService::settings() const
{
    return Json{{"authorizationStatus", m_permission->status()}};
}

void PushMessagingService::storeToken(const std::optional<std::string> &token)
{
    m_token = token;
    if (!token) {
        QFile::remove(m_tokenPath);
        return;
    }
    QDir().mkpath(QFileInfo(m_tokenPath).absolutePath());
    QSaveFile file(m_tokenPath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QByteArray::fromStdString(*token));
    file.commit();
}

void PushMessagingService::updatePolling()
{
    const bool wanted = m_messagesSink && m_token;
    if (wanted && !m_timer.isActive())
        m_timer.start();
    else if (!wanted)
        m_timer.stop();
}

void PushMessagingService::poll()
{
    if (!m_token || m_polling)
        return;
    m_polling = true;
    const std::string token = *m_token;
    std::weak_ptr<PushMessagingService> weak = weak_from_this();
    m_backend.run<std::optional<std::vector<backend::PushMessage>>>(
        [backend = &m_backend, token]() -> std::optional<std::vector<backend::PushMessage>> {
            // A token that the back end no longer knows cannot be reached: the service takes a new one.
            if (!backend->messaging().isIssued(token))
                return std::nullopt;
            return backend->messaging().take(token);
        },
        [weak, token](std::optional<std::vector<backend::PushMessage>> messages) {
            auto self = weak.lock();
            if (!self)
                return;
            self->m_polling = false;
            if (self->m_token != token)
                return;
            if (!messages) {
                BackendHost *backend = &self->m_backend;
                backend->run<std::string>([backend] { return backend->messaging().issueToken(); },
                                                 [weak](std::string fresh) {
                                                     auto again = weak.lock();
                                                     if (!again)
                                                         return;
                                                     again->storeToken(fresh);
                                                     if (again->m_tokenSink)
                                                         again->m_tokenSink->success(embedding::jsonToEncodable(Json(fresh)));
                                                 },
                                                 [](const backend::BackendError &) {});
                return;
            }
            for (const auto &message : *messages)
                if (self->m_messagesSink)
                    self->m_messagesSink->success(embedding::jsonToEncodable(message.toJson()));
        },
        [weak](const backend::BackendError &error) {
            if (auto self = weak.lock())
                self->m_polling = false;
            Logger::named("PushMessaging").warning(std::string("Push messages could not be read: ") + error.what());
        });
}

void PushMessagingService::getNotificationSettings(const ServiceArgs &, const ServiceReply &reply)
{
    reply.success(embedding::jsonToEncodable(settings()));
}

void PushMessagingService::requestPermission(const ServiceArgs &, const ServiceReply &reply)
{
    m_permission->request();
    reply.success(embedding::jsonToEncodable(settings()));
}

void PushMessagingService::getToken(const ServiceArgs &, const ServiceReply &reply)
{
    std::weak_ptr<PushMessagingService> weak = weak_from_this();
    const std::optional<std::string> known = m_token;
    m_backend.run<std::string>(
        [backend = &m_backend, known] {
            if (known && backend->messaging().isIssued(*known))
                return *known;
            return backend->messaging().issueToken();
        },
        [weak, reply](std::string token) {
            if (auto self = weak.lock()) {
                if (self->m_token != token)
                    self->storeToken(token);
                self->updatePolling();
            }
            reply.success(embedding::jsonToEncodable(Json(token)));
        },
        [reply](const backend::BackendError &error) { reply.error(error.code(), error.what()); });
}

void PushMessagingService::deleteToken(const ServiceArgs &, const ServiceReply &reply)
{
    const std::optional<std::string> token = m_token;
    storeToken(std::nullopt);
    updatePolling();
    if (!token) {
        reply.success();
        return;
    }
    m_backend.run<bool>(
        [backend = &m_backend, token] {
            backend->messaging().revokeToken(*token);
            return true;
        },
        [reply](bool) { reply.success(); }, [reply](const backend::BackendError &error) { reply.error(error.code(), error.what()); });
}

void PushMessagingService::setForegroundNotificationPresentationOptions(const ServiceArgs &, const ServiceReply &reply)
{
    // The App shows its own local notification for a message that arrives while it is in front.
    reply.success();
}

void PushMessagingService::openNotificationSettings(const ServiceArgs &, const ServiceReply &reply)
{
    reply.success(false);
}

} // namespace movara::host
