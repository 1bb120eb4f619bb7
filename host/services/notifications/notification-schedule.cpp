#include "host/services/notifications/notification-schedule.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace movara::host {

using backend::Json;

namespace {

QTimeZone scheduleZone(const std::string &zoneId)
{
    QTimeZone zone(QByteArray::fromStdString(zoneId));
    return zone.isValid() ? zone : QTimeZone::utc();
}

} // namespace

int64_t nextDailyOccurrence(int64_t dueMs, int64_t afterMs, const std::string &zoneId)
{
    const QTimeZone zone = scheduleZone(zoneId);
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(dueMs, zone);
    if (dueMs > afterMs)
        return dueMs;
    const QTime timeOfDay = first.time();
    QDate day = QDateTime::fromMSecsSinceEpoch(afterMs, zone).date();
    for (int step = 0; step < 3; ++step, day = day.addDays(1)) {
        // A local time that does not exist that day (spring forward) is moved past the gap by Qt.
        const int64_t candidate = QDateTime(day, timeOfDay, zone).toMSecsSinceEpoch();
        if (candidate > afterMs)
            return candidate;
    }
    return QDateTime(day, timeOfDay, zone).toMSecsSinceEpoch();
}

void NotificationSchedule::put(PendingNotification notification)
{
    cancel(notification.id);
    m_pending.push_back(std::move(notification));
}

bool NotificationSchedule::cancel(int id)
{
    return std::erase_if(m_pending, [id](const PendingNotification &p) { return p.id == id; }) > 0;
}

std::vector<PendingNotification> NotificationSchedule::takeDue(int64_t nowMs)
{
    std::vector<PendingNotification> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->dueMs > nowMs) {
            ++it;
            continue;
        }
        due.push_back(*it);
        if (it->dailyInZone) {
            it->dueMs = nextDailyOccurrence(it->dueMs, nowMs, *it->dailyInZone);
            ++it;
        } else {
            it = m_pending.erase(it);
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const auto &a, const auto &b) { return a.dueMs < b.dueMs; });
    return due;
}

std::vector<PendingNotification> NotificationSchedule::rearm(int64_t nowMs)
{
    std::vector<PendingNotification> dropped;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->dueMs > nowMs) {
            ++it;
        } else if (it->dailyInZone) {
            it->dueMs = nextDailyOccurrence(it->dueMs, nowMs, *it->dailyInZone);
            ++it;
        } else {
            dropped.push_back(*it);
            it = m_pending.erase(it);
        }
    }
    return dropped;
}

std::optional<int64_t> NotificationSchedule::nextDueMs() const
{
    std::optional<int64_t> next;
    for (const auto &p : m_pending)
        if (!next || p.dueMs < *next)
            next = p.dueMs;
    return next;
}

Json NotificationSchedule::toJson() const
{
    Json list = Json::array();
    for (const auto &p : m_pending) {
        Json entry{{"id", p.id}, {"title", p.title}, {"body", p.body}, {"payload", p.payload}, {"dueMs", p.dueMs}};
        if (p.dailyInZone)
            entry["dailyInZone"] = *p.dailyInZone;
        list.push_back(std::move(entry));
    }
    return Json{{"pending", list}};
}

NotificationSchedule NotificationSchedule::fromJson(const Json &json)
{
    NotificationSchedule schedule;
    if (!json.is_object() || !json.contains("pending") || !json["pending"].is_array())
        return schedule;
    for (const auto &entry : json["pending"]) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer() || !entry.contains("dueMs") ||
            !entry["dueMs"].is_number_integer())
            continue;
        const auto text = [&entry](const char *key) {
            return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : std::string();
        };
        PendingNotification p{.id = entry["id"].get<int>(),
                              .title = text("title"),
                              .body = text("body"),
                              .payload = text("payload"),
                              .dueMs = entry["dueMs"].get<int64_t>(),
                              .dailyInZone = std::nullopt};
        if (entry.contains("dailyInZone") && entry["dailyInZone"].is_string())
            p.dailyInZone = entry["dailyInZone"].get<std::string>();
        schedule.put(std::move(p));
    }
    return schedule;
}

} // namespace movara::host
