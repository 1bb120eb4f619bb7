#pragma once

#include "components/pages/knowledge/knowledge-services.h"
#include "components/shared/lists/paged-search-list.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace movara::knowledge {

/// What the athlete's lecture list reads and where a row leads.
struct LectureListServices {
    coaching::PagedSource<LecturePage> lecturePages;
    /// Runs the callback once after the delay (virtual time in tests); a timer of the page without it.
    std::function<void(std::chrono::milliseconds delay, std::function<void()> callback)> singleShot;
    /// Pushes the lecture reader.
    std::function<void(const std::string &id)> openLecture;
};

/// The lectures the access layer answers, sorted by title, 20 at a time behind "Load More", searched on the
/// server 300 ms after typing pauses. Each row has the roles `row` (the whole row, as LectureListItem
/// takes it), `lectureId`, `title`, `body`, `icon`, `thumbnail`, `badge` and `skeleton`; six placeholder
/// rows while a first page loads.
// The base is named in full: the QML type registrar finds a base of another module only by its full name.
class LectureListPageViewModel : public movara::PagedSearchListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lecture list route.")
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool showLoadMore READ showLoadMore NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    enum Role {
        RowRole = Qt::UserRole + 1,
        LectureIdRole,
        TitleRole,
        BodyRole,
        IconRole,
        ThumbnailRole,
        BadgeRole,
        SkeletonRole,
    };

    static constexpr int kPageSize = 20;
    static constexpr int kSkeletonRows = 6;
    static constexpr std::chrono::milliseconds kSearchDebounce{300};

    explicit LectureListPageViewModel(LectureListServices services, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool showEmpty() const { return !isLoading() && m_lectures.empty(); }
    /// The "Load More" row: shown while more exist and the first page is in.
    bool showLoadMore() const { return hasMore() && !isLoading() && !m_lectures.empty(); }
    const std::vector<Tutor> &lectures() const { return m_lectures; }
    QVariantMap texts() const;

    Q_INVOKABLE void openLecture(int row);

    /// Restarts at the first page with the search field's trimmed text.
    void loadLectures() { reload(); }

protected:
    int itemCount() const override { return int(m_lectures.size()); }
    void clearItems() override;
    void requestPage(const QString &query, int64_t offset, PageTicket ticket) override;

private:
    LectureListServices m_services;
    std::vector<Tutor> m_lectures;
    /// The rows of m_lectures, made once as they arrive (the body's Markdown is laid out for each).
    std::vector<QVariantMap> m_rows;
};

/// A row of the athlete's lecture list: title or "Untitled Lecture", the body as plain text, the media
/// icon, the thumbnail address ("" for none), the media type in upper case ("" for no badge).
QVariantMap lectureListRow(const Tutor &lecture);

} // namespace movara::knowledge
