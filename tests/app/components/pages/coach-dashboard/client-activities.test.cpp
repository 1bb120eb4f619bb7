// The activity feed: which query it asks, its filter chip, paging, ages, what a row opens, overlapping
// loads, and the reload after a workout of its client.
#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/client-activities-widget.view-model.h"
#include "components/shared/lists/time-ago.h"
#include "support/event-loop.h"
#include "support/scoped-app-locale.h"

#include <QDateTime>
#include <QPromise>

#include <gtest/gtest.h>

namespace movara::coaching {
namespace {

using movara::test_support::drainEvents;

ClientActivity feedActivity(const std::string &type, const std::string &id = "a")
{
    ClientActivity activity;
    activity.id = id;
    activity.activityType = type;
    activity.userId = "client-1";
    activity.createdAt = 1'000;
    return activity;
}

/// A feed source that records each query and answers from a list of a given total, 50 to a page; with
/// `held` set, answers wait until released.
struct FeedSource {
    std::vector<std::string> calls;
    int total = 3;
    bool failing = false;
    bool held = false;
    std::vector<std::shared_ptr<QPromise<ActivityPage>>> pending;
    std::vector<std::string> opened;
    std::vector<std::string> printed;
    std::optional<std::string> lastFinishedCreator;
    bool running = false;
    std::vector<std::function<void()>> delayed;
    std::vector<int> delays;

    QFuture<ActivityPage> page(const std::string &call, int64_t offset)
    {
        calls.push_back(call + "@" + std::to_string(offset));
        if (failing)
            return QtFuture::makeExceptionalFuture<ActivityPage>(std::make_exception_ptr(std::runtime_error("offline")));
        ActivityPage page;
        for (int64_t i = offset; i < std::min<int64_t>(total, offset + 50); ++i)
            page.items.push_back(feedActivity("workout_completed", std::to_string(i)));
        page.totalCount = total;
        page.hasMore = offset + int64_t(page.items.size()) < total;
        if (!held)
            return QtFuture::makeReadyFuture(page);
        auto promise = std::make_shared<QPromise<ActivityPage>>();
        promise->start();
        pending.push_back(promise);
        auto answer = std::make_shared<ActivityPage>(page);
        return promise->future().then([answer](const ActivityPage &) { return *answer; });
    }
    static std::string joined(const std::vector<std::string> &types)
    {
        std::string text;
        for (const auto &type : types)
            text += (text.empty() ? "" : ",") + type;
        return text;
    }

    ClientActivitiesServices services()
    {
        ClientActivitiesServices s;
        s.fetchAll = [this](int64_t offset) { return page("all", offset); };
        s.fetchByUser = [this](const std::string &user, int64_t offset) { return page("user:" + user, offset); };
        s.fetchByTypes = [this](const std::vector<std::string> &types, int64_t offset) {
            return page("types:" + joined(types), offset);
        };
        s.fetchByTypesAndUser = [this](const std::vector<std::string> &types, const std::string &user, int64_t offset) {
            return page("types:" + joined(types) + "+user:" + user, offset);
        };
        s.nowMs = [] { return int64_t(10'000'000'000); };
        s.openLead = [this](const CoachingLead &lead) {
            opened.push_back("lead:" + lead.email.value_or("") + ":" + std::to_string(lead.createdAt.value_or(0)) +
                             (lead.assessmentId ? ":form" : ":contact"));
        };
        s.openWorkoutLog = [this](const std::string &id) { opened.push_back("log:" + id); };
        s.openSchedule = [this](const std::string &id) { opened.push_back("schedule:" + id); };
        s.openClient = [this](const std::string &uid) { opened.push_back("client:" + uid); };
        s.lastFinishedCreatorUid = [this] { return lastFinishedCreator; };
        s.workoutRunning = [this] { return running; };
        s.later = [this](int delayMs, QObject *, std::function<void()> action) {
            delays.push_back(delayMs);
            delayed.push_back(std::move(action));
        };
        s.print = [this](const std::string &line) { printed.push_back(line); };
        return s;
    }
};

struct QueryCase {
    const char *name;
    std::optional<std::string> userId;
    std::vector<const char *> types;
    const char *expected;
};
class FeedQueryChoice : public testing::TestWithParam<QueryCase> {};

TEST_P(FeedQueryChoice, AsksTheQueryOfItsClientAndTypes)
{
    FeedSource source;
    ClientActivitiesWidgetViewModel feed(source.services(), GetParam().userId);
    drainEvents();
    for (const char *type : GetParam().types)
        feed.toggleActivityType(QString::fromLatin1(type));
    drainEvents();
    EXPECT_EQ(source.calls.back(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    , FeedQueryChoice,
    testing::Values(QueryCase{"organisation", std::nullopt, {}, "all@0"},
                    QueryCase{"client", std::string("client-1"), {}, "user:client-1@0"},
                    QueryCase{"types", std::nullopt, {"phase_completed", "new_lead"}, "types:phase_completed,new_lead@0"},
                    QueryCase{"typesAndClient", std::string("client-1"), {"new_lead", "workout_completed"},
                              "types:new_lead,workout_completed+user:client-1@0"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ClientActivitiesFeed, NamesItsFilterAndGoesBackToEveryTypeWhenCleared)
{
    FeedSource source;
    ClientActivitiesWidgetViewModel feed(source.services(), std::nullopt);
    drainEvents();
    EXPECT_EQ(feed.chipLabel(), "All Types");
    feed.toggleActivityType("phase_completed");
    EXPECT_EQ(feed.chipLabel(), "Phase Completed");
    feed.toggleActivityType("streak_achieved");
    EXPECT_EQ(feed.chipLabel(), "2 types");
    feed.toggleActivityType("phase_completed");
    EXPECT_EQ(feed.chipLabel(), "Streak Achieved") << "toggling again removes the type";
    const QVariantList options = feed.filterOptions();
    ASSERT_EQ(options.size(), 9);
    EXPECT_EQ(options[5].toMap()["checked"], true);
    EXPECT_EQ(options[0].toMap()["name"], "Workout Completed");
    feed.clearActivityTypes();
    drainEvents();
    EXPECT_EQ(feed.chipLabel(), "All Types");
    EXPECT_EQ(source.calls.back(), "all@0");
}

struct PagingCase {
    int total;
    bool loadMoreShown;
};
class FeedPaging : public testing::TestWithParam<PagingCase> {};

TEST_P(FeedPaging, OffersLoadMoreOnlyWhileMoreExistAndAppendsTheNextPage)
{
    FeedSource source;
    source.total = GetParam().total;
    ClientActivitiesWidgetViewModel feed(source.services(), std::nullopt);
    drainEvents();
    EXPECT_EQ(feed.rowCount(), 50);
    EXPECT_EQ(feed.showsLoadMore(), GetParam().loadMoreShown);
    feed.loadMore();
    drainEvents();
    EXPECT_EQ(feed.rowCount(), GetParam().total);
    EXPECT_FALSE(feed.showsLoadMore());
    if (GetParam().loadMoreShown)
        EXPECT_EQ(source.calls.back(), "all@50");
    else
        EXPECT_EQ(source.calls.size(), 1u) << "nothing more is asked for";
}

INSTANTIATE_TEST_SUITE_P(, FeedPaging, testing::Values(PagingCase{50, false}, PagingCase{51, true}));

TEST(ClientActivitiesFeed, AnAnswerOfAnOlderLoadDoesNotReplaceTheNewerOne)
{
    FeedSource source;
    source.held = true;
    ClientActivitiesWidgetViewModel feed(source.services(), std::nullopt);
    EXPECT_EQ(feed.rowCount(), ClientActivitiesWidgetViewModel::kPlaceholderRows) << "placeholders while loading";
    EXPECT_TRUE(feed.data(feed.index(0), ClientActivitiesWidgetViewModel::PlaceholderRole).toBool());
    EXPECT_FALSE(feed.showsLoadMore());
    source.total = 7;
    feed.toggleActivityType("new_lead");
    ASSERT_EQ(source.pending.size(), 2u);
    // The newer answer comes first, the older one late.
    source.pending[1]->addResult(ActivityPage{});
    source.pending[1]->finish();
    drainEvents();
    EXPECT_EQ(feed.rowCount(), 7);
    source.pending[0]->addResult(ActivityPage{});
    source.pending[0]->finish();
    drainEvents();
    EXPECT_EQ(feed.rowCount(), 7) << "the older answer (3 rows) is dropped";
    EXPECT_EQ(feed.chipLabel(), "New Lead");
}

TEST(ClientActivitiesFeed, AFailedFirstLoadShowsTheEmptyFeedAndAFailedLoadMoreKeepsTheRows)
{
    FeedSource source;
    source.failing = true;
    ClientActivitiesWidgetViewModel feed(source.services(), std::nullopt);
    drainEvents();
    EXPECT_TRUE(feed.showsEmpty());
    EXPECT_EQ(source.printed, (std::vector<std::string>{"Error loading activities: offline"}));

    source.failing = false;
    source.total = 60;
    feed.loadActivities();
    drainEvents();
    source.failing = true;
    feed.loadMore();
    drainEvents();
    EXPECT_EQ(feed.rowCount(), 50);
    EXPECT_TRUE(feed.showsLoadMore()) << "the button is offered again";
    EXPECT_EQ(source.printed.back(), "Error loading more activities: offline");
}

TEST(ClientActivitiesFeed, ARowOpensWhatItIsAbout)
{
    FeedSource source;
    source.total = 0;
    ClientActivitiesWidgetViewModel feed(source.services(), std::nullopt);
    drainEvents();
    // The rows of one page, told apart by their type.
    ClientActivity lead = feedActivity("new_lead");
    lead.metadata = Json{{"email", "lea@example.com"}, {"assessmentId", "form-1"}};
    ClientActivity workout = feedActivity("phase_completed");
    workout.workoutId = "thread-1";
    ClientActivity started = feedActivity("program_started");
    started.programId = "program-1";
    ClientActivity startedWithoutProgram = feedActivity("program_started");
    ClientActivity unknown = feedActivity("body_scan");
    ClientActivity nobody = feedActivity("body_scan");
    nobody.userId.reset();
    std::vector<ClientActivity> rows{lead, workout, started, startedWithoutProgram, unknown, nobody};
    auto services = source.services();
    services.fetchAll = [rows](int64_t) { return QtFuture::makeReadyFuture(ActivityPage{rows, 6, false}); };
    ClientActivitiesWidgetViewModel loaded(services, std::nullopt);
    drainEvents();
    for (int row = 0; row < 6; ++row)
        loaded.tapRow(row);
    EXPECT_EQ(source.opened, (std::vector<std::string>{"lead:lea@example.com:1000:form", "log:thread-1", "schedule:program-1",
                                                       "client:client-1"}))
        << "a start without its program and a row without a client open nothing";
    EXPECT_EQ(loaded.data(loaded.index(4), ClientActivitiesWidgetViewModel::TypeLabelRole), "body_scan");
    EXPECT_EQ(loaded.data(loaded.index(4), ClientActivitiesWidgetViewModel::IconRole), "history");
    EXPECT_FALSE(loaded.data(loaded.index(4), ClientActivitiesWidgetViewModel::ColorRole).value<QColor>().isValid())
        << "the view takes the theme's primary colour";
    EXPECT_TRUE(loaded.data(loaded.index(4), ClientActivitiesWidgetViewModel::ShowsAvatarRole).toBool())
        << "the organisation's feed leads with the client's picture";
    EXPECT_FALSE(loaded.data(loaded.index(5), ClientActivitiesWidgetViewModel::ShowsAvatarRole).toBool());
}

struct WorkoutCase {
    const char *name;
    std::optional<std::string> creator;
    bool running;
    bool reloads;
};
class FeedAfterWorkout : public testing::TestWithParam<WorkoutCase> {};

TEST_P(FeedAfterWorkout, ReloadsFiveSecondsAfterAFinishedWorkoutOfItsClientOnly)
{
    FeedSource source;
    ClientActivitiesWidgetViewModel feed(source.services(), std::string("client-1"));
    drainEvents();
    source.lastFinishedCreator = GetParam().creator;
    source.running = GetParam().running;
    feed.onWorkoutChanged();
    ASSERT_EQ(source.delayed.size(), GetParam().reloads ? 1u : 0u);
    if (!GetParam().reloads)
        return;
    EXPECT_EQ(source.delays, std::vector<int>{5000});
    source.delayed.front()();
    drainEvents();
    EXPECT_EQ(source.calls, (std::vector<std::string>{"user:client-1@0", "user:client-1@0"}));
}

INSTANTIATE_TEST_SUITE_P(, FeedAfterWorkout,
                         testing::Values(WorkoutCase{"theClients", std::string("client-1"), false, true},
                                         WorkoutCase{"anotherUsers", std::string("client-2"), false, false},
                                         WorkoutCase{"stillRunning", std::string("client-1"), true, false},
                                         WorkoutCase{"none", std::nullopt, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ClientActivitiesFeed, TheOrganisationsFeedDoesNotFollowWorkouts)
{
    FeedSource source;
    ClientActivitiesWidgetViewModel feed(source.services(), std::nullopt);
    source.lastFinishedCreator = "client-1";
    feed.onWorkoutChanged();
    EXPECT_TRUE(source.delayed.empty());
}

struct AgeCase {
    int64_t ageMs;
    const char *text;
};
class ActivityAge : public testing::TestWithParam<AgeCase> {};

TEST_P(ActivityAge, CountsWholeUnitsUntilAWeekThenShowsTheDate)
{
    const int64_t now = QDateTime(QDate(2026, 12, 19), QTime(12, 0)).toMSecsSinceEpoch();
    EXPECT_EQ(formatTimeAgo(now, now - GetParam().ageMs), GetParam().text);
}

constexpr int64_t kMinuteMs = 60'000;
constexpr int64_t kHourMs = 60 * kMinuteMs;
constexpr int64_t kDayMs = 24 * kHourMs;

INSTANTIATE_TEST_SUITE_P(, ActivityAge,
                         testing::Values(AgeCase{-kHourMs, "Just now"}, AgeCase{59'999, "Just now"},
                                         AgeCase{kMinuteMs, "1m ago"}, AgeCase{59 * kMinuteMs + 59'000, "59m ago"},
                                         AgeCase{kHourMs, "1h ago"}, AgeCase{kDayMs - 1, "23h ago"},
                                         AgeCase{kDayMs, "1d ago"}, AgeCase{6 * kDayMs + 23 * kHourMs, "6d ago"},
                                         AgeCase{7 * kDayMs, "12.12.2026"}));

struct SentenceCase {
    const char *type;
    const char *metadata;
    const char *german;
};
class ActivitySentence : public testing::TestWithParam<SentenceCase> {};

// A row's sentence is the activity's own text in English and the same sentence in the App's language.
TEST_P(ActivitySentence, IsTheActivitysTextInEnglishAndTheSameSentenceInGerman)
{
    ClientActivity activity = feedActivity(GetParam().type);
    activity.title = "Streak of 4 weeks";
    if (*GetParam().metadata)
        activity.metadata = Json::parse(GetParam().metadata);
    EXPECT_EQ(activitySentence(activity).toStdString(), activity.text().value_or(""));
    test::ScopedAppLocale locale;
    ASSERT_TRUE(locale.switchTo(AppLocale::de));
    EXPECT_EQ(activitySentence(activity), QString::fromUtf8(GetParam().german));
}

INSTANTIATE_TEST_SUITE_P(
    , ActivitySentence,
    testing::Values(SentenceCase{"first_signup", R"({"username":"Kai"})", "Kai hat sich registriert"},
                    SentenceCase{"first_signup", "", "Nutzer hat sich registriert"},
                    SentenceCase{"workout_completed", R"({"username":"Kai","workoutName":"Legs","routineName":"R"})",
                                 "Kai hat Legs abgeschlossen"},
                    SentenceCase{"workout_completed", R"({"username":"Kai","routineName":"Push"})", "Kai hat Push abgeschlossen"},
                    SentenceCase{"workout_completed", R"({"username":"Kai"})", "Kai hat ein Workout abgeschlossen"},
                    SentenceCase{"program_started", R"({"username":"Kai"})", "Kai hat ein Programm gestartet"},
                    SentenceCase{"program_completed", R"({"username":"Kai","programName":"Base"})", "Kai hat Base abgeschlossen"},
                    SentenceCase{"phase_completed", R"({"username":"Kai"})", "Kai hat eine Phase abgeschlossen"},
                    SentenceCase{"new_lead", R"({"email":"a@b.example"})", "Neuer Lead von a@b.example"},
                    SentenceCase{"new_lead", "", "Neuer Lead erhalten"},
                    SentenceCase{"streak_achieved", R"({"username":"Kai"})", "Streak of 4 weeks"}));

} // namespace
} // namespace movara::coaching
