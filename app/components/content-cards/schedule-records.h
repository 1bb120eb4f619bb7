#pragma once

#include "models/schedule/program-tag.model.h"
#include "models/schedule/schedule-entry.model.h"
#include "models/schedule/schedule-phase.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/tutor.model.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace movara {

/// A schedule as its cards and tiles show it, with the one shared schedule object behind it for the pages
/// it opens.
class ScheduleRecord {
    Q_GADGET
    QML_VALUE_TYPE(scheduleRecord)
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    /// Empty when the schedule has none.
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString programId MEMBER programId CONSTANT)
    /// The program's own tags as texts; undefined when the schedule has none at all (not even an empty list).
    Q_PROPERTY(QVariant tags MEMBER tags CONSTANT)
    /// The cycle the schedule runs in: its completed rounds plus one.
    Q_PROPERTY(int cycle MEMBER cycle CONSTANT)
    Q_PROPERTY(bool isSkeleton MEMBER isSkeleton CONSTANT)
    /// A new cycle is being generated; the tile waits instead of opening.
    Q_PROPERTY(bool isUpdating MEMBER isUpdating CONSTANT)
    /// The bar of the current phase: {title, progress, percentText, complete}; undefined without a phase.
    Q_PROPERTY(QVariant currentPhaseBar MEMBER currentPhaseBar CONSTANT)
public:
    ScheduleRecord() = default;
    explicit ScheduleRecord(std::shared_ptr<SequentialSchedule> schedule);

    bool isValid() const { return m_schedule != nullptr; }
    const std::shared_ptr<SequentialSchedule> &schedule() const { return m_schedule; }
    bool operator==(const ScheduleRecord &other) const { return m_schedule == other.m_schedule; }

    QString id, title, programId;
    QVariant tags;
    QVariant currentPhaseBar;
    int cycle = 1;
    bool isSkeleton = false;
    bool isUpdating = false;

private:
    std::shared_ptr<SequentialSchedule> m_schedule;
};

/// A lecture as its preview card shows it.
class ArticleRecord {
    Q_GADGET
    QML_VALUE_TYPE(articleRecord)
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    /// The title, or "Untitled Article" without one.
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)
public:
    ArticleRecord() = default;
    explicit ArticleRecord(const Tutor &tutor);

    bool isValid() const { return m_valid; }
    bool operator==(const ArticleRecord &other) const = default;

    QString id, title, body;

private:
    bool m_valid = false;
};

/// One day of a program's schedule as its day card reads it, with the place the schedule linked it to.
class ScheduleDayRecord {
    Q_GADGET
    QML_VALUE_TYPE(scheduleDayRecord)
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(QString routineId READ routineId CONSTANT)
    /// The key callers give the day's card, so that a card is built afresh when any of its parts changes.
    Q_PROPERTY(QString cardKey READ cardKey CONSTANT)
public:
    ScheduleDayRecord() = default;
    explicit ScheduleDayRecord(ScheduleEntry entry) : m_entry(std::move(entry)) {}

    bool isValid() const { return m_entry.has_value(); }
    const std::optional<ScheduleEntry> &entry() const { return m_entry; }
    QString routineId() const;
    QString cardKey() const;
    bool operator==(const ScheduleDayRecord &other) const;

private:
    std::optional<ScheduleEntry> m_entry;
};

namespace contentcards {

/// One chip of a program's tag row: its text and its Material icon, none for the program's own tags.
struct TagChip {
    QString text;
    QString icon;
    bool operator==(const TagChip &) const = default;
};

/// A program tag as the current language writes it: the generator's frequency ("3x per week") and split names
/// ("Full Body") come in English and are shown from the texts; any other tag as it is stored.
QString programTagText(const ProgramTag &tag);

/// The chips of a schedule's tag row: its own tags after the cycle of a started schedule, or, without tags
/// on a schedule that is not a personal program, the counts of cycle, weeks, workouts, phases and the
/// template mark derived from the schedule.
std::vector<TagChip> programTagChips(const std::optional<std::vector<std::string>> &tags, const SequentialSchedule *schedule,
                                     std::optional<int64_t> cycle);

/// The phase bar: the title (or "Current Phase"), the share done, its whole percent and whether it is full.
struct PhaseBar {
    QString title;
    double progress = 0;
    QString percentText;
    bool complete = false;
};
PhaseBar phaseBar(const SchedulePhase &phase);
/// The bar of the schedule's current phase as QML reads it: {title, progress, percentText, complete};
/// undefined without a current phase.
QVariant currentPhaseBar(const SequentialSchedule &schedule);
/// The whole part of progress × 100 and "%", not rounded up.
QString phasePercentText(double progress);

/// The state mark at a day card's end.
enum class DayMark { none, done, missed, startButton, startIcon };
/// Done or missed for a day with a workout id (markers included) or marked missed; else a start, the
/// labelled one only on today's day; nothing for a completed day without an id.
DayMark dayMark(const ScheduleEntry &day, bool isToday);
/// "Today's Workout", "Next Workout" or empty.
QString dayLabel(bool isToday, bool isNextWorkout);

} // namespace contentcards

} // namespace movara
