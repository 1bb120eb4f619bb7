#include "components/pages/admin-dashboard-page/admin-exercise-entries-list.list-model.h"

#include "components/shared/lists/time-ago.h"
#include "i18n/translations.generated.h"
#include "utils/then-taking.h"
#include "utils/utils.h"
#include "utils/when-done.h"

namespace movara::admin {

AdminExerciseEntriesListModel::AdminExerciseEntriesListModel(Services services, QObject *parent)
    : AdminPagedListModel(parent), m_services(std::move(services))
{
    setUserLookup(m_services.getUser);
    loadMore();
}

int AdminExerciseEntriesListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_recordings.size());
}

QHash<int, QByteArray> AdminExerciseEntriesListModel::roleNames() const
{
    return {{AvatarUrlRole, "avatarUrl"}, {NameRole, "name"},       {ReviewRole, "review"},
            {IdentityRole, "identity"},   {DetailsRole, "details"}, {HasCreatorRole, "hasCreator"}};
}

AdminExerciseEntriesListModel::Review AdminExerciseEntriesListModel::reviewOf(const ExerciseSet &set)
{
    if (!set.reviewRequestedAt)
        return NoReview;
    return set.submissionClosed == true ? Reviewed : ReviewRequested;
}

QVariant AdminExerciseEntriesListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_recordings.size()))
        return {};
    const Recording &recording = m_recordings[size_t(index.row())];
    const BaseExerciseWorkout &entry = entryOf(recording);
    const ExerciseSet &set = entry.sets[recording.set];
    const User *user = knownUser(entry.createdBy);
    switch (role) {
    case AvatarUrlRole:
        return QString::fromStdString(user && user->userImageUrl ? *user->userImageUrl : m_services.defaultAvatarUrl);
    case NameRole: {
        const std::string name = entry.localizedName();
        return QString::fromStdString(name.empty() ? "\u2014" : name);
    }
    case ReviewRole:
        return int(reviewOf(set));
    case IdentityRole:
        return QString::fromStdString(user && user->email ? *user->email : entry.createdBy.value_or("\u2014"));
    case DetailsRole: {
        QString details;
        if (entry.routineName)
            details = QString::fromStdString(*entry.routineName) + QStringLiteral(" \u00b7 ");
        details += QStringLiteral("Recording");
        const std::optional<int64_t> moment = set.timestamp ? set.timestamp : entry.workoutFinishedAt;
        if (moment)
            details += QStringLiteral(" \u00b7 ") + formatTimeAgo(m_services.now().toMSecsSinceEpoch(), *moment);
        return details;
    }
    case HasCreatorRole:
        return entry.createdBy.has_value();
    default:
        return {};
    }
}

void AdminExerciseEntriesListModel::appendEntries(std::vector<BaseExerciseWorkout> entries)
{
    std::vector<Recording> added;
    const size_t page = m_pages.size();
    for (size_t e = 0; e < entries.size(); ++e)
        for (size_t s = 0; s < entries[e].sets.size(); ++s)
            if (entries[e].sets[s].hasVideoAttached())
                added.push_back({page, e, s});
    m_entryCount += entries.size();
    m_pages.push_back(std::move(entries));
    // The new recordings come after the shown ones: they are added as rows, the shown rows stay as they are.
    if (added.empty())
        return;
    beginInsertRows({}, int(m_recordings.size()), int(m_recordings.size() + added.size()) - 1);
    m_recordings.insert(m_recordings.end(), added.begin(), added.end());
    endInsertRows();
}

QFuture<AdminPagedListModel::Page> AdminExerciseEntriesListModel::fetchPage()
{
    return thenTaking(m_services.fetchEntries(m_lastDocument), [this](EntryPage fetched) {
        // The page is held once and shared by the copies of the answer; the rows take its entries.
        auto page = std::make_shared<EntryPage>(std::move(fetched));
        return Page{int(page->entries.size()), [this, page] {
                        // An empty page keeps the cursor, so that a retry or a later page starts from it.
                        if (page->entries.empty())
                            return;
                        if (page->lastDocument)
                            m_lastDocument = std::move(page->lastDocument);
                        appendEntries(std::move(page->entries));
                        for (const BaseExerciseWorkout &entry : m_pages.back())
                            lookUpUser(entry.createdBy);
                    }};
    });
}

QString AdminExerciseEntriesListModel::allLoadedText() const
{
    return currentTree().app()->adminDashboard()->lists()->loadedAllRecordings(double(m_recordings.size()));
}

void AdminExerciseEntriesListModel::openClient(int row)
{
    if (row < 0 || row >= int(m_recordings.size()))
        return;
    if (const auto &creator = entryOf(m_recordings[size_t(row)]).createdBy)
        m_services.openClient(*creator);
}

void AdminExerciseEntriesListModel::openRecording(int row)
{
    if (row < 0 || row >= int(m_recordings.size()))
        return;
    const BaseExerciseWorkout entry = entryOf(m_recordings[size_t(row)]);
    const ExerciseSet set = entry.sets[m_recordings[size_t(row)].set];
    const std::optional<std::string> administrator = m_services.administratorUid();
    // The administrator's own recording has nobody to talk to about it: the review page opens without a thread.
    if (!administrator || !entry.createdBy || *entry.createdBy == *administrator) {
        m_services.openSet(entry, set, std::nullopt);
        return;
    }
    whenDone(
        this, m_services.threadWithUser(*entry.createdBy),
        [this, entry, set](const std::optional<MessageThread> &thread) { m_services.openSet(entry, set, thread); },
        [](const std::exception &) {});
}

} // namespace movara::admin
