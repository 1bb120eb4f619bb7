#pragma once

#include "models/schedule/schedule-entry.model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara {

/// The status strip of one program day: finished (with the way to its log), skipped, or missed (with the way
/// to mark it completed); hidden for an open day.
class FinishedWorkoutStatusBadge {
    Q_GADGET
    QML_VALUE_TYPE(finishedWorkoutStatusBadge)
    Q_PROPERTY(Kind kind MEMBER kind CONSTANT)
    Q_PROPERTY(bool visible READ visible CONSTANT)
    Q_PROPERTY(bool isMissed READ isMissed CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    /// The finish date and "View Logs"; empty for none.
    Q_PROPERTY(QString dateLine MEMBER dateLine CONSTANT)
    /// A finished day with a workout of its own: a forward arrow, and a tap opens its log.
    Q_PROPERTY(bool opensLog MEMBER opensLog CONSTANT)
    Q_PROPERTY(QString helpTitle MEMBER helpTitle CONSTANT)
    Q_PROPERTY(QString helpText MEMBER helpText CONSTANT)
    /// The missed day's action; empty on other days.
    Q_PROPERTY(QString markCompletedText MEMBER markCompletedText CONSTANT)
public:
    enum Kind { Hidden, Finished, Skipped, Missed };
    Q_ENUM(Kind)

    Kind kind = Hidden;
    QString title;
    QString dateLine;
    bool opensLog = false;
    QString helpTitle;
    QString helpText;
    QString markCompletedText;
    /// The workout whose log a tap opens.
    QString workoutId;

    bool visible() const { return kind != Hidden; }
    bool isMissed() const { return kind == Missed; }
    bool operator==(const FinishedWorkoutStatusBadge &) const = default;

    static FinishedWorkoutStatusBadge of(const std::optional<ScheduleEntry> &entry);
};

} // namespace movara
