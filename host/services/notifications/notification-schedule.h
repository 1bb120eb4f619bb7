#pragma once

#include "backend/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara::host {

/// A notification waiting for its moment.
struct PendingNotification {
    int id = 0;
    std::string title;
    std::string body;
    std::string payload;
    /// When it is shown next, in epoch milliseconds.
    int64_t dueMs = 0;
    /// Set for a notification that repeats every day at the time of day that dueMs has in this zone.
    std::optional<std::string> dailyInZone;

    bool operator==(const PendingNotification &) const = default;
};

/// The notifications scheduled on this device, kept across runs of the program: one per identifier, each
/// shown once at its moment, or every day at its time of day.
class NotificationSchedule {
public:
    /// Takes the place of a pending notification with the same identifier.
    void put(PendingNotification notification);
    /// False when nothing was pending under the identifier.
    bool cancel(int id);
    void cancelAll() { m_pending.clear(); }

    /// Removes and gives what is due at now, in the order of their moments: a daily notification stays
    /// pending for its next day, whatever number of days it was missed for.
    std::vector<PendingNotification> takeDue(int64_t nowMs);
    /// For a schedule read at start: what fell due while the program was not running is not shown late; a
    /// daily notification moves on to its next day, a single one is dropped. Gives the dropped ones.
    std::vector<PendingNotification> rearm(int64_t nowMs);

    std::optional<int64_t> nextDueMs() const;
    const std::vector<PendingNotification> &pending() const { return m_pending; }

    backend::Json toJson() const;
    /// Entries that cannot be read are skipped, so one damaged entry does not lose the others.
    static NotificationSchedule fromJson(const backend::Json &json);

private:
    std::vector<PendingNotification> m_pending;
};

/// The first moment after afterMs with the same time of day in the zone as dueMs has there; a time of day
/// that a clock change skips falls on the moment the zone's clock jumps to. The zone is an IANA id; one
/// that the time-zone database does not hold counts as UTC.
int64_t nextDailyOccurrence(int64_t dueMs, int64_t afterMs, const std::string &zoneId);

} // namespace movara::host
