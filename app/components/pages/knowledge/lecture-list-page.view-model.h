#pragma once

#include "components/pages/knowledge/knowledge-services.h"

#include <QObject>
#include <QVariantList>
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
/// server 300 ms after typing pauses. Every first page carries a generation: an answer that arrives after
/// a newer load started is dropped, so a slow plain list never covers the search typed meanwhile.
class LectureListPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lecture list route.")
    /// {id, title, body, icon, thumbnail, badge, skeleton} per row; six placeholders while loading.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool showLoadMore READ showLoadMore NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    static constexpr int kPageSize = 20;
    static constexpr int kSkeletonRows = 6;
    static constexpr std::chrono::milliseconds kSearchDebounce{300};

    explicit LectureListPageViewModel(LectureListServices services, QObject *parent = nullptr);

    QVariantList rows() const;
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool hasMore() const { return m_hasMore; }
    bool showEmpty() const { return !m_isLoading && m_lectures.empty(); }
    /// The "Load More" row: shown while more exist and the first page is in.
    bool showLoadMore() const { return m_hasMore && !m_isLoading && !m_lectures.empty(); }
    const QString &currentQuery() const { return m_currentQuery; }
    const std::vector<Tutor> &lectures() const { return m_lectures; }
    QVariantMap texts() const;

    /// Every change of the search field.
    Q_INVOKABLE void searchChanged(const QString &text);
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void openLecture(int row);

    /// Restarts at the first page with the search field's trimmed text.
    void loadLectures();

signals:
    void stateChanged();

private:
    QFuture<LecturePage> request(const QString &query, int64_t offset) const;

    LectureListServices m_services;
    std::vector<Tutor> m_lectures;
    bool m_isLoading = true;
    bool m_isLoadingMore = false;
    bool m_hasMore = true;
    QString m_currentQuery;
    QString m_searchText;
    int64_t m_generation = 0;
};

/// A row of the athlete's lecture list: title or "Untitled Lecture", the body as plain text, the media
/// icon, the thumbnail address ("" for none), the media type in upper case ("" for no badge).
QVariantMap lectureListRow(const Tutor &lecture);

} // namespace movara::knowledge
