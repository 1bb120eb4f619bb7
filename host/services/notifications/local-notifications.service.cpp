#include "host/services/notifications/local-notifications.service.h"

#include "backend/backend-error.h"
#include "embedding/encodable-json.h"
#include "host/services/notifications/freedesktop-notifier.h"
#include "host/services/service-kit/shared-plugin.h"
#include "logging/logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimeZone>
#include <QWindow>

#include <algorithm>

namespace movara::host {

using backend::Json;

namespace {

/// The timer re-checks at least this often, so a clock that jumps or a suspended machine delays a
/// notification by a minute at most.
constexpr int64_t kLongestWaitMs = 60'000;

const Logger &localNotificationsLog()
{
    return Logger::named("LocalNotifications");
}

int notificationId(const ServiceArgs &args)
{
    const Json id = args.value("id");
    if (!id.is_number_integer())
        throw backend::BackendError(backend::errorCodes::invalidArgument, "id must be an integer");
    const int64_t value = id.get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX)
        throw backend::BackendError(backend::errorCodes::invalidArgument, "id is out of range");
    return int(value);
}

void bringWindowsToFront()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible())
            continue;
        window->raise();
        window->requestActivate();
    }
}

} // namespace

const MethodTable<LocalNotificationsService> LocalNotificationsService::kMethods = {
    {"initialize", &LocalNotificationsService::initialize},
    {"show", &LocalNotificationsService::show},
    {"zonedSchedule", &LocalNotificationsService::zonedSchedule},
    {"cancel", &LocalNotificationsService::cancel},
    {"cancelAll", &LocalNotificationsService::cancelAll},
    {"pendingNotificationRequests", &LocalNotificationsService::pendingNotificationRequests},
};

std::shared_ptr<LocalNotificationsService> LocalNotificationsService::create(embedding::BinaryMessenger &messenger,
                                                                             Options options)
{
    std::shared_ptr<LocalNotificationsService> service(new LocalNotificationsService(std::move(options)));
    installMethodTable(messenger, kChannel, service, service->m_worker, kMethods);
    std::weak_ptr<LocalNotificationsService> weak = service;
    QObject::connect(&service->m_timer, &QTimer::timeout, &service->m_timer, [weak] {
        if (auto self = weak.lock())
            self->checkDue();
    });
    service->m_options.notifier->onActivated([weak](int) {
        if (auto self = weak.lock())
            self->m_options.bringToFront();
    });
    service->arm();
    return service;
}

void LocalNotificationsService::registerWith(embedding::PluginRegistrar &registrar)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(
        registrar.messenger(),
        Options{.schedulePath = QDir(folder).filePath("notification-schedule.json"),
                .now = [] { return QDateTime::currentMSecsSinceEpoch(); },
                .permission = NotificationPermission::forProgram(),
                .notifier = std::make_unique<FreedesktopNotifier>(QGuiApplication::applicationDisplayName()),
                .bringToFront = bringWindowsToFront})));
}

LocalNotificationsService::LocalNotificationsService(Options options) : m_options(std::move(options))
{
    if (!m_options.bringToFront)
        m_options.bringToFront = bringWindowsToFront;
    m_timer.setSingleShot(true);
    QFile file(m_options.schedulePath);
    if (file.open(QIODevice::ReadOnly)) {
        try {
            m_schedule = NotificationSchedule::fromJson(
                backend::parseBoundedText(file.readAll().toStdString(), backend::errorCodes::invalidArgument));
        } catch (const std::exception &error) {
            localNotificationsLog().warning(std::string("The notification schedule could not be read: ") + error.what());
        }
    }
    // What fell due while the program was closed is not shown late: the reminder would only repeat what
    // the user sees on opening it.
    for (const auto &dropped : m_schedule.rearm(m_options.now()))
        localNotificationsLog().info("Notification " + std::to_string(dropped.id) + " fell due while closed");
}

void LocalNotificationsService::checkDue()
{
    const auto due = m_schedule.takeDue(m_options.now());
    for (const auto &notification : due)
        present(notification.id, notification.title, notification.body);
    if (!due.empty())
        scheduleChanged();
    else
        arm();
}

void LocalNotificationsService::present(int id, const std::string &title, const std::string &body)
{
    if (!m_options.permission->allowsNotifications()) {
        localNotificationsLog().info("Notification " + std::to_string(id) + " is not shown without permission");
        return;
    }
    m_options.notifier->show(id, title, body);
}

void LocalNotificationsService::scheduleChanged()
{
    const QString path = m_options.schedulePath;
    const std::string text = m_schedule.toJson().dump();
    m_worker.postToWorker([path, text] {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(QByteArray::fromStdString(text));
        file.commit();
    });
    arm();
}

void LocalNotificationsService::arm()
{
    const auto next = m_schedule.nextDueMs();
    if (!next) {
        m_timer.stop();
        return;
    }
    const int64_t wait = std::clamp<int64_t>(*next - m_options.now(), 0, kLongestWaitMs);
    m_timer.start(std::chrono::milliseconds(wait));
}

void LocalNotificationsService::initialize(const ServiceArgs &, const ServiceReply &reply)
{
    // Nothing is asked of the user here: permission comes from the push service's request only.
    reply.success(true);
}

void LocalNotificationsService::show(const ServiceArgs &args, const ServiceReply &reply)
{
    const int id = notificationId(args);
    present(id, args.optionalText("title").value_or(""), args.optionalText("body").value_or(""));
    reply.success();
}

void LocalNotificationsService::zonedSchedule(const ServiceArgs &args, const ServiceReply &reply)
{
    const int id = notificationId(args);
    const Json due = args.value("scheduledDateMs");
    if (!due.is_number_integer())
        throw backend::BackendError(backend::errorCodes::invalidArgument, "scheduledDateMs must be an integer");
    const std::string zone = args.text("timeZone");
    if (!QTimeZone(QByteArray::fromStdString(zone)).isValid())
        throw backend::BackendError(backend::errorCodes::invalidArgument, "unknown time zone " + zone);
    const bool daily = args.optionalText("matchDateTimeComponents") == std::optional<std::string>("time");
    PendingNotification notification{.id = id,
                                     .title = args.optionalText("title").value_or(""),
                                     .body = args.optionalText("body").value_or(""),
                                     .payload = args.optionalText("payload").value_or(""),
                                     .dueMs = due.get<int64_t>(),
                                     .dailyInZone = daily ? std::optional(zone) : std::nullopt};
    // A daily reminder set for a moment already past starts on its next day.
    if (daily)
        notification.dueMs = nextDailyOccurrence(notification.dueMs, m_options.now(), zone);
    m_schedule.put(std::move(notification));
    scheduleChanged();
    reply.success();
}

void LocalNotificationsService::cancel(const ServiceArgs &args, const ServiceReply &reply)
{
    const int id = notificationId(args);
    if (m_schedule.cancel(id))
        scheduleChanged();
    m_options.notifier->withdraw(id);
    reply.success();
}

void LocalNotificationsService::cancelAll(const ServiceArgs &, const ServiceReply &reply)
{
    for (const auto &pending : m_schedule.pending())
        m_options.notifier->withdraw(pending.id);
    m_schedule.cancelAll();
    scheduleChanged();
    reply.success();
}

void LocalNotificationsService::pendingNotificationRequests(const ServiceArgs &, const ServiceReply &reply)
{
    Json list = Json::array();
    for (const auto &p : m_schedule.pending())
        list.push_back(Json{{"id", p.id}, {"title", p.title}, {"body", p.body}, {"payload", p.payload}, {"dueMs", p.dueMs}});
    reply.success(embedding::jsonToEncodable(list));
}

const MethodTable<TimezoneService> TimezoneService::kMethods = {
    {"getLocalTimezone", &TimezoneService::getLocalTimezone},
};

std::shared_ptr<TimezoneService> TimezoneService::create(embedding::BinaryMessenger &messenger)
{
    auto service = std::make_shared<TimezoneService>();
    installMethodTable(messenger, kChannel, service, service->m_worker, kMethods);
    return service;
}

void TimezoneService::registerWith(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger())));
}

void TimezoneService::getLocalTimezone(const ServiceArgs &, const ServiceReply &reply)
{
    reply.success(embedding::jsonToEncodable(Json(QTimeZone::systemTimeZoneId().toStdString())));
}

} // namespace movara::host
