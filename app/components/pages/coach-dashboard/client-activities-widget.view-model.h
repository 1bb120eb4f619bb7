#pragma once

#include "models/client-activity.model.h"
#include "models/coaching-lead.model.h"
#include "models/user.model.h"

#include <QAbstractListModel>
#include <QColor>
#include <QFuture>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara::dataconnect {
template <typename T> struct PaginatedResult;
} // namespace movara::dataconnect

namespace movara::coaching {

/// The vocabulary of the feed's activity types, in the order the filter offers them: their names, icons and
/// colours. A type outside it shows its wire value, the history icon and the theme's primary colour.
struct ActivityType {
    static const std::vector<std::string> &all();
    static QString getDisplayName(const std::string &type);
    /// The Material icon of the type.
    static QString icon(const std::string &type);
    /// Invalid for a type outside the vocabulary: the view then takes the theme's primary colour.
    static QColor color(const std::string &type);
};

/// The sentence a row shows for an activity, in the App's language: the activity's own text, which is
/// English, put together from the same parts by the text catalogue; the title for a type it has no sentence for.
QString activitySentence(const ClientActivity &activity);

using ActivityPage = dataconnect::PaginatedResult<ClientActivity>;

/// Where the feed loads from and what its rows open.
struct ClientActivitiesServices {
    std::function<QFuture<ActivityPage>(int64_t offset)> fetchAll;
    std::function<QFuture<ActivityPage>(const std::string &userId, int64_t offset)> fetchByUser;
    std::function<QFuture<ActivityPage>(const std::vector<std::string> &types, int64_t offset)> fetchByTypes;
    std::function<QFuture<ActivityPage>(const std::vector<std::string> &types, const std::string &userId, int64_t offset)>
        fetchByTypesAndUser;
    std::function<int64_t()> nowMs;
    /// The client of a row, for the picture; none when not found.
    std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
    std::function<void(const CoachingLead &lead)> openLead;
    std::function<void(const std::string &workoutThreadId)> openWorkoutLog;
    std::function<void(const std::string &programId)> openSchedule;
    /// Opens the client page with its fade.
    std::function<void(const std::string &uid)> openClient;
    /// The creator of the last finished workout thread, none without one; and whether a workout runs.
    std::function<std::optional<std::string>()> lastFinishedCreatorUid;
    std::function<bool()> workoutRunning;
    /// Runs the action after the delay, unless the context is gone by then.
    std::function<void(int delayMs, QObject *context, std::function<void()> action)> later;
    /// The debug console.
    std::function<void(const std::string &line)> print;
};

/// The feed of client activities: the organisation's, or one client's; filtered by type, 50 to a page with
/// "Load More", placeholder rows while the first page loads. A row opens what it is about. For one client
/// it reloads five seconds after a workout of that client has been finished.
class ClientActivitiesWidgetViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that shows the feed.")
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool showsLoadMore READ showsLoadMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasSelectedTypes READ hasSelectedTypes NOTIFY stateChanged)
    Q_PROPERTY(QString chipLabel READ chipLabel NOTIFY stateChanged)
    /// The filter menu's rows: value, name, icon, color (invalid for none) and checked.
    Q_PROPERTY(QVariantList filterOptions READ filterOptions NOTIFY stateChanged)
    Q_PROPERTY(bool showUserAvatar READ showUserAvatar CONSTANT)
public:
    static constexpr int kPlaceholderRows = 6;

    enum Role {
        SentenceRole = Qt::UserRole + 1,
        TypeLabelRole,
        IconRole,
        ColorRole,
        AgeRole,
        AvatarRole,
        ShowsAvatarRole,
        PlaceholderRole
    };
    Q_ENUM(Role)

    /// Loads the first page at once.
    ClientActivitiesWidgetViewModel(ClientActivitiesServices services, std::optional<std::string> userId,
                                    QObject *parent = nullptr);
    ~ClientActivitiesWidgetViewModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool loading() const { return m_loading; }
    bool loadingMore() const { return m_loadingMore; }
    bool hasMore() const { return m_hasMore; }
    bool showsEmpty() const { return !m_loading && m_activities.empty(); }
    bool showsLoadMore() const { return !m_loading && m_hasMore && !m_activities.empty(); }
    bool hasSelectedTypes() const { return !m_selectedTypes.empty(); }
    QString chipLabel() const;
    QVariantList filterOptions() const;
    bool showUserAvatar() const { return !m_userId.has_value(); }
    const std::vector<ClientActivity> &activities() const { return m_activities; }
    const std::vector<std::string> &selectedTypes() const { return m_selectedTypes; }

    /// Reloads from the start; answers of earlier loads that arrive later are dropped.
    Q_INVOKABLE void loadActivities();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void toggleActivityType(const QString &type);
    Q_INVOKABLE void clearActivityTypes();
    Q_INVOKABLE void tapRow(int row);

public slots:
    /// The running workout changed: a finished workout of this feed's client reloads it five seconds later.
    void onWorkoutChanged();

signals:
    void stateChanged();

private:
    QFuture<ActivityPage> fetchActivities(int64_t offset) const;
    void lookUpUsers(size_t from);

    ClientActivitiesServices m_services;
    std::optional<std::string> m_userId;
    std::vector<ClientActivity> m_activities;
    std::vector<std::string> m_selectedTypes;
    bool m_loading = true;
    bool m_loadingMore = false;
    bool m_hasMore = true;
    /// Raised by every load from the start.
    int64_t m_generation = 0;
    /// Picture addresses by client; an empty text for a client without one.
    std::map<std::string, QString> m_avatars;
};

} // namespace movara::coaching
