#include "components/pages/admin-dashboard-page/admin-ai-conversations-list.list-model.h"
#include "components/pages/admin-dashboard-page/admin-exercise-entries-list.list-model.h"
#include "components/pages/admin-dashboard-page/admin-texts.h"
#include "components/pages/admin-dashboard-page/admin-workout-list.list-model.h"
#include "support/event-loop.h"
#include "support/text-switch.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace movara;
using namespace movara::admin;
using namespace movara::test_support;

namespace {

const QDateTime kListNow(QDate(2026, 3, 20), QTime(12, 0), Qt::UTC);

AiConversationLog conversationLog(const std::string &id, Json data)
{
    return AiConversationLog::fromDoc("AiConversationLogs/" + id, data);
}

/// A log list over pages handed out by the test: each request waits in `pending` until answered.
class ConversationListFixture : public ::testing::Test {
protected:
    struct Request {
        std::optional<std::string> after;
        std::shared_ptr<QPromise<AdminAiConversationsListModel::LogPage>> promise;
    };
    std::vector<Request> pending;
    std::vector<std::string> opened;

    std::unique_ptr<AdminAiConversationsListModel> open()
    {
        AdminAiConversationsListModel::Services s;
        s.fetchLogs = [this](const std::optional<DocumentSnapshot> &after) {
            auto promise = std::make_shared<QPromise<AdminAiConversationsListModel::LogPage>>();
            promise->start();
            pending.push_back({after ? std::optional(after->id) : std::nullopt, promise});
            return promise->future();
        };
        s.getUser = [](const std::string &uid) {
            User user;
            user.uid = uid;
            user.email = uid + "@example.org";
            return QtFuture::makeReadyFuture(std::optional<User>(user));
        };
        s.now = [] { return kListNow; };
        s.openClient = [this](const std::string &uid) { opened.push_back("client:" + uid); };
        s.openDetail = [this](const AiConversationLog &log) { opened.push_back("detail:" + log.id); };
        s.defaultAvatarUrl = "avatar.png";
        return std::make_unique<AdminAiConversationsListModel>(std::move(s));
    }

    /// Answers the oldest waiting request with count logs numbered from first, all updated at the same time.
    void answer(int first, int count)
    {
        ASSERT_FALSE(pending.empty());
        AdminAiConversationsListModel::LogPage page;
        for (int i = first; i < first + count; ++i)
            page.logs.push_back(conversationLog("l" + std::to_string(i), {{"updatedAt", 1'000}}));
        if (count > 0) {
            DocumentSnapshot last;
            last.id = page.logs.back().id;
            page.lastDocument = last;
        }
        auto request = pending.front();
        pending.erase(pending.begin());
        request.promise->addResult(page);
        request.promise->finish();
        drainEvents();
    }

    void fail(const char *message)
    {
        auto request = pending.front();
        pending.erase(pending.begin());
        request.promise->setException(std::make_exception_ptr(std::runtime_error(message)));
        request.promise->finish();
        drainEvents();
    }
};

TEST_F(ConversationListFixture, PagesAfterTheLastDocumentUntilAShortPage)
{
    auto list = open();
    EXPECT_EQ(list->body(), AdminPagedListModel::BodySpinner);
    EXPECT_EQ(list->footer(), AdminPagedListModel::FooterLoadMore) << "under the first page's spinner";
    list->loadMore(); // pressed while the first page loads
    EXPECT_EQ(pending.size(), 1u);
    answer(0, 50);
    EXPECT_EQ(list->rowCount(), 50);
    EXPECT_EQ(list->footer(), AdminPagedListModel::FooterLoadMore);
    list->loadMore();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.front().after, "l49") << "the next page starts after the last document, though all share one time";
    EXPECT_EQ(list->footer(), AdminPagedListModel::FooterSpinner);
    answer(0, 0);
    EXPECT_EQ(list->footer(), AdminPagedListModel::FooterAllLoaded);
    EXPECT_EQ(list->footerText(), "Loaded all 50 conversations");
    list->loadMore();
    EXPECT_TRUE(pending.empty()) << "nothing follows a short page";
}

TEST_F(ConversationListFixture, FailuresKeepTheRowsAndRetryTheSamePage)
{
    auto list = open();
    fail("unavailable");
    EXPECT_EQ(list->body(), AdminPagedListModel::BodyError);
    EXPECT_EQ(list->errorMessage(), "Failed to load: unavailable");
    list->loadMore();
    EXPECT_FALSE(pending.front().after.has_value()) << "the retry asks for the first page again";
    answer(0, 50);
    list->loadMore();
    fail("deadline-exceeded");
    EXPECT_EQ(list->rowCount(), 50);
    EXPECT_EQ(list->footer(), AdminPagedListModel::FooterError);
    EXPECT_EQ(list->footerText(), "Failed to load more: deadline-exceeded");
    list->loadMore();
    EXPECT_EQ(pending.front().after, "l49");
}

TEST_F(ConversationListFixture, AnEmptyCollectionSaysSo)
{
    auto list = open();
    answer(0, 0);
    EXPECT_EQ(list->body(), AdminPagedListModel::BodyEmpty);
    EXPECT_EQ(list->footerText(), "Loaded all 0 conversations");
}

TEST_F(ConversationListFixture, ALoadAnsweredAfterTheTabWasLeftChangesNothing)
{
    auto list = open();
    list.reset();
    answer(0, 50); // must not touch the gone list
    SUCCEED();
}

TEST_F(ConversationListFixture, RowsNameAssistantModelUserAndCost)
{
    auto list = open();
    AdminAiConversationsListModel::LogPage page;
    const int64_t updated = kListNow.addSecs(-3600).toMSecsSinceEpoch();
    page.logs = {
        conversationLog("full", {{"assistantName", "Coach"}, {"provider", "local"}, {"model", "m1"}, {"userId", "ann"},
                                 {"organizationId", "org1"}, {"updatedAt", updated},
                                 {"turns", {{{"cost", {{"formatted", "formatted"}, {"totalUSD", 0.5}}}}}}}),
        conversationLog("bare", {{"turns", {{{"cost", {{"formatted", "a"}, {"totalUSD", 0.01}}}},
                                            {{"cost", {{"formatted", "b"}, {"totalUSD", 0.0023}}}}}}}),
        conversationLog("free", {{"turns", {{{"cost", {{"totalUSD", "n/a"}}}}}}}),
    };
    auto request = pending.front();
    request.promise->addResult(page);
    request.promise->finish();
    drainEvents();
    const auto at = [&](int row, int role) { return list->data(list->index(row), role).toString(); };
    EXPECT_EQ(at(0, AdminAiConversationsListModel::AssistantRole), "Coach");
    EXPECT_EQ(at(0, AdminAiConversationsListModel::DetailsRole), "local \u00b7 m1 \u00b7 1 turn");
    EXPECT_EQ(at(0, AdminAiConversationsListModel::IdentityRole), "ann@example.org  \u00b7  org: org1");
    EXPECT_EQ(at(0, AdminAiConversationsListModel::TimeAgoRole), "1h ago");
    EXPECT_EQ(at(0, AdminAiConversationsListModel::CostRole), "formatted") << "one turn shows its ready-made text";
    EXPECT_EQ(at(1, AdminAiConversationsListModel::AssistantRole), "AI Assistant");
    EXPECT_EQ(at(1, AdminAiConversationsListModel::DetailsRole), "2 turns");
    EXPECT_EQ(at(1, AdminAiConversationsListModel::IdentityRole), "-");
    EXPECT_EQ(at(1, AdminAiConversationsListModel::CostRole), "$0.0123") << "two turns sum their dollars";
    EXPECT_EQ(at(2, AdminAiConversationsListModel::CostRole), "") << "no number, no cost";
    list->openClient(1); // no user: nothing to open
    list->openClient(0);
    list->openDetail(1);
    EXPECT_EQ(opened, (std::vector<std::string>{"client:ann", "detail:bare"}));
}

TEST(AdminWorkoutDuration, RoundsHalvesUp)
{
    const struct {
        int64_t ms;
        const char *text;
    } rows[] = {{59'500, "01min"}, {59'400, "00min"}, {90'000, "01min"}, {65 * 60'000, "01h 05min"}};
    for (const auto &row : rows)
        EXPECT_EQ(workoutDurationText(1'000, 1'000 + row.ms), row.text) << row.ms;
}

WorkoutThread finishedWorkout(const std::string &id, std::optional<std::string> creator, std::optional<int64_t> startedAt,
                              std::optional<std::string> routineName)
{
    WorkoutThread thread;
    thread.id = id;
    Json workout = {{"id", id}, {"name", "Workout"}, {"finishedAt", kListNow.addSecs(-120).toMSecsSinceEpoch()}};
    if (creator)
        workout["creatorUid"] = *creator;
    if (startedAt)
        workout["startedAt"] = *startedAt;
    if (routineName)
        workout["routineName"] = *routineName;
    thread.workout = Workout::fromJson(workout);
    return thread;
}

TEST(AdminWorkoutRows, ShowRoutineAthleteTimingAndMedia)
{
    std::vector<std::string> asked;
    AdminWorkoutListModel::Services s;
    s.fetchThreads = [](const std::optional<DocumentSnapshot> &) {
        const int64_t finished = kListNow.addSecs(-120).toMSecsSinceEpoch();
        return QtFuture::makeReadyFuture(AdminWorkoutListModel::ThreadPage{
            {finishedWorkout("w1", "ann", finished - 65 * 60'000, "Push"), finishedWorkout("w2", std::nullopt, std::nullopt, std::nullopt)},
            std::nullopt});
    };
    s.getUser = [&asked](const std::string &uid) {
        asked.push_back(uid);
        return QtFuture::makeReadyFuture(std::optional<User>());
    };
    s.now = [] { return kListNow; };
    s.progressMediaCount = [](const std::string &, const std::string &workoutId) { return workoutId == "w1" ? 2 : 0; };
    s.openLog = [](const WorkoutThread &) {};
    AdminWorkoutListModel list(std::move(s));
    drainEvents();
    const auto at = [&](int row, int role) { return list.data(list.index(row), role); };
    EXPECT_EQ(at(0, AdminWorkoutListModel::RoutineNameRole), "Push");
    EXPECT_EQ(at(0, AdminWorkoutListModel::IdentityRole), "ann") << "without an account the creator id";
    EXPECT_EQ(at(0, AdminWorkoutListModel::TimeAgoRole), "2m ago");
    EXPECT_EQ(at(0, AdminWorkoutListModel::DurationRole), "01h 05min");
    EXPECT_EQ(at(0, AdminWorkoutListModel::MediaCountRole), 2);
    EXPECT_EQ(at(1, AdminWorkoutListModel::RoutineNameRole), "\u2014");
    EXPECT_EQ(at(1, AdminWorkoutListModel::IdentityRole), "\u2014");
    EXPECT_EQ(at(1, AdminWorkoutListModel::DurationRole), "");
    EXPECT_EQ(at(1, AdminWorkoutListModel::MediaCountRole), 0);
    EXPECT_EQ(asked, std::vector<std::string>{"ann"}) << "no lookup for a workout without creator";
    EXPECT_EQ(list.footerText(), "Loaded all 2 workouts");
    {
        test_support::TextsIn german(AppLocale::de);
        EXPECT_EQ(list.footerText(), "Alle 2 Workouts geladen");
    }
}

ExerciseSet recordedSet(bool video, std::optional<int64_t> reviewRequestedAt = std::nullopt, std::optional<bool> closed = std::nullopt)
{
    ExerciseSet s = ExerciseSet::fromJson(Json{{"id", "s"}});
    if (video)
        s.attachment = FileAttachment::fromUploadedFile("v.mp4", "video", "https://cdn.example/v.mp4", "a1");
    s.reviewRequestedAt = reviewRequestedAt;
    s.submissionClosed = closed;
    return s;
}

TEST(AdminRecordings, OneRowPerSetWithAVideoAndItsReviewState)
{
    std::vector<std::string> opened;
    AdminExerciseEntriesListModel::Services s;
    s.fetchEntries = [](const std::optional<DocumentSnapshot> &) {
        BaseExerciseWorkout three;
        three.name = "Squat";
        three.createdBy = "ann";
        three.routineName = "Legs";
        three.workoutFinishedAt = kListNow.addDays(-8).toMSecsSinceEpoch();
        three.sets = {recordedSet(true, 5), recordedSet(false), recordedSet(true, 5, true)};
        BaseExerciseWorkout orphan;
        orphan.name = "";
        orphan.sets = {recordedSet(true, std::nullopt, true)};
        orphan.sets[0].timestamp = kListNow.addSecs(-30).toMSecsSinceEpoch();
        BaseExerciseWorkout own;
        own.name = "Row";
        own.createdBy = "erin";
        own.sets = {recordedSet(true)};
        return QtFuture::makeReadyFuture(AdminExerciseEntriesListModel::EntryPage{{three, orphan, own}, std::nullopt});
    };
    s.getUser = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<User>()); };
    s.now = [] { return kListNow; };
    s.administratorUid = [] { return std::optional<std::string>("erin"); };
    s.threadWithUser = [&opened](const std::string &uid) {
        opened.push_back("thread:" + uid);
        MessageThread thread;
        thread.id = "th-" + uid;
        return QtFuture::makeReadyFuture(std::optional<MessageThread>(thread));
    };
    s.openClient = [&opened](const std::string &uid) { opened.push_back("client:" + uid); };
    s.openSet = [&opened](const BaseExerciseWorkout &entry, const ExerciseSet &, const std::optional<MessageThread> &thread) {
        opened.push_back("set:" + entry.createdBy.value_or("-") + ":" + (thread ? thread->id : std::string("none")));
    };
    AdminExerciseEntriesListModel list(std::move(s));
    drainEvents();
    ASSERT_EQ(list.rowCount(), 4) << "two of three sets, the orphan's and the administrator's own";
    const auto at = [&](int row, int role) { return list.data(list.index(row), role); };
    EXPECT_EQ(at(0, AdminExerciseEntriesListModel::ReviewRole), int(AdminExerciseEntriesListModel::ReviewRequested));
    EXPECT_EQ(at(1, AdminExerciseEntriesListModel::ReviewRole), int(AdminExerciseEntriesListModel::Reviewed));
    EXPECT_EQ(at(2, AdminExerciseEntriesListModel::ReviewRole), int(AdminExerciseEntriesListModel::NoReview))
        << "closed without a request is no review";
    EXPECT_EQ(at(0, AdminExerciseEntriesListModel::DetailsRole), "Legs \u00b7 Recording \u00b7 12.03.2026")
        << "without its own time a set takes the workout's";
    EXPECT_EQ(at(2, AdminExerciseEntriesListModel::NameRole), "\u2014");
    EXPECT_EQ(at(2, AdminExerciseEntriesListModel::IdentityRole), "\u2014");
    EXPECT_EQ(at(2, AdminExerciseEntriesListModel::DetailsRole), "Recording \u00b7 Just now");
    EXPECT_FALSE(at(2, AdminExerciseEntriesListModel::HasCreatorRole).toBool());
    EXPECT_EQ(list.footerText(), "Loaded all 4 recordings");
    {
        test_support::TextsIn french(AppLocale::fr);
        EXPECT_EQ(list.footerText(), "Les 4 enregistrements sont chargés");
    }
    list.openClient(2);
    list.openRecording(0);
    list.openRecording(2);
    list.openRecording(3);
    drainEvents();
    EXPECT_EQ(opened, (std::vector<std::string>{"thread:ann", "set:ann:th-ann", "set:-:none", "set:erin:none"}));
}

TEST(AdminRecordings, AFullPageWithoutVideosStillOffersMore)
{
    AdminExerciseEntriesListModel::Services s;
    s.fetchEntries = [](const std::optional<DocumentSnapshot> &) {
        BaseExerciseWorkout entry;
        entry.sets = {recordedSet(false)};
        return QtFuture::makeReadyFuture(
            AdminExerciseEntriesListModel::EntryPage{std::vector<BaseExerciseWorkout>(50, entry), std::nullopt});
    };
    s.now = [] { return kListNow; };
    AdminExerciseEntriesListModel list(std::move(s));
    drainEvents();
    EXPECT_EQ(list.body(), AdminPagedListModel::BodyEmpty);
    EXPECT_EQ(list.emptyText(), "No recordings found.");
    EXPECT_EQ(list.footer(), AdminPagedListModel::FooterLoadMore);
}

// "Load more" adds the next page's recordings below the shown ones: the view keeps its rows (and where it
// was scrolled to) instead of being rebuilt from a reset.
TEST(AdminRecordings, ALaterPageAddsItsRecordingsAsNewRows)
{
    std::vector<std::string> cursors;
    AdminExerciseEntriesListModel::Services s;
    s.fetchEntries = [&cursors](const std::optional<DocumentSnapshot> &after) {
        cursors.push_back(after ? after->path : "-");
        BaseExerciseWorkout plain;
        plain.sets = {recordedSet(false)};
        BaseExerciseWorkout recorded;
        recorded.sets = {recordedSet(true), recordedSet(true, 5)};
        std::vector<BaseExerciseWorkout> entries;
        if (!after) {
            entries.assign(50, plain);
            entries[0].name = "Squat";
            entries[0].sets = {recordedSet(true)};
            entries[49] = recorded;
        } else {
            entries = {plain, recorded};
        }
        DocumentSnapshot last;
        last.path = "Users/ann/ExerciseEntries/e" + std::to_string(cursors.size() * 50 - 1);
        return QtFuture::makeReadyFuture(AdminExerciseEntriesListModel::EntryPage{entries, last});
    };
    s.now = [] { return kListNow; };
    AdminExerciseEntriesListModel list(std::move(s));
    drainEvents();
    ASSERT_EQ(list.rowCount(), 3);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    list.loadMore();
    drainEvents();
    EXPECT_EQ(cursors, (std::vector<std::string>{"-", "Users/ann/ExerciseEntries/e49"}));
    ASSERT_EQ(list.rowCount(), 5);
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 3);
    EXPECT_EQ(inserted[0][2].toInt(), 4);
    EXPECT_EQ(list.data(list.index(0), AdminExerciseEntriesListModel::NameRole), "Squat");
    EXPECT_EQ(list.data(list.index(4), AdminExerciseEntriesListModel::ReviewRole), int(AdminExerciseEntriesListModel::ReviewRequested));
    EXPECT_EQ(list.footerText(), "Loaded all 5 recordings");
}

} // namespace
