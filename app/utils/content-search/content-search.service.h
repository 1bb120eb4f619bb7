#pragma once

#include "utils/content-search/taggable-content.h"

#include <QFuture>
#include <QObject>
#include <QTimer>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The one search over training and coaching content behind the content search dialog and the "@" tagging
/// of messages: it waits for a pause in typing, asks the sources one after the other, puts create actions in
/// front, ranks, keeps the first twenty and publishes them with a loading flag, the query and a keyboard
/// selection. A search that a newer one or a reset overtook publishes nothing.
class ContentSearchService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString searchQuery READ searchQueryText NOTIFY searchQueryChanged)
    Q_PROPERTY(QVariantList searchResults READ resultsForView NOTIFY searchResultsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
public:
    static constexpr int kDebounceMs = 300;

    template <typename T> using Search = std::function<QFuture<std::vector<T>>(const std::string &query)>;
    template <typename T> using Held = std::function<std::vector<T>()>;

    /// Where the content comes from. A search missing here is skipped; a held list stands in for a failed
    /// search where one is given.
    struct Sources {
        Search<Routine> searchRoutines;
        Held<Program> programs;
        Search<SequentialSchedule> searchSchedules;
        Held<SequentialSchedule> cachedSchedules;
        Search<ExercisePreset> searchPresets;
        /// Exercises come in several kinds, so they are shared rather than copied.
        Search<std::shared_ptr<const ExerciseRoutine>> searchExerciseTemplates;
        Held<std::shared_ptr<const ExerciseRoutine>> heldExercises;
        Search<ExerciseBehavior> searchPrescriptions;
        Held<ExerciseBehavior> heldPrescriptions;
        Search<Tutor> searchLectures;
        Search<User> searchUsers;
        Held<User> heldUsers;
        Search<AssessmentFormTemplate> searchAssessmentForms;
        Held<AssessmentFormTemplate> heldAssessmentForms;
        /// Whether the signed-in user is a coach; false without one.
        std::function<bool()> isCoach;
    };

    explicit ContentSearchService(Sources sources, QObject *parent = nullptr);

    /// The process-wide service; the composition root installs it.
    static ContentSearchService *instance();
    static void setInstance(ContentSearchService *service);

    bool isLoading() const { return m_isLoading; }
    const std::string &searchQuery() const { return m_searchQuery; }
    QString searchQueryText() const { return QString::fromStdString(m_searchQuery); }
    const std::vector<TaggableContent> &searchResults() const { return m_searchResults; }
    /// Each result as a map of "id", "title", "subtitle", "type" and "isCreateAction".
    QVariantList resultsForView() const;
    int selectedIndex() const { return m_selectedIndex; }
    std::optional<TaggableContent> selectedContent() const;

    /// Schedules a search after the pause; settles when that search has ended, published or not. A call
    /// that a later call or a reset cancels settles at once.
    QFuture<void> performSearch(const std::string &query, bool includeCreateActions = true);
    /// One search pass, now.
    QFuture<std::vector<TaggableContent>> searchContent(const std::string &query, bool includeCreateActions);
    void setSearchQuery(const std::string &query);
    Q_INVOKABLE void resetState();
    Q_INVOKABLE void navigateSelection(int delta);

signals:
    void isLoadingChanged();
    void searchQueryChanged();
    void searchResultsChanged();
    void selectedIndexChanged();

private:
    struct Pending;

    void setLoading(bool loading);
    void setResults(std::vector<TaggableContent> results);
    void setSelectedIndex(int index);
    void cancelPending();
    void runSearch(std::shared_ptr<Pending> pending);

    Sources m_sources;
    QTimer m_debounce;
    std::shared_ptr<Pending> m_pending;
    int64_t m_generation = 0;
    bool m_isLoading = false;
    std::string m_searchQuery;
    std::vector<TaggableContent> m_searchResults;
    int m_selectedIndex = 0;
};

} // namespace movara
