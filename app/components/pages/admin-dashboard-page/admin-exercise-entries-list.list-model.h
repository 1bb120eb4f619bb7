#pragma once

#include "components/pages/admin-dashboard-page/admin-texts.h"
#include "components/pages/admin-dashboard-page/admin-paged-list.list-model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/message-thread.model.h"
#include "sdk/document-snapshot.h"

#include <QDateTime>

namespace movara::admin {

/// The "Recordings" tab: one row per recorded set of everybody's exercise entries, the newest workouts first.
class AdminExerciseEntriesListModel : public AdminPagedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The console builds its lists")
public:
    enum Role { AvatarUrlRole = Qt::UserRole + 1, NameRole, ReviewRole, IdentityRole, DetailsRole, HasCreatorRole };
    enum Review { NoReview, ReviewRequested, Reviewed };
    Q_ENUM(Review)

    struct EntryPage {
        std::vector<BaseExerciseWorkout> entries;
        std::optional<DocumentSnapshot> lastDocument;
    };

    struct Services {
        /// The entries with recordings after the document (the first page without one).
        std::function<QFuture<EntryPage>(const std::optional<DocumentSnapshot> &after)> fetchEntries;
        GetUser getUser;
        std::function<QDateTime()> now;
        /// The signed-in user's id when that user is an administrator.
        std::function<std::optional<std::string>()> administratorUid;
        /// The administrator's thread with the user, made when there is none.
        std::function<QFuture<std::optional<MessageThread>>(const std::string &uid)> threadWithUser;
        std::function<void(const std::string &userId)> openClient;
        std::function<void(const BaseExerciseWorkout &entry, const ExerciseSet &set, const std::optional<MessageThread> &thread)>
            openSet;
        std::string defaultAvatarUrl;
    };

    explicit AdminExerciseEntriesListModel(Services services, QObject *parent = nullptr);

    QString title() const override { return adminText(QStringLiteral("lists.recordings")); }
    QString emptyText() const override { return adminText(QStringLiteral("lists.noRecordings")); }
    QString errorTitle() const override { return adminText(QStringLiteral("lists.recordingsFailed")); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The review state of a recorded set.
    static Review reviewOf(const ExerciseSet &set);

    Q_INVOKABLE void openClient(int row);
    Q_INVOKABLE void openRecording(int row);

protected:
    QFuture<Page> fetchPage() override;
    int loadedCount() const override { return int(m_entryCount); }
    QString allLoadedText() const override;
    std::string logName() const override { return "AdminExerciseEntriesList"; }

private:
    /// An entry (its page, its place there) and one of its sets that has a video.
    struct Recording {
        size_t page;
        size_t entry;
        size_t set;
    };
    const BaseExerciseWorkout &entryOf(const Recording &recording) const
    {
        return m_pages[recording.page][recording.entry];
    }
    /// Keeps a page's entries and adds a row for each of their recorded sets.
    void appendEntries(std::vector<BaseExerciseWorkout> entries);

    Services m_services;
    /// The entries as their pages came: a page is kept whole, so that no entry is moved again once read.
    std::vector<std::vector<BaseExerciseWorkout>> m_pages;
    size_t m_entryCount = 0;
    std::vector<Recording> m_recordings;
    std::optional<DocumentSnapshot> m_lastDocument;
};

} // namespace movara::admin
