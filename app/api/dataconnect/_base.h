#pragma once

// The frame of the relational database routines: the test-harness guard, the scope read at every call, the
// order and search variables of paged lists, the page step and count step with their time-outs, paging in
// memory for the fallbacks, the debug lines, and the read and rethrow policies.

#include "generated/dataconnect/default.h"
#include "models/json.h"
#include "sdk/data-connect-values.h"
#include "utils/then-taking.h"
#include "utils/tick-source.h"

#include <QFuture>
#include <QPromise>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace movara::dataconnect {

/// One page of a paged list: the items, how many there are in all, and whether more follow this page.
template <typename T> struct PaginatedResult {
    std::vector<T> items;
    int64_t totalCount = 0;
    bool hasMore = false;
};

/// Whether the test harness runs this process; read at every call.
bool isTestHarness();

/// The signed-in user and the selected organisation, read afresh at every call.
struct Scope {
    std::optional<std::string> userId;
    std::optional<std::string> organizationId;
};
Scope currentScope();

/// A "[DataConnect] " line on the debug console, never in the app log.
void debugLine(const std::string &text);
/// A failure the routine gives up on, at severe level in the app log.
void logSevere(const std::string &message, const std::exception_ptr &error);
/// The text of a failure: the message a service gave with it, else its description.
std::string errorText(const std::exception_ptr &error);
/// The service answered the operation with errors (as told apart from transport and decoding failures).
bool isOperationError(const std::exception_ptr &error);

/// The connector every routine file uses: the one handle of the process.
DefaultConnector &connector();

/// The order a paged list asks for: by name for the sort key that selects it, else by creation time.
struct SortOrder {
    bool byName = false;
    OrderDirection direction = OrderDirection::DESC;
};
SortOrder sortOrderOf(const std::optional<std::string> &sortKey, bool sortAscending, const std::string &nameKey = "name");

/// "%" + query + "%", the query as typed.
std::string searchPattern(const std::string &query);

/// The texts joined with separator.
std::string joinTexts(const std::vector<std::string> &texts, const std::string &separator);
/// The first limit texts that are not empty, joined with ", "; empty when none is.
std::string joinFirstNonEmpty(const std::vector<std::string> &texts, size_t limit);

/// Whole epoch milliseconds of a timestamp, rounded down.
int64_t epochMillis(const Timestamp &timestamp);

/// Our client has no any-value wrapper: JSON columns arrive as plain JSON, so there is nothing to unwrap and
/// the map is left as it is. Kept so that every mapping names the columns that hold JSON values.
void unwrapAnyValue(Json &map, const std::string &key);

/// The time-out of each step of a paged read.
constexpr int kStepTimeoutMs = 30'000;
/// Where the time-outs get their tick; tests install a virtual one. The default runs on the event loop.
using TickSourceFactory = std::function<std::unique_ptr<ITickSource>()>;
void setTimeoutTickSource(TickSourceFactory factory);
std::unique_ptr<ITickSource> timeoutTickSource();

/// The future's outcome, or a failure with message when it has not come after kStepTimeoutMs. The operation
/// goes on; its answer after the time-out is dropped. The future is this routine's alone: its value is moved
/// on, not copied.
template <typename T> QFuture<T> withTimeout(QFuture<T> future, const std::string &message)
{
    struct State {
        QPromise<T> promise;
        std::unique_ptr<ITickSource> ticks;
        bool settled = false;
    };
    auto state = std::make_shared<State>();
    state->promise.start();
    state->ticks = timeoutTickSource();
    QFuture<T> result = state->promise.future();
    std::weak_ptr<State> weak = state;
    state->ticks->start(kStepTimeoutMs, [weak, message]() {
        const auto s = weak.lock();
        if (!s || s->settled)
            return;
        s->settled = true;
        s->ticks->stop();
        s->promise.setException(std::make_exception_ptr(std::runtime_error(message)));
        s->promise.finish();
    });
    future.then([state](QFuture<T> done) {
        if (state->settled)
            return;
        state->settled = true;
        state->ticks->stop();
        try {
            if constexpr (std::is_void_v<T>)
                done.waitForFinished();
            else
                state->promise.addResult(movara::detail::takeSettled(done));
        } catch (...) {
            state->promise.setException(std::current_exception());
        }
        state->promise.finish();
    });
    return result;
}

/// Models paged in memory: sorted by name (text code units) or by creation time (none counts as 0), then
/// offset skipped and at most limit taken; the total is the number of models.
template <typename Model>
PaginatedResult<Model> pageInMemory(std::vector<Model> models, int64_t limit, int64_t offset, const SortOrder &order,
    const std::function<std::string(const Model &)> &nameOf, const std::function<int64_t(const Model &)> &createdAtOf)
{
    const bool ascending = order.direction == OrderDirection::ASC;
    std::stable_sort(models.begin(), models.end(), [&](const Model &a, const Model &b) {
        if (order.byName)
            return ascending ? nameOf(a) < nameOf(b) : nameOf(b) < nameOf(a);
        return ascending ? createdAtOf(a) < createdAtOf(b) : createdAtOf(b) < createdAtOf(a);
    });
    PaginatedResult<Model> page;
    page.totalCount = int64_t(models.size());
    const size_t start = size_t(std::clamp<int64_t>(offset, 0, page.totalCount));
    const size_t end = size_t(std::clamp<int64_t>(int64_t(start) + std::max<int64_t>(limit, 0), 0, page.totalCount));
    for (size_t i = start; i < end; ++i)
        page.items.push_back(std::move(models[i]));
    page.hasMore = offset + int64_t(page.items.size()) < page.totalCount;
    return page;
}

/// What a paged read runs: its page step and count step (each already timed), and how it maps a row.
template <typename Model> struct PagedSteps {
    int64_t offset = 0;
    std::function<QFuture<std::vector<Json>>()> page;
    std::function<void(size_t rows)> afterPage;
    std::function<QFuture<std::optional<int64_t>>()> count;
    std::function<void()> afterCount;
    std::function<std::optional<Model>(const Json &row)> map;
};

/// The page step, then the count step, then the rows mapped in order (rows that map to nothing dropped);
/// the total is the first count row's, 0 without one.
template <typename Model> QFuture<PaginatedResult<Model>> pagedRead(PagedSteps<Model> steps)
{
    // The rows and the page are moved from step to step: a step taking a value, and unwrap, would each copy
    // the whole page. A failure of either step fails the page; a cancelled step runs no continuation, and
    // the promise, dropped unfinished with it, cancels the page.
    auto shared = std::make_shared<PagedSteps<Model>>(std::move(steps));
    auto promise = std::make_shared<QPromise<PaginatedResult<Model>>>();
    promise->start();
    QFuture<PaginatedResult<Model>> result = promise->future();
    const auto settle = [promise](const std::function<void()> &step) {
        try {
            step();
        } catch (...) {
            promise->setException(std::current_exception());
            promise->finish();
        }
    };
    shared->page().then([shared, promise, settle](QFuture<std::vector<Json>> pageDone) {
        settle([&] {
            std::vector<Json> rows = movara::detail::takeSettled(pageDone);
            shared->afterPage(rows.size());
            shared->count().then([shared, promise, settle, rows = std::move(rows)](QFuture<std::optional<int64_t>> countDone) {
                settle([&] {
                    const std::optional<int64_t> total = settledValue(countDone);
                    shared->afterCount();
                    PaginatedResult<Model> page;
                    page.items.reserve(rows.size());
                    for (const Json &row : rows)
                        if (auto model = shared->map(row))
                            page.items.push_back(std::move(*model));
                    page.totalCount = total.value_or(0);
                    page.hasMore = shared->offset + int64_t(page.items.size()) < page.totalCount;
                    promise->addResult(std::move(page));
                    promise->finish();
                });
            });
        });
    });
    return result;
}

/// On failure: runs the fallback, whose own failure is logged with message and thrown on (the rethrow policy).
template <typename T>
QFuture<T> withFallback(QFuture<T> read, std::function<QFuture<T>(std::exception_ptr)> fallback, std::string message)
{
    return read
        .then([fallback, message](QFuture<T> done) -> QFuture<T> {
            try {
                return QtFuture::makeReadyFuture(done.result());
            } catch (...) {
                return fallback(std::current_exception());
            }
        })
        .unwrap()
        .then([message](QFuture<T> done) {
            try {
                return done.result();
            } catch (...) {
                logSevere(message, std::current_exception());
                throw;
            }
        });
}

/// The read policy: any failure is logged with message and answered with the empty value, except an
/// operation error, which onOperationError answers when given (as "not found", without a log entry).
template <typename T>
QFuture<T> readPolicy(
    QFuture<T> read, T empty, std::string message, std::function<void(const std::exception_ptr &)> onOperationError = {})
{
    return read.then([empty, message, onOperationError](QFuture<T> done) {
        try {
            return done.result();
        } catch (...) {
            const auto error = std::current_exception();
            if (onOperationError && isOperationError(error))
                onOperationError(error);
            else
                logSevere(message, error);
            return empty;
        }
    });
}

/// The rethrow policy of writes: any failure is logged with message and passed on unchanged. The work is
/// this policy's alone: its value (a whole page, for a paged read) is moved on, not copied.
template <typename T> QFuture<T> rethrowPolicy(QFuture<T> work, std::string message)
{
    return work.then([message](QFuture<T> done) {
        try {
            if constexpr (std::is_void_v<T>)
                done.waitForFinished();
            else
                return movara::detail::takeSettled(done);
        } catch (...) {
            logSevere(message, std::current_exception());
            throw;
        }
    });
}

/// The future of what f makes of an operation's data record. (A generic continuation would be taken for one
/// on the future itself, so the result type is spelled out here once.)
template <typename Data, typename Variables, typename F>
auto thenData(QFuture<OperationResult<Data, Variables>> future, F f)
{
    // The records are read where the future holds them: a step taking the result, even by reference, would
    // be handed a copy of every row. (A failure rethrows here and fails the step's future.)
    return future.then([f = std::move(f)](QFuture<OperationResult<Data, Variables>> done) {
        return f(settledValue(done).data);
    });
}

/// The JSON objects of a list of rows.
template <typename Row> std::vector<Json> rowsAsJson(const std::vector<Row> &rows)
{
    std::vector<Json> json;
    json.reserve(rows.size());
    for (const Row &row : rows)
        json.push_back(row.toJson());
    return json;
}

/// The first count row's count, none without one.
template <typename CountRow> std::optional<int64_t> firstCount(const std::vector<CountRow> &rows)
{
    return rows.empty() ? std::nullopt : std::optional<int64_t>(rows.front()._count);
}

/// What a paged read writes and fails with: its debug lines before the page, after the page (followed by the
/// number of rows and " items") and after the count, each left out when empty; the message of its failure,
/// logged before it is passed on; and the failures of its two steps when they time out.
struct PagedReadTexts {
    std::string firstLine;
    std::string rowsLine;
    std::string countLine;
    std::string severe;
    std::string pageTimeout;
    std::string countTimeout;
};

/// The page step, then the count step of one operation pair, each timed; rowsOf takes the rows (or the count
/// rows) out of either step's data, map makes a model of a row. Its failure is the caller's to handle.
template <typename Model, typename PageBuilder, typename CountBuilder, typename RowsOf, typename Map>
QFuture<PaginatedResult<Model>> pagedRows(const PagedReadTexts &texts, int64_t offset, PageBuilder page, CountBuilder count,
                                          RowsOf rowsOf, Map map)
{
    PagedSteps<Model> steps;
    steps.offset = offset;
    steps.page = [texts, page, rowsOf]() {
        if (!texts.firstLine.empty())
            debugLine(texts.firstLine);
        return withTimeout(thenData(page().execute(), [rowsOf](const auto &data) { return rowsAsJson(rowsOf(data)); }),
                           texts.pageTimeout);
    };
    steps.afterPage = [texts](size_t rows) {
        if (!texts.rowsLine.empty())
            debugLine(texts.rowsLine + std::to_string(rows) + " items");
    };
    steps.count = [texts, count, rowsOf]() {
        return withTimeout(thenData(count().execute(), [rowsOf](const auto &data) { return firstCount(rowsOf(data)); }),
                           texts.countTimeout);
    };
    steps.afterCount = [texts]() {
        if (!texts.countLine.empty())
            debugLine(texts.countLine);
    };
    steps.map = [map](const Json &row) { return std::optional<Model>(map(row)); };
    return pagedRead(std::move(steps));
}

/// pagedRows under the rethrow policy, with the texts' failure message.
template <typename Model, typename PageBuilder, typename CountBuilder, typename RowsOf, typename Map>
QFuture<PaginatedResult<Model>> readPage(const PagedReadTexts &texts, int64_t offset, PageBuilder page, CountBuilder count,
                                         RowsOf rowsOf, Map map)
{
    return rethrowPolicy(pagedRows<Model>(texts, offset, std::move(page), std::move(count), std::move(rowsOf), std::move(map)),
                         texts.severe);
}

} // namespace movara::dataconnect
