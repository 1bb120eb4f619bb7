#pragma once

#include "components/pages/home-page/upcoming-days.h"
#include "models/content/routine-workout/routine.model.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace movara {

/// What one day card shows and does: the state of the routine page that loads the day's routine.
class IUpcomingCardSource {
public:
    virtual ~IUpcomingCardSource() = default;
    /// The loaded routine; the skeleton while it loads; null when it could not be loaded.
    virtual std::shared_ptr<Routine> routine() const = 0;
    /// The schedule day as the state holds it now.
    virtual std::optional<ScheduleEntry> day() const = 0;
    /// The day as the schedules hold it after a change (a finished workout, a day marked done).
    virtual void setDay(const ScheduleEntry &day) = 0;
    virtual void openRoutinePage() = 0;
    /// The whole start flow of the routine page.
    virtual void startWorkout() = 0;
    virtual void openWorkoutLog(const std::string &workoutId) = 0;
};

/// The card of one scheduled routine: thumbnail, name, date chip, and on today's card the way to view,
/// start or review the workout.
class UpcomingWorkoutPreviewCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The upcoming workouts make their cards.")
    Q_PROPERTY(bool isToday READ isToday CONSTANT)
    Q_PROPERTY(bool highlighted READ highlighted CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed)
    Q_PROPERTY(QString routineName READ routineName NOTIFY changed)
    Q_PROPERTY(QString thumbnail READ thumbnail NOTIFY changed)
    Q_PROPERTY(QString durationText READ durationText NOTIFY changed)
    /// Empty on the highlighted card, which has no date chip.
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(bool isCompleted READ isCompleted NOTIFY changed)
    /// Today's open day: View and Start.
    Q_PROPERTY(bool showsStartActions READ showsStartActions NOTIFY changed)
    /// Today's done day: Completed, which opens the workout's log.
    Q_PROPERTY(bool showsCompletedAction READ showsCompletedAction NOTIFY changed)
public:
    UpcomingWorkoutPreviewCard(std::unique_ptr<IUpcomingCardSource> source, bool isToday, bool highlighted,
                               QString dateText, QObject *parent = nullptr);
    ~UpcomingWorkoutPreviewCard() override;

    bool isToday() const { return m_isToday; }
    bool highlighted() const { return m_highlighted; }
    bool isLoading() const;
    bool loadFailed() const;
    QString routineName() const;
    QString thumbnail() const;
    QString durationText() const;
    QString dateText() const { return m_highlighted ? QString() : m_dateText; }
    bool isCompleted() const;
    bool showsStartActions() const;
    bool showsCompletedAction() const;

    /// The date label can change at midnight; the rest follows the state.
    void setDateText(const QString &text);
    /// The day as the schedules hold it now: the card shows its new state.
    void setDay(const ScheduleEntry &day);

    Q_INVOKABLE void open();
    Q_INVOKABLE void start();
    Q_INVOKABLE void openCompleted();

signals:
    void changed();

private:
    std::unique_ptr<IUpcomingCardSource> m_source;
    bool m_isToday;
    bool m_highlighted;
    QString m_dateText;
};

/// Today's workout (or rest day) and the next training days of a user's schedules, grouped by date. The
/// cards keep their loaded state while their day stays on the list.
class HomePageUpcomingWorkoutsComponent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home page makes it.")
    Q_PROPERTY(bool hasDays READ hasDays NOTIFY changed)
    /// Today holds only rest days: the rest-day card stands first.
    Q_PROPERTY(bool showsRestDay READ showsRestDay NOTIFY changed)
    /// Today holds routines: the today's section with its cards.
    Q_PROPERTY(bool showsToday READ showsToday NOTIFY changed)
    Q_PROPERTY(QString todayTitle READ todayTitle NOTIFY changed)
    Q_PROPERTY(QList<QObject *> todayCards READ todayCards NOTIFY changed)
    /// The cards of the other days, earliest first.
    Q_PROPERTY(QList<QObject *> upcomingCards READ upcomingCards NOTIFY changed)
public:
    struct Services {
        /// The schedules shown, read at every refresh.
        std::function<std::vector<std::shared_ptr<SequentialSchedule>>()> schedules;
        std::function<int64_t()> nowMs;
        std::function<QLocale()> locale;
        /// The state behind a card of the day; `changed` is called whenever that state changes.
        std::function<std::unique_ptr<IUpcomingCardSource>(const ScheduleEntry &day, std::function<void()> changed)>
            makeCardSource;
    };

    explicit HomePageUpcomingWorkoutsComponent(Services services, QObject *parent = nullptr);
    ~HomePageUpcomingWorkoutsComponent() override;

    bool hasDays() const { return !m_days.empty(); }
    bool showsRestDay() const;
    bool showsToday() const;
    QString todayTitle() const;
    QList<QObject *> todayCards() const { return m_todayCards; }
    QList<QObject *> upcomingCards() const { return m_upcomingCards; }
    const std::vector<home::UpcomingDay> &days() const { return m_days; }

public slots:
    /// The schedules changed: the days are computed again.
    void refresh();

signals:
    void changed();

private:
    UpcomingWorkoutPreviewCard *cardFor(const ScheduleEntry &entry, const home::UpcomingDay &day, bool highlighted,
                                        std::map<std::string, UpcomingWorkoutPreviewCard *> &previous);

    Services m_services;
    std::vector<home::UpcomingDay> m_days;
    QList<QObject *> m_todayCards;
    QList<QObject *> m_upcomingCards;
    std::map<std::string, UpcomingWorkoutPreviewCard *> m_cards;
};

} // namespace movara
