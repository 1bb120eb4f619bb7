#pragma once

#include "models/lead.model.h"
#include "models/user.model.h"

#include <QColor>
#include <QDateTime>
#include <QFuture>
#include <QAbstractItemModel>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara {

class LeadRowsListModel;

/// The lifecycle event types the list filters by: those the App and the back end write.
const std::vector<std::string> &leadListEventTypes();
/// The list's bar colour of an event type (case folded): green for "signup", teal for
/// "first_3_workouts_completed", grey otherwise.
QColor leadListEventColor(const std::string &type);
/// The item's icon and colour of an event type (case folded); none counts as another type.
QString leadItemEventIcon(const std::optional<std::string> &type);
QColor leadItemEventColor(const std::optional<std::string> &type);

/// What the lifecycle list filters by; absent read and terminated filters let every lead through.
struct LeadFilters {
    /// Lower-case type names; empty for every type.
    std::vector<std::string> eventTypes;
    std::optional<bool> read;
    std::optional<bool> terminated;
    bool olderThanOneHour = false;
};
/// The leads that pass every filter, in loaded order.
std::vector<Lead> filterLeads(const std::vector<Lead> &leads, const LeadFilters &filters, int64_t nowMs);
/// The leads by latest event type as stored ("unknown" for none), most first, ties in order of first
/// appearance.
std::vector<std::pair<std::string, int>> eventTypeDistribution(const std::vector<Lead> &leads);
/// A chart label: a key longer than 8 characters shows its first six and "..".
QString eventChartLabel(const std::string &key);
/// The loaded range, all numbers without leading zeros: "Today", "3/12/2026", "2/12 - Today", "1/12 - 2/12".
QString formatLeadDateRange(const QDate &oldest, const QDate &current, const QDate &today);

/// One lead as an expandable row: what it shows and its "Mark as read" and client-page actions. The seen,
/// contacted and terminated marks are copied when the row is made.
class LeadListItemViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lead lists.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString idLine READ idLine CONSTANT)
    Q_PROPERTY(QString eventText READ eventText CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(QString contactedText READ contactedText CONSTANT)
    Q_PROPERTY(QString terminatedText READ terminatedText CONSTANT)
    Q_PROPERTY(QString updateText READ updateText CONSTANT)
    Q_PROPERTY(bool seen READ seen NOTIFY seenChanged)
    Q_PROPERTY(bool initiallyExpanded READ initiallyExpanded CONSTANT)
    /// {type, icon, color, time, properties} maps in stored order; properties is indented JSON or empty.
    Q_PROPERTY(QVariantList events READ events CONSTANT)
public:
    struct Services {
        std::function<QFuture<void>(const std::string &uid)> markLeadAsSeen;
        std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
        std::function<void(const User &user)> openClient;
        std::function<void(const QString &message)> showSnackbar;
    };

    LeadListItemViewModel(Lead lead, bool initiallyExpanded, Services services, QObject *parent = nullptr);

    QString title() const;
    QString idLine() const;
    QString eventText() const;
    QString icon() const { return leadItemEventIcon(m_lead.latestUpdateEvent); }
    QColor color() const { return leadItemEventColor(m_lead.latestUpdateEvent); }
    QString contactedText() const;
    QString terminatedText() const;
    QString updateText() const;
    bool seen() const { return m_seen; }
    bool initiallyExpanded() const { return m_initiallyExpanded; }
    QVariantList events() const;
    const Lead &lead() const { return m_lead; }

    Q_INVOKABLE void markAsRead();
    QFuture<void> markRead();
    /// Marks the lead seen without waiting and opens the user's client page, or says the user is not found.
    Q_INVOKABLE void openClientPage();
    QFuture<void> openClient();

signals:
    void seenChanged();

private:
    Lead m_lead;
    bool m_initiallyExpanded = false;
    Services m_services;
    bool m_seen = false;
    bool m_contacted = false;
    std::optional<std::string> m_contactEvent;
    std::optional<std::string> m_terminatedStatus;
};

/// The administrator's day-by-day review of leads: today's leads, then one more day at a time, filtered by
/// latest event type, read status, age and termination, with the distribution of their latest events.
/// A newer load supersedes an older one: late answers of an earlier load are dropped.
class LeadsEventsListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the administrator console.")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY changed)
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed)
    Q_PROPERTY(QString filterButtonText READ filterButtonText NOTIFY changed)
    /// {type, checked} maps of the filter menu.
    Q_PROPERTY(QVariantList eventTypeOptions READ eventTypeOptions NOTIFY changed)
    /// 0 all, 1 unread, 2 read.
    Q_PROPERTY(int readFilterIndex READ readFilterIndex WRITE setReadFilterIndex NOTIFY changed)
    /// 0 all, 1 active, 2 terminated.
    Q_PROPERTY(int terminatedFilterIndex READ terminatedFilterIndex WRITE setTerminatedFilterIndex NOTIFY changed)
    Q_PROPERTY(bool olderThanOneHour READ olderThanOneHour WRITE setOlderThanOneHour NOTIFY changed)
    Q_PROPERTY(bool showsChart READ showsChart NOTIFY changed)
    /// {key, label, count, color} maps, most first.
    Q_PROPERTY(QVariantList chartBars READ chartBars NOTIFY changed)
    Q_PROPERTY(int chartMax READ chartMax NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    /// The shown leads' rows (role "lead", a LeadListItemViewModel); none while loading or after an error.
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString loadPreviousText READ loadPreviousText NOTIFY changed)
public:
    struct Services {
        std::function<QFuture<std::vector<Lead>>(const QDateTime &day)> fetchLeadsForDay;
        LeadListItemViewModel::Services item;
        std::function<int64_t()> nowMs;
    };

    /// Loads today at once.
    explicit LeadsEventsListViewModel(Services services, QObject *parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    QString headerText() const;
    QString filterButtonText() const;
    QVariantList eventTypeOptions() const;
    int readFilterIndex() const;
    void setReadFilterIndex(int index);
    int terminatedFilterIndex() const;
    void setTerminatedFilterIndex(int index);
    bool olderThanOneHour() const { return m_filters.olderThanOneHour; }
    void setOlderThanOneHour(bool on);
    bool showsChart() const;
    QVariantList chartBars() const;
    int chartMax() const;
    QString errorText() const { return m_error ? QString::fromStdString(*m_error) : QString(); }
    /// "No leads for this day", "No leads match the filters", or empty when leads show.
    QString emptyText() const;
    QAbstractItemModel *rows() const;
    QString loadPreviousText() const;
    const std::vector<Lead> &leads() const { return m_leads; }
    /// The loaded leads that pass the filters, worked out once per change of leads or filters: every shown
    /// property reads them, and a day can bring thousands.
    const std::vector<Lead> &filteredLeads() const { return m_shown; }
    QDate oldestLoadedDay() const { return m_oldestLoadedDay; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadPreviousDay();
    Q_INVOKABLE void toggleEventType(const QString &type);
    Q_INVOKABLE void clearEventTypes();

signals:
    void changed();

private:
    QDate today() const;
    void fetchLeadsForDay(const QDate &day, bool append);
    /// Filters the loaded leads again and tells the view.
    void refilter();
    /// The row of a shown lead, made the first time it is asked for.
    QObject *rowAt(int index);
    /// Hands the rows model what is shown now.
    void syncRows();

    Services m_services;
    std::vector<Lead> m_leads;
    std::vector<Lead> m_shown;
    /// Of the shown leads, kept with them.
    std::vector<std::pair<std::string, int>> m_distribution;
    /// Counts the filterings, so that the rows model is reset only when what it shows changed.
    int64_t m_shownVersion = 0;
    LeadRowsListModel *m_rowsModel = nullptr;
    bool m_isLoading = true;
    bool m_isLoadingMore = false;
    std::optional<std::string> m_error;
    QDate m_currentDay;
    QDate m_oldestLoadedDay;
    LeadFilters m_filters;
    int64_t m_generation = 0;
    /// The rows made for the loaded leads, by lead id, so that a row keeps its marks across filter changes.
    std::map<std::string, LeadListItemViewModel *> m_rows;
};

} // namespace movara
