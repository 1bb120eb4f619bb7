// The paged, searched list model the routine, preset and lecture lists share: paging by scroll, the search
// after a pause, rows appended in place, and answers of superseded loads dropped.
#include "components/shared/lists/paged-search-list.h"

#include "support/event-loop.h"
#include "support/virtual-single-shots.h"

#include <QPersistentModelIndex>
#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara {
namespace {

using namespace std::chrono_literals;
using movara::test_support::drainEvents;
using WordsPage = dataconnect::PaginatedResult<std::string>;

/// Words as items; every request is kept with its promise for the test to answer.
class PagedWordsList : public PagedSearchListModel {
public:
    struct Request {
        QString query;
        int64_t offset;
        std::shared_ptr<QPromise<WordsPage>> answer;
    };

    explicit PagedWordsList(Paging paging) : PagedSearchListModel(std::move(paging), nullptr) { reload(); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
            return {};
        return isLoading() ? QStringLiteral("…") : QString::fromStdString(words[size_t(index.row())]);
    }

    std::vector<std::string> words;
    std::vector<Request> requests;
    std::vector<QString> typed;

protected:
    int itemCount() const override { return int(words.size()); }
    void clearItems() override { words.clear(); }
    void requestPage(const QString &query, int64_t offset, PageTicket ticket) override
    {
        auto promise = std::make_shared<QPromise<WordsPage>>();
        promise->start();
        requests.push_back({query, offset, promise});
        answerWith<std::string>(ticket, promise->future(), [this](const std::vector<std::string> &page) {
            words.insert(words.end(), page.begin(), page.end());
        });
    }
    void searchTyped(const QString &query) override { typed.push_back(query); }
};

class PagedSearchList : public ::testing::Test {
protected:
    movara::test_support::VirtualSingleShots time;

    PagedSearchListModel::Paging paging()
    {
        return {20, 4, 300ms, 100, QStringLiteral("words"), time.singleShot()};
    }

    /// Words prefix0 … of a server holding `total` of them, from `offset`.
    static WordsPage page(const std::string &prefix, int64_t offset, int64_t total)
    {
        WordsPage p;
        for (int64_t i = offset; i < std::min<int64_t>(offset + 20, total); ++i)
            p.items.push_back(prefix + std::to_string(i));
        p.hasMore = offset + 20 < total;
        return p;
    }

    static void answer(PagedWordsList &list, size_t request, WordsPage p)
    {
        list.requests.at(request).answer->addResult(std::move(p));
        list.requests.at(request).answer->finish();
        drainEvents();
    }

    static void fail(PagedWordsList &list, size_t request)
    {
        list.requests.at(request).answer->setException(std::make_exception_ptr(std::runtime_error("offline")));
        list.requests.at(request).answer->finish();
        drainEvents();
    }
};

TEST_F(PagedSearchList, FortyFiveItemsArriveAsTwentyFortyFortyFiveByScrollingAppendedInPlace)
{
    PagedWordsList list(paging());
    EXPECT_EQ(list.rowCount(), 4) << "placeholders while the first page loads";
    answer(list, 0, page("w", 0, 45));
    EXPECT_EQ(list.rowCount(), 20);
    const QPersistentModelIndex third = list.index(2);
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);

    list.scrolled(850, 1000);
    EXPECT_EQ(list.requests.size(), 1u) << "150 px from the end is not near it";
    list.scrolled(900, 1000);
    list.scrolled(950, 1000); // a page is loading: nothing more is asked
    ASSERT_EQ(list.requests.size(), 2u);
    EXPECT_EQ(list.requests[1].offset, 20);
    EXPECT_TRUE(list.isLoadingMore());
    answer(list, 1, page("w", 20, 45));
    EXPECT_EQ(list.rowCount(), 40);

    list.loadMore();
    answer(list, 2, page("w", 40, 45));
    EXPECT_EQ(list.rowCount(), 45);
    EXPECT_FALSE(list.hasMore());
    list.scrolled(1000, 1000);
    EXPECT_EQ(list.requests.size(), 3u) << "nothing follows the last page";

    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(inserted.count(), 2);
    EXPECT_EQ(inserted[1][1].toInt(), 40);
    EXPECT_EQ(inserted[1][2].toInt(), 44);
    EXPECT_EQ(third.row(), 2);
    EXPECT_EQ(third.data().toString(), "w2");
    EXPECT_EQ(list.index(44).data().toString(), "w44");
}

TEST_F(PagedSearchList, ASearchReloadsOncePerPauseAndDropsPagesOfTheListItReplaced)
{
    PagedWordsList list(paging());
    answer(list, 0, page("all", 0, 45));

    list.loadMore(); // the plain list's second page, still out when the search starts
    list.searchChanged(" ab");
    time.advance(100ms);
    list.searchChanged(" abc  ");
    EXPECT_EQ(list.searchText(), " abc  ");
    EXPECT_EQ(list.typed, (std::vector<QString>{"ab", "abc"}));
    time.advance(299ms);
    EXPECT_EQ(list.requests.size(), 2u) << "typing went on: nothing reloads yet";
    time.advance(1ms);
    ASSERT_EQ(list.requests.size(), 3u);
    EXPECT_EQ(list.requests[2].query, "abc");
    EXPECT_EQ(list.requests[2].offset, 0);
    EXPECT_EQ(list.currentQuery(), "abc");

    answer(list, 2, page("abc", 0, 3));
    answer(list, 1, page("all", 20, 45));
    EXPECT_EQ(list.words, (std::vector<std::string>{"abc0", "abc1", "abc2"}));
    EXPECT_FALSE(list.hasMore());
    EXPECT_FALSE(list.isLoadingMore());

    list.searchChanged("abc ");
    time.advance(300ms);
    EXPECT_EQ(list.requests.size(), 3u) << "the same trimmed text reloads nothing";

    list.searchChanged("");
    time.advance(300ms);
    ASSERT_EQ(list.requests.size(), 4u);
    EXPECT_EQ(list.requests[3].query, "");
}

TEST_F(PagedSearchList, AFailedFirstPageLeavesAnEmptyListAndAFailedFurtherPageKeepsWhatWasLoaded)
{
    PagedWordsList list(paging());
    fail(list, 0);
    EXPECT_FALSE(list.isLoading());
    EXPECT_EQ(list.rowCount(), 0) << "the placeholders go";

    list.searchChanged("x");
    time.advance(300ms);
    answer(list, 1, page("x", 0, 30));
    list.loadMore();
    fail(list, 2);
    EXPECT_EQ(list.rowCount(), 20);
    EXPECT_TRUE(list.hasMore());
    EXPECT_FALSE(list.isLoadingMore());
    list.loadMore();
    ASSERT_EQ(list.requests.size(), 4u) << "the next try asks the same page again";
    EXPECT_EQ(list.requests[3].offset, 20);
    EXPECT_EQ(list.requests[3].query, "x");
}

TEST_F(PagedSearchList, WithoutAnInjectedTimerTheSearchWaitsOnItsOwn)
{
    PagedSearchListModel::Paging own = paging();
    own.singleShot = nullptr;
    own.searchPause = 20ms;
    PagedWordsList list(own);
    answer(list, 0, page("all", 0, 5));
    list.searchChanged("squat");
    EXPECT_EQ(list.requests.size(), 1u);
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return list.requests.size() == 2u; }));
    EXPECT_EQ(list.requests[1].query, "squat");
}

} // namespace
} // namespace movara
