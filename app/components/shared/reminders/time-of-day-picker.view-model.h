#pragma once

#include <QObject>
#include <QStringList>
#include <QTime>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The hours and minutes of a time-of-day dialog, in the locale's 12- or 24-hour form: the hour wheel
/// lists 12, 1 … 11 with a morning/afternoon wheel, or 0 … 23.
class TimeOfDayPickerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dialog's opener makes it.")
    Q_PROPERTY(bool uses12Hour READ uses12Hour CONSTANT)
    Q_PROPERTY(QStringList hourLabels READ hourLabels CONSTANT)
    Q_PROPERTY(QStringList minuteLabels READ minuteLabels CONSTANT)
    /// The morning and afternoon markers of the locale.
    Q_PROPERTY(QStringList periodLabels READ periodLabels CONSTANT)
    Q_PROPERTY(int hourIndex READ hourIndex WRITE setHourIndex NOTIFY timeChanged)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY timeChanged)
    Q_PROPERTY(int periodIndex READ periodIndex WRITE setPeriodIndex NOTIFY timeChanged)
public:
    TimeOfDayPickerViewModel(QTime initial, bool uses12Hour, QStringList periodLabels, QObject *parent = nullptr);

    /// Whether the locale's short time format counts hours in twelves.
    static bool localeUses12Hour(const QLocale &locale);

    bool uses12Hour() const { return m_uses12Hour; }
    QStringList hourLabels() const;
    QStringList minuteLabels() const;
    QStringList periodLabels() const { return m_periodLabels; }
    int hourIndex() const;
    int minute() const { return m_time.minute(); }
    int periodIndex() const { return m_time.hour() >= 12 ? 1 : 0; }
    void setHourIndex(int index);
    void setMinute(int minute);
    void setPeriodIndex(int index);

    QTime time() const { return m_time; }

signals:
    void timeChanged();

private:
    void setTime(int hour, int minute);

    QTime m_time;
    bool m_uses12Hour;
    QStringList m_periodLabels;
};

} // namespace movara
