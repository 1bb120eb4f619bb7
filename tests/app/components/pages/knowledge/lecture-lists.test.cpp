// The athlete's lecture list (pages of 20, the paused search, overlapping loads), a program's lectures
// section, and the lecture picker over the lecture holder.
#include "components/pages/knowledge/coaching-lectures-list-page.view-model.h"
#include "components/pages/knowledge/lecture-list-page.view-model.h"
#include "components/pages/knowledge/lectures-group.view-model.h"
#include "components/shared/lists/generic-list.view-model.h"

#include "api/dataconnect/_base.h"
#include "support/event-loop.h"
#include "support/virtual-single-shots.h"

#include <QPersistentModelIndex>
#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace movara::knowledge {
namespace {

using namespace std::chrono_literals;
using movara::test_support::drainEvents;

Tutor listedLecture(const std::string &id, const std::string &title = "Lecture")
{
    Tutor t;
    t.id = id;
    t.title = title;
    return t;
}

/// The access layer answering when the test says; each request is listed as "query@offset" ("" for the
/// plain list).
class AthleteLectureList : public ::testing::Test {
protected:
    struct Request {
        std::string query;
        int64_t offset;
        std::shared_ptr<QPromise<LecturePage>> answer;
    };
    std::vector<Request> requests;
    movara::test_support::VirtualSingleShots time;
    std::vector<std::string> opened;

    QFuture<LecturePage> ask(std::string query, int64_t limit, int64_t offset, bool ascending,
                             const std::optional<std::string> &key)
    {
        EXPECT_EQ(limit, 20);
        EXPECT_TRUE(ascending);
        EXPECT_EQ(key, "title");
        auto promise = std::make_shared<QPromise<LecturePage>>();
        promise->start();
        requests.push_back({std::move(query), offset, promise});
        return promise->future();
    }

    LectureListServices services()
    {
        LectureListServices s;
        s.lecturePages.fetch = [this](int64_t limit, int64_t offset, bool ascending, const std::optional<std::string> &key) {
            return ask("", limit, offset, ascending, key);
        };
        s.lecturePages.search = [this](const std::string &query, int64_t limit, int64_t offset, bool ascending,
                                       const std::optional<std::string> &key) {
            return ask(query, limit, offset, ascending, key);
        };
        s.singleShot = time.singleShot();
        s.openLecture = [this](const std::string &id) { opened.push_back(id); };
        return s;
    }

    /// Rows prefix0 … of a server holding `total` lectures, from `offset`.
    static LecturePage page(const std::string &prefix, int64_t offset, int64_t total)
    {
        LecturePage p;
        for (int64_t i = offset; i < std::min<int64_t>(offset + 20, total); ++i)
            p.items.push_back(listedLecture(prefix + std::to_string(i), prefix));
        p.hasMore = offset + 20 < total;
        return p;
    }

    void answer(size_t request, LecturePage p)
    {
        requests.at(request).answer->addResult(std::move(p));
        requests.at(request).answer->finish();
        drainEvents();
    }

    void fail(size_t request)
    {
        requests.at(request).answer->setException(std::make_exception_ptr(std::runtime_error("offline")));
        requests.at(request).answer->finish();
        drainEvents();
    }
};

TEST_F(AthleteLectureList, FortyFiveLecturesComeInPagesOfTwentyBehindLoadMore)
{
    LectureListPageViewModel model(services());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(model.isLoading());
    EXPECT_EQ(model.rowCount(), LectureListPageViewModel::kSkeletonRows);
    EXPECT_TRUE(model.data(model.index(0), LectureListPageViewModel::SkeletonRole).toBool());
    EXPECT_FALSE(model.showLoadMore());

    answer(0, page("a", 0, 45));
    EXPECT_EQ(model.rowCount(), 20);
    EXPECT_TRUE(model.showLoadMore());

    model.loadMore();
    model.loadMore(); // a second press while the page loads asks nothing more
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].offset, 20);
    EXPECT_TRUE(model.isLoadingMore());
    answer(1, page("a", 20, 45));
    EXPECT_EQ(model.rowCount(), 40);
    EXPECT_TRUE(model.showLoadMore());

    model.loadMore();
    answer(2, page("a", 40, 45));
    EXPECT_EQ(model.rowCount(), 45);
    EXPECT_FALSE(model.hasMore());
    EXPECT_FALSE(model.showLoadMore());
    model.loadMore();
    EXPECT_EQ(requests.size(), 3u);

    model.openLecture(44);
    EXPECT_EQ(opened, std::vector<std::string>{"a44"});
}

TEST_F(AthleteLectureList, SearchesTheTrimmedTextOncePerPauseAndPagesWithinTheSearch)
{
    LectureListPageViewModel model(services());
    answer(0, page("all", 0, 45));

    model.searchChanged("  Sq");
    time.advance(200ms);
    model.searchChanged("  Squat ");
    time.advance(299ms);
    EXPECT_EQ(requests.size(), 1u) << "typing goes on: nothing reloads";
    time.advance(1ms);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].query, "Squat");
    EXPECT_EQ(requests[1].offset, 0);
    EXPECT_TRUE(model.isLoading());
    answer(1, page("squat", 0, 25));

    model.searchChanged("  Squat  ");
    time.advance(300ms);
    EXPECT_EQ(requests.size(), 2u) << "the same trimmed text reloads nothing";

    model.loadMore();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].query, "Squat");
    EXPECT_EQ(requests[2].offset, 20);
    answer(2, page("squat", 20, 25));
    EXPECT_EQ(model.rowCount(), 25);

    model.searchChanged("");
    time.advance(300ms);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[3].query, "");
    EXPECT_EQ(requests[3].offset, 0);
}

TEST_F(AthleteLectureList, AnAnswerOfAnOlderLoadNeverCoversTheNewerOne)
{
    LectureListPageViewModel model(services());
    model.searchChanged("hinge");
    time.advance(300ms);
    ASSERT_EQ(requests.size(), 2u);
    answer(1, page("hinge", 0, 3));
    answer(0, page("all", 0, 45)); // the plain list, asked first, arrives last
    ASSERT_EQ(model.lectures().size(), 3u);
    EXPECT_EQ(model.lectures().front().title, "hinge");
    EXPECT_FALSE(model.hasMore());

    // "Load More" of the plain list pressed just before a new search: its page is dropped too.
    model.searchChanged("");
    time.advance(300ms);
    answer(2, page("all", 0, 45));
    model.loadMore();
    model.searchChanged("squat");
    time.advance(300ms);
    ASSERT_EQ(requests.size(), 5u);
    answer(4, page("squat", 0, 2));
    answer(3, page("all", 20, 45));
    EXPECT_EQ(model.lectures().size(), 2u);
    EXPECT_FALSE(model.isLoadingMore());
}

TEST_F(AthleteLectureList, AFailedPageIsLoggedAndKeepsWhatWasLoaded)
{
    LectureListPageViewModel model(services());
    fail(0);
    EXPECT_FALSE(model.isLoading());
    EXPECT_TRUE(model.showEmpty()) << "after a failed first page: \"No lectures found\"";

    model.searchChanged("x");
    time.advance(300ms);
    answer(1, page("x", 0, 30));
    model.loadMore();
    fail(2);
    EXPECT_EQ(model.rowCount(), 20);
    EXPECT_FALSE(model.isLoadingMore());
    EXPECT_TRUE(model.showLoadMore()) << "the next press tries again";
}

TEST_F(AthleteLectureList, LoadMoreAppendsRowsAndLeavesTheDrawnOnesInPlace)
{
    LectureListPageViewModel model(services());
    answer(0, page("a", 0, 45));
    const QPersistentModelIndex fifth = model.index(4);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    model.loadMore();
    answer(1, page("a", 20, 45));
    EXPECT_EQ(resets.count(), 0) << "a reset would put the list back at the top";
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 20);
    EXPECT_EQ(inserted[0][2].toInt(), 39);
    ASSERT_TRUE(fifth.isValid());
    EXPECT_EQ(fifth.row(), 4);
    EXPECT_EQ(fifth.data(LectureListPageViewModel::LectureIdRole).toString(), "a4");

    // What a delegate reads, by role name.
    const QHash<int, QByteArray> roles = model.roleNames();
    const QModelIndex last = model.index(39);
    EXPECT_EQ(model.data(last, roles.key("lectureId")).toString(), "a39");
    EXPECT_EQ(model.data(last, roles.key("title")).toString(), "a");
    EXPECT_EQ(model.data(last, roles.key("icon")).toString(), "school");
    EXPECT_FALSE(model.data(last, roles.key("skeleton")).toBool());
    EXPECT_EQ(model.data(last, roles.key("row")).toMap().value("id").toString(), "a39");

    // A new search starts a new list: that one is a reset, with placeholders first.
    model.searchChanged("b");
    time.advance(300ms);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_FALSE(fifth.isValid());
    EXPECT_TRUE(model.data(model.index(0), roles.key("skeleton")).toBool());
}

struct AthleteLectureRowCase {
    const char *name;
    std::function<void(Tutor &)> arrange;
    QString title;
    QString icon;
    QString thumbnail;
    QString badge;
};

class AthleteLectureRows : public ::testing::TestWithParam<AthleteLectureRowCase> {};

TEST_P(AthleteLectureRows, ShowTitleIconPictureAndBadge)
{
    Tutor lecture = listedLecture("l1", "Hinge");
    GetParam().arrange(lecture);
    const QVariantMap row = lectureListRow(lecture);
    EXPECT_EQ(row.value("title").toString(), GetParam().title);
    EXPECT_EQ(row.value("icon").toString(), GetParam().icon);
    EXPECT_EQ(row.value("thumbnail").toString(), GetParam().thumbnail);
    EXPECT_EQ(row.value("badge").toString(), GetParam().badge);
}

FileAttachment athleteRowAttachment(const std::string &type, const std::string &file, const std::string &poster)
{
    FileAttachment a;
    a.fileType = type;
    a.fileUrl = file;
    a.thumbnailUrl = poster;
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Lectures, AthleteLectureRows,
    ::testing::Values(
        AthleteLectureRowCase{"Untitled", [](Tutor &t) { t.title.reset(); }, "Untitled Lecture", "school", "", ""},
        AthleteLectureRowCase{"VideoAttachment",
                              [](Tutor &t) { t.attachment = athleteRowAttachment("video", "https://cdn/v.mp4", "https://cdn/p.jpg"); },
                              "Hinge", "play_circle_outline", "https://cdn/p.jpg", "VIDEO"},
        AthleteLectureRowCase{"ImageMedia",
                              [](Tutor &t) {
                                  t.mediaType = "Image";
                                  t.mediaUrl = "https://cdn/i.png";
                              },
                              "Hinge", "image", "https://cdn/i.png", "IMAGE"},
        AthleteLectureRowCase{"VideoWithoutAttachment", [](Tutor &t) { t.mediaType = "video"; }, "Hinge",
                              "play_circle_outline", "", "VIDEO"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AthleteLectureRowBody, IsTheMarkdownAsPlainText)
{
    Tutor lecture = listedLecture("l1");
    lecture.body = "The **hip hinge** is\n\n- a *pattern*";
    EXPECT_EQ(lectureListRow(lecture).value("body").toString(), "The hip hinge is a pattern");
}

/// Lecture look-ups answered when the test says, by id.
class ProgramLecturesGroup : public ::testing::Test {
protected:
    std::map<std::string, std::shared_ptr<QPromise<std::optional<Tutor>>>> asked;
    std::vector<std::string> opened;

    LecturesGroupServices services()
    {
        LecturesGroupServices s;
        s.getLecture = [this](const std::string &id) {
            auto promise = std::make_shared<QPromise<std::optional<Tutor>>>();
            promise->start();
            asked[id] = promise;
            return promise->future();
        };
        s.openLecture = [this](const Tutor &lecture) { opened.push_back(*lecture.id); };
        return s;
    }

    void answer(const std::string &id, std::optional<Tutor> lecture)
    {
        asked.at(id)->addResult(std::move(lecture));
        asked.at(id)->finish();
        drainEvents();
    }
};

TEST_F(ProgramLecturesGroup, ListsTheFoundLecturesInTheOrderOfTheIdsOnceAllAnswered)
{
    LecturesGroupViewModel group(std::vector<std::string>{"b", "gone", "a"}, services());
    EXPECT_EQ(asked.size(), 3u) << "every id is asked at the same time";
    answer("a", listedLecture("a", "Alpha"));
    answer("gone", std::nullopt);
    EXPECT_TRUE(group.isLoading());
    answer("b", listedLecture("b", "Beta"));
    EXPECT_FALSE(group.isLoading());
    ASSERT_EQ(group.rows().size(), 2);
    EXPECT_EQ(group.rows()[0].toMap().value("title").toString(), "Beta");
    EXPECT_EQ(group.rows()[1].toMap().value("title").toString(), "Alpha");
    EXPECT_EQ(group.rows()[1].toMap().value("label").toString(), "Lecture");
    group.openLecture(1);
    EXPECT_EQ(opened, std::vector<std::string>{"a"});
}

TEST_F(ProgramLecturesGroup, NoIdsNoLecturesOrAFailureLeaveItEmpty)
{
    LecturesGroupViewModel none(std::nullopt, services());
    EXPECT_FALSE(none.isLoading());
    EXPECT_TRUE(asked.empty());
    LecturesGroupViewModel empty(std::vector<std::string>{}, services());
    EXPECT_FALSE(empty.isLoading());

    LecturesGroupViewModel missing(std::vector<std::string>{"x"}, services());
    answer("x", std::nullopt);
    EXPECT_FALSE(missing.isLoading());
    EXPECT_TRUE(missing.rows().isEmpty());

    LecturesGroupViewModel failing(std::vector<std::string>{"y", "z"}, services());
    answer("z", listedLecture("z"));
    asked.at("y")->setException(std::make_exception_ptr(std::runtime_error("offline")));
    asked.at("y")->finish();
    drainEvents();
    EXPECT_FALSE(failing.isLoading());
    EXPECT_TRUE(failing.rows().isEmpty());
}

class PickerListFeedback : public IListFeedback {
public:
    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(false); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &) override {}
    void showMessage(const QString &) override {}
};

/// A lecture holder that starts unloaded and loads when the picker asks.
class LecturePickerHolder : public ::testing::Test {
protected:
    std::vector<Tutor> held;
    bool loaded = false;
    int loadAlls = 0;
    std::function<void()> changed;
    PickerListFeedback feedback;
    std::vector<QSet<QString>> changes;
    std::vector<QSet<QString>> dones;

    std::unique_ptr<CoachingLecturesListPageViewModel> open(QSet<QString> initial)
    {
        LecturePickerServices s;
        s.lectures = [this] { return held; };
        s.isLoaded = [this] { return loaded; };
        s.loadAll = [this] { ++loadAlls; };
        s.followLectures = [this](QObject *, std::function<void()> callback) { changed = std::move(callback); };
        return std::make_unique<CoachingLecturesListPageViewModel>(
            std::move(s), feedback, std::move(initial), [this](const QSet<QString> &ids) { changes.push_back(ids); },
            [this](const QSet<QString> &ids) { dones.push_back(ids); });
    }

    void loadHolder()
    {
        Tutor squat = listedLecture("s", "Squat depth");
        squat.mediaType = "video";
        Tutor hinge = listedLecture("h", "Hip hinge");
        hinge.body = "Hips back.\nSpine long.";
        Tutor breath = listedLecture("b", "Breathing");
        breath.body = "Brace like a SQUAT";
        breath.mediaType = "audio";
        held = {squat, hinge, breath};
        loaded = true;
        changed();
    }

    static QStringList shownIds(const GenericListViewModel &list)
    {
        QStringList ids;
        for (const ListRow &row : list.shownRows())
            ids.append(row.id);
        return ids;
    }
};

TEST_F(LecturePickerHolder, LoadsTheHolderAndFollowsItSortedByTitle)
{
    const auto picker = open({});
    EXPECT_EQ(loadAlls, 1);
    EXPECT_FALSE(picker->list()->isLoaded());
    loadHolder();
    EXPECT_TRUE(picker->list()->isLoaded());
    EXPECT_EQ(shownIds(*picker->list()), (QStringList{"b", "h", "s"}));
    EXPECT_EQ(picker->list()->shownRows()[1].cells[0].toMap().value("subtitle").toString(), "Hips back.");

    picker->list()->sortBy("mediaType");
    EXPECT_EQ(shownIds(*picker->list()), (QStringList{"h", "b", "s"})) << "no type sorts first";

    picker->list()->setSearch("SQUAT");
    EXPECT_EQ(shownIds(*picker->list()).size(), 2) << "title or body, in any case";

    loaded = true;
    const auto second = open({});
    EXPECT_EQ(loadAlls, 1) << "a loaded holder is not read again";
}

TEST_F(LecturePickerHolder, KeepsTheInitialSelectionAndHandsOverEveryChangeAndDone)
{
    const auto picker = open({QStringLiteral("h")});
    loadHolder();
    picker->done();
    ASSERT_EQ(dones.size(), 1u);
    EXPECT_EQ(dones[0], (QSet<QString>{"h"})) << "Done without changes returns the initial ids";

    picker->list()->toggleItemSelection("s");
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), (QSet<QString>{"h", "s"}));
    picker->list()->toggleItemSelection("h");
    picker->done();
    EXPECT_EQ(dones.back(), (QSet<QString>{"s"}));
}

} // namespace
} // namespace movara::knowledge
