#include "utils/content-search/content-search.service.h"

#include "utils/content-search/content-search-rules.h"
#include "utils/content-search/content-search-sources.h"
#include "utils/logging.h"

#include <QPromise>
#include <QVariantMap>

#include <algorithm>

namespace movara {

namespace {

ContentSearchService *g_contentSearch = nullptr;

/// Runs the steps one after the other, collecting their items; the first failure fails the pass.
class SearchPass : public std::enable_shared_from_this<SearchPass> {
public:
    SearchPass(std::vector<contentSearch::SourceStep> steps, std::vector<TaggableContent> items,
               std::string normalizedQuery)
        : m_steps(std::move(steps)), m_items(std::move(items)), m_normalizedQuery(std::move(normalizedQuery))
    {
    }

    QFuture<std::vector<TaggableContent>> start()
    {
        m_promise.start();
        next();
        return m_promise.future();
    }

private:
    void next()
    {
        if (m_next == m_steps.size()) {
            try {
                auto results = contentSearch::ranked(std::move(m_items), m_normalizedQuery);
                log().fine("Done content search");
                m_promise.addResult(std::move(results));
            } catch (...) {
                m_promise.setException(std::current_exception());
            }
            m_promise.finish();
            return;
        }
        QFuture<std::vector<TaggableContent>> step;
        try {
            step = m_steps[m_next++]();
        } catch (...) {
            return fail(std::current_exception());
        }
        auto self = shared_from_this();
        step.then(QtFuture::Launch::Sync,
                  [self](const std::vector<TaggableContent> &found) {
                      self->m_items.insert(self->m_items.end(), found.begin(), found.end());
                      self->next();
                  })
            .onFailed([self] { self->fail(std::current_exception()); });
    }

    void fail(std::exception_ptr error)
    {
        m_promise.setException(error);
        m_promise.finish();
    }

    std::vector<contentSearch::SourceStep> m_steps;
    size_t m_next = 0;
    std::vector<TaggableContent> m_items;
    std::string m_normalizedQuery;
    QPromise<std::vector<TaggableContent>> m_promise;
};

} // namespace

struct ContentSearchService::Pending {
    std::string query;
    bool includeCreateActions = true;
    QPromise<void> done;
};

ContentSearchService::ContentSearchService(Sources sources, QObject *parent)
    : QObject(parent), m_sources(std::move(sources))
{
    m_debounce.setSingleShot(true);
    m_debounce.setTimerType(Qt::PreciseTimer);
    m_debounce.setInterval(kDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, [this] {
        if (auto pending = std::exchange(m_pending, nullptr))
            runSearch(std::move(pending));
    });
}

ContentSearchService *ContentSearchService::instance()
{
    return g_contentSearch;
}

void ContentSearchService::setInstance(ContentSearchService *service)
{
    g_contentSearch = service;
}

QVariantList ContentSearchService::resultsForView() const
{
    QVariantList rows;
    for (const auto &item : m_searchResults)
        rows.append(QVariantMap{{"id", QString::fromStdString(item.id)},
                                {"title", QString::fromStdString(item.title)},
                                {"subtitle", QString::fromStdString(item.subtitle)},
                                {"type", QString::fromStdString(contentTypeText(item.type))},
                                {"isCreateAction", item.isCreateAction()}});
    return rows;
}

std::optional<TaggableContent> ContentSearchService::selectedContent() const
{
    if (m_selectedIndex < 0 || m_selectedIndex >= static_cast<int>(m_searchResults.size()))
        return std::nullopt;
    return m_searchResults[static_cast<size_t>(m_selectedIndex)];
}

QFuture<void> ContentSearchService::performSearch(const std::string &query, bool includeCreateActions)
{
    cancelPending();
    setSearchQuery(query);
    setLoading(true);
    setSelectedIndex(0);
    m_pending = std::make_shared<Pending>();
    m_pending->query = query;
    m_pending->includeCreateActions = includeCreateActions;
    m_pending->done.start();
    QFuture<void> done = m_pending->done.future();
    m_debounce.start();
    return done;
}

void ContentSearchService::runSearch(std::shared_ptr<Pending> pending)
{
    const int64_t generation = ++m_generation;
    auto publish = [this, generation, pending](std::optional<std::vector<TaggableContent>> results) {
        if (m_generation == generation) {
            setResults(results ? std::move(*results) : std::vector<TaggableContent>{});
            setLoading(false);
        }
        pending->done.finish();
    };
    searchContent(pending->query, pending->includeCreateActions)
        .then(this, [publish](const std::vector<TaggableContent> &results) { publish(results); })
        .onFailed(this, [publish] { publish(std::nullopt); });
}

QFuture<std::vector<TaggableContent>> ContentSearchService::searchContent(const std::string &query,
                                                                          bool includeCreateActions)
{
    const std::string lowerQuery = contentSearch::lowerCased(query);
    const std::string normalizedQuery = contentSearch::normalize(lowerQuery);
    const bool isCoach = m_sources.isCoach && m_sources.isCoach();
    auto items = includeCreateActions ? contentSearch::creationSuggestions(lowerQuery, isCoach)
                                      : std::vector<TaggableContent>{};
    auto pass = std::make_shared<SearchPass>(contentSearch::sourceSteps(m_sources, query, normalizedQuery),
                                             std::move(items), normalizedQuery);
    return pass->start();
}

void ContentSearchService::setSearchQuery(const std::string &query)
{
    if (query == m_searchQuery)
        return;
    m_searchQuery = query;
    emit searchQueryChanged();
}

void ContentSearchService::resetState()
{
    cancelPending();
    ++m_generation;
    setLoading(false);
    setSearchQuery("");
    setResults({});
    setSelectedIndex(0);
}

void ContentSearchService::navigateSelection(int delta)
{
    if (m_searchResults.empty())
        return;
    setSelectedIndex(std::clamp(m_selectedIndex + delta, 0, static_cast<int>(m_searchResults.size()) - 1));
}

void ContentSearchService::cancelPending()
{
    m_debounce.stop();
    // A cancelled call settles now, so that nobody waits for a search that will never run.
    if (auto pending = std::exchange(m_pending, nullptr))
        pending->done.finish();
}

void ContentSearchService::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void ContentSearchService::setResults(std::vector<TaggableContent> results)
{
    m_searchResults = std::move(results);
    emit searchResultsChanged();
}

void ContentSearchService::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

} // namespace movara
