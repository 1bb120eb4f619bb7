#include "components/shared/reminders/time-of-day-picker.view-model.h"

#include <QLocale>

namespace movara {

TimeOfDayPickerViewModel::TimeOfDayPickerViewModel(QTime initial, bool uses12Hour, QStringList periodLabels, QObject *parent)
    : QObject(parent), m_time(initial.isValid() ? QTime(initial.hour(), initial.minute()) : QTime(0, 0)),
      m_uses12Hour(uses12Hour), m_periodLabels(std::move(periodLabels))
{
}

bool TimeOfDayPickerViewModel::localeUses12Hour(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    return format.contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

QStringList TimeOfDayPickerViewModel::hourLabels() const
{
    QStringList labels;
    if (m_uses12Hour) {
        labels.append(QStringLiteral("12"));
        for (int hour = 1; hour < 12; ++hour)
            labels.append(QString::number(hour));
    } else {
        for (int hour = 0; hour < 24; ++hour)
            labels.append(QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));
    }
    return labels;
}

QStringList TimeOfDayPickerViewModel::minuteLabels() const
{
    QStringList labels;
    for (int minute = 0; minute < 60; ++minute)
        labels.append(QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')));
    return labels;
}

int TimeOfDayPickerViewModel::hourIndex() const
{
    return m_uses12Hour ? m_time.hour() % 12 : m_time.hour();
}

void TimeOfDayPickerViewModel::setHourIndex(int index)
{
    if (m_uses12Hour)
        setTime(index % 12 + (periodIndex() == 1 ? 12 : 0), minute());
    else
        setTime(index, minute());
}

void TimeOfDayPickerViewModel::setMinute(int minute)
{
    setTime(m_time.hour(), minute);
}

void TimeOfDayPickerViewModel::setPeriodIndex(int index)
{
    setTime(m_time.hour() % 12 + (index == 1 ? 12 : 0), minute());
}

void TimeOfDayPickerViewModel::setTime(int hour, int minute)
{
    const QTime time(hour, minute);
    if (!time.isValid() || time == m_time)
        return;
    m_time = time;
    emit timeChanged();
}

} // namespace movara
