#include "components/content-cards/schedule-records.h"

#include "i18n/translations.generated.h"

#include <QRegularExpression>
#include <QVariantMap>

#include <cmath>

namespace movara {

namespace {

QString scheduleRecordText(const std::optional<std::string> &text)
{
    return QString::fromStdString(text.value_or(""));
}

QString scheduleRecordCycleText(int64_t cycle)
{
    return QString::number(cycle) + QStringLiteral(". ") + Texts::instance().program()->cycle();
}

} // namespace

ScheduleRecord::ScheduleRecord(std::shared_ptr<SequentialSchedule> schedule) : m_schedule(std::move(schedule))
{
    if (!m_schedule)
        return;
    const SequentialSchedule &s = *m_schedule;
    id = scheduleRecordText(s.id);
    title = scheduleRecordText(s.title);
    programId = scheduleRecordText(s.programId);
    if (s.tags) {
        QVariantList list;
        for (const ProgramTag &tag : *s.tags)
            list.append(contentcards::programTagText(tag));
        tags = list;
    }
    cycle = static_cast<int>(s.scheduleRounds.value_or(0) + 1);
    isSkeleton = s.isSkeleton.value_or(false);
    isUpdating = s.isUpdating;
    currentPhaseBar = contentcards::currentPhaseBar(s);
}

ArticleRecord::ArticleRecord(const Tutor &tutor) : m_valid(true)
{
    id = scheduleRecordText(tutor.id);
    title = tutor.title && !tutor.title->empty() ? QString::fromStdString(*tutor.title) : QStringLiteral("Untitled Article");
    body = scheduleRecordText(tutor.body);
}

QString ScheduleDayRecord::routineId() const
{
    return m_entry ? scheduleRecordText(m_entry->routineId) : QString();
}

QString ScheduleDayRecord::cardKey() const
{
    if (!m_entry)
        return {};
    const ScheduleEntry &day = *m_entry;
    return QStringList{scheduleRecordText(day.routineId), scheduleRecordText(day.workoutId),
                       day.dayIndex ? QString::number(*day.dayIndex) : QStringLiteral("null"),
                       scheduleRecordText(day.dayId)}
        .join(QLatin1Char('-'));
}

bool ScheduleDayRecord::operator==(const ScheduleDayRecord &other) const
{
    if (m_entry.has_value() != other.m_entry.has_value())
        return false;
    return !m_entry || (m_entry->toJson() == other.m_entry->toJson() && m_entry->phaseIndex == other.m_entry->phaseIndex &&
                        m_entry->entryIndex == other.m_entry->entryIndex && m_entry->scheduleId == other.m_entry->scheduleId);
}

namespace contentcards {

QString programTagText(const ProgramTag &tag)
{
    const QString text = scheduleRecordText(tag.tag);
    const auto *texts = Texts::instance().program()->programTagsRow();
    if (tag.description == "program frequency") {
        static const QRegularExpression perWeek(QStringLiteral("^(\\d+)x per week$"));
        if (const auto match = perWeek.match(text); match.hasMatch())
            return texts->perWeek(match.captured(1).toInt());
    }
    if (tag.description == "program split") {
        const auto *splits = texts->splits();
        const std::pair<const char *, QString> names[] = {{"Full Body", splits->fullBody()},
                                                          {"Upper/Lower", splits->upperLower()},
                                                          {"Push/Pull/Legs", splits->pushPullLegs()},
                                                          {"Custom Split", splits->customSplit()}};
        for (const auto &[stored, shown] : names)
            if (text == QLatin1String(stored))
                return shown;
    }
    return text;
}

std::vector<TagChip> programTagChips(const std::optional<std::vector<std::string>> &tags, const SequentialSchedule *schedule,
                                     std::optional<int64_t> cycle)
{
    std::vector<TagChip> chips;
    if (!tags) {
        if (!schedule)
            return chips;
        if (!schedule->isPersonalProgram()) {
            // Derived from the schedule itself, whatever cycle the caller named.
            const std::vector<ScheduleEntry> days = schedule->combinedSchedule();
            const auto dayCount = static_cast<int64_t>(days.size());
            const auto workouts =
                std::count_if(days.begin(), days.end(), [](const ScheduleEntry &day) { return day.routineId.has_value(); });
            const auto *phases = schedule->phases ? &*schedule->phases : schedule->templatePhases ? &*schedule->templatePhases : nullptr;
            const auto phaseCount = phases ? static_cast<int64_t>(phases->size()) : 0;
            const auto *texts = Texts::instance().program()->programTagsRow();
            chips.push_back({scheduleRecordCycleText(schedule->scheduleRounds.value_or(0) + 1), QStringLiteral("repeat")});
            chips.push_back({texts->weeks(static_cast<double>((dayCount + 6) / 7)), QStringLiteral("event")});
            chips.push_back({texts->workouts(static_cast<double>(workouts)), QStringLiteral("fitness_center")});
            chips.push_back({texts->phases(static_cast<double>(phaseCount)), QStringLiteral("layers")});
            if (schedule->isTemplate == true)
                chips.push_back({texts->template_(), QStringLiteral("file_copy")});
            return chips;
        }
    }
    if ((!tags || tags->empty()) && !cycle)
        return chips;
    if (cycle && schedule && schedule->isStarted == true)
        chips.push_back({scheduleRecordCycleText(*cycle), QStringLiteral("repeat")});
    if (tags)
        for (const std::string &tag : *tags)
            chips.push_back({QString::fromStdString(tag), QString()});
    return chips;
}

QString phasePercentText(double progress)
{
    // The share is a ratio of whole days; the small allowance keeps 29/100 from showing 28 % after the
    // floating-point product lands just below the whole number.
    const double percent = std::floor(progress * 100.0 + 1e-9);
    return QString::number(static_cast<int64_t>(percent)) + QLatin1Char('%');
}

PhaseBar phaseBar(const SchedulePhase &phase)
{
    PhaseBar bar;
    bar.title = phase.title ? QString::fromStdString(*phase.title) : Texts::instance().program()->currentPhase();
    bar.progress = phase.scheduleProgress();
    bar.percentText = phasePercentText(bar.progress);
    bar.complete = bar.progress >= 1.0;
    return bar;
}

QVariant currentPhaseBar(const SequentialSchedule &schedule)
{
    const SchedulePhase *phase = schedule.currentPhase();
    if (!phase)
        return {};
    const PhaseBar bar = phaseBar(*phase);
    return QVariantMap{{"title", bar.title}, {"progress", bar.progress}, {"percentText", bar.percentText}, {"complete", bar.complete}};
}

DayMark dayMark(const ScheduleEntry &day, bool isToday)
{
    if (day.workoutId || day.isMissed == true)
        return day.isMissed == true ? DayMark::missed : DayMark::done;
    const bool canStart = !day.isCompleted() && day.isMissed != true;
    if (!canStart)
        return DayMark::none;
    return isToday ? DayMark::startButton : DayMark::startIcon;
}

QString dayLabel(bool isToday, bool isNextWorkout)
{
    if (isToday)
        return Texts::instance().program()->todaysWorkout();
    if (isNextWorkout)
        return Texts::instance().program()->nextWorkout();
    return {};
}

} // namespace contentcards

} // namespace movara
