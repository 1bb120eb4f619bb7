#pragma once

#include "components/pages/statistics-page/timeline-rows.list-model.h"
#include "components/pages/statistics-page/unified-activity-calendar.view-model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

class UnifiedTimelineState;
struct User;

namespace statistics {

class ExerciseEntriesState;

/// The activity timeline at the end of the statistics page: everything the viewed user did, newest first,
/// each row on a rail with the user's avatar, as a list or as a month calendar. It shows the user of the
/// page's statistics state (a coach's client), else the signed-in user, and nothing without either.
class UnifiedActivityTimelineViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics page makes its timeline.")
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(bool isCalendar READ isCalendar NOTIFY viewChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY changed)
    Q_PROPERTY(movara::statistics::TimelineRowsModel *rows READ rows CONSTANT)
    Q_PROPERTY(movara::statistics::UnifiedActivityCalendarViewModel *calendar READ calendar CONSTANT)
public:
    /// The rail and a row's right inset, beside the content of a row.
    static constexpr double kRailAndInset = 40;

    struct Services {
        std::function<std::optional<std::string>()> signedInUid;
        /// The state's clock when none is given; the rows take it too.
        std::function<int64_t()> nowMs;
        QTimeZone timeZone;
        QLocale locale;
        /// The cached user record, asked for no back end.
        std::function<std::optional<User>(const std::string &uid)> cachedUser;
        /// The user record; none on any failure.
        std::function<QFuture<std::optional<User>>(const std::string &uid)> fetchUser;
        /// The timeline holder of the user.
        std::function<UnifiedTimelineState &(const std::string &uid)> timelineFor;
        /// Shown for a user without a picture.
        QString defaultAvatarUrl;
        TimelineRowsModel::Services rows;
    };

    UnifiedActivityTimelineViewModel(std::shared_ptr<ExerciseEntriesState> state, Services services,
                                     QObject *parent = nullptr);
    ~UnifiedActivityTimelineViewModel() override;

    bool isShown() const { return m_uid.has_value(); }
    bool isCalendar() const { return m_isCalendar; }
    bool isEmpty() const { return m_rows->count() == 0; }
    QString title() const;
    QString emptyText() const;
    QString avatarUrl() const;
    TimelineRowsModel *rows() const { return m_rows; }
    UnifiedActivityCalendarViewModel *calendar() const { return m_calendar; }

    /// The width of a row's content in a section of the width.
    Q_INVOKABLE static double contentWidth(double sectionWidth);
    Q_INVOKABLE void showList();
    Q_INVOKABLE void showCalendar();

    /// Follows the state's user and threads again, as each build of the view does.
    void rebuild();

    /// The photos of a workout changed.
    void photosChanged(const QString &key);

signals:
    void changed();
    void viewChanged();

private:
    void showEntries();

    std::shared_ptr<ExerciseEntriesState> m_state;
    Services m_services;
    TimelineRowsModel *m_rows;
    UnifiedActivityCalendarViewModel *m_calendar;
    bool m_isCalendar = false;
    std::optional<std::string> m_uid;
    std::optional<std::string> m_userImageUrl;
    QPointer<UnifiedTimelineState> m_timeline;
    QMetaObject::Connection m_timelineConnection;
};

} // namespace statistics
} // namespace movara
