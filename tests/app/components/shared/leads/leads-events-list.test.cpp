// The leads lifecycle list: its filters, the chart's keys and labels, the date range, the day-by-day
// loading with late answers dropped, and a lead's row.
#include "components/shared/leads/leads-events-list.view-model.h"
#include "support/event-loop.h"
#include "support/future-results.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace movara {
namespace {

using movara::test_support::drainEvents;

Lead lifecycleLead(const std::string &id, std::optional<std::string> event, std::optional<int64_t> date = std::nullopt)
{
    Lead lead;
    lead.id = id;
    lead.email = id + "@example.com";
    lead.latestUpdateEvent = std::move(event);
    lead.latestUpdateDate = date;
    return lead;
}

constexpr int64_t kLeadsNow = 1'800'000'000'000;

TEST(LeadFilters, KeepALeadOnlyWhenEveryFilterLetsItThrough)
{
    Lead signup = lifecycleLead("a", "SignUp", kLeadsNow - 59 * 60'000);
    Lead old = lifecycleLead("b", "signup", kLeadsNow - 61 * 60'000);
    old.latestUpdateSeen = true;
    Lead undated = lifecycleLead("c", "workout_finished");
    undated.terminatedStatus = "lost";
    Lead untyped = lifecycleLead("d", std::nullopt);
    const std::vector<Lead> leads{signup, old, undated, untyped};
    const auto ids = [&](const LeadFilters &filters) {
        std::string text;
        for (const Lead &lead : filterLeads(leads, filters, kLeadsNow))
            text += *lead.id;
        return text;
    };
    EXPECT_EQ(ids({}), "abcd");
    EXPECT_EQ(ids({.eventTypes = {"signup"}}), "ab") << "compared in lower case; a lead without an event fails";
    EXPECT_EQ(ids({.read = false}), "acd");
    EXPECT_EQ(ids({.read = true}), "b");
    EXPECT_EQ(ids({.terminated = true}), "c");
    EXPECT_EQ(ids({.terminated = false}), "abd");
    EXPECT_EQ(ids({.olderThanOneHour = true}), "bcd") << "59 minutes is too new; no date is kept";
}

TEST(LeadChart, CountsTheLatestEventAsStoredMostFirstWithShortenedLabels)
{
    const std::vector<Lead> leads{lifecycleLead("a", "SignUp"), lifecycleLead("b", "first_3_workouts_completed"),
                                  lifecycleLead("c", "signup"), lifecycleLead("d", "first_3_workouts_completed"),
                                  lifecycleLead("e", std::nullopt)};
    const auto distribution = eventTypeDistribution(leads);
    const std::vector<std::pair<std::string, int>> expected{
        {"first_3_workouts_completed", 2}, {"SignUp", 1}, {"signup", 1}, {"unknown", 1}};
    EXPECT_EQ(distribution, expected) << "\"SignUp\" and \"signup\" are two bars; ties keep their first appearance";
    EXPECT_EQ(eventChartLabel("first_3_workouts_completed"), "first_..");
    EXPECT_EQ(eventChartLabel("signup"), "signup");
    EXPECT_EQ(eventChartLabel("12345678"), "12345678");
    EXPECT_EQ(leadListEventColor("SignUp"), QColor(0x4C, 0xAF, 0x50)) << "the colour is case folded";
    EXPECT_EQ(leadListEventColor("program_saved"), QColor(0x9E, 0x9E, 0x9E));
}

struct RangeCase {
    QDate oldest;
    QDate current;
    const char *text;
};
class LeadDateRange : public testing::TestWithParam<RangeCase> {};

TEST_P(LeadDateRange, WritesTheDaysWithoutLeadingZeros)
{
    EXPECT_EQ(formatLeadDateRange(GetParam().oldest, GetParam().current, QDate(2026, 12, 19)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(, LeadDateRange,
                         testing::Values(RangeCase{QDate(2026, 12, 19), QDate(2026, 12, 19), "Today"},
                                         RangeCase{QDate(2026, 3, 4), QDate(2026, 3, 4), "4/3/2026"},
                                         RangeCase{QDate(2026, 12, 18), QDate(2026, 12, 19), "18/12 - Today"},
                                         RangeCase{QDate(2026, 3, 1), QDate(2026, 3, 4), "1/3 - 4/3"}));

/// The list over days the test answers one at a time.
struct LeadDays {
    std::vector<QDate> asked;
    std::vector<std::shared_ptr<QPromise<std::vector<Lead>>>> pending;

    LeadsEventsListViewModel::Services services()
    {
        LeadsEventsListViewModel::Services s;
        s.fetchLeadsForDay = [this](const QDateTime &day) {
            asked.push_back(day.date());
            auto promise = std::make_shared<QPromise<std::vector<Lead>>>();
            promise->start();
            pending.push_back(promise);
            return promise->future();
        };
        s.nowMs = [] { return QDateTime(QDate(2026, 12, 19), QTime(15, 0)).toMSecsSinceEpoch(); };
        return s;
    }
    void answer(size_t index, std::vector<Lead> leads)
    {
        pending[index]->addResult(std::move(leads));
        pending[index]->finish();
        drainEvents();
    }
};

TEST(LeadsEventsList, AnEmptyDayOffersThePreviousOneWhichIsAddedBelowToday)
{
    LeadDays days;
    LeadsEventsListViewModel list(days.services());
    EXPECT_TRUE(list.isLoading());
    days.answer(0, {});
    EXPECT_EQ(list.emptyText(), "No leads for this day");
    EXPECT_FALSE(list.showsChart());
    EXPECT_EQ(list.headerText(), "Today · 0 leads");
    EXPECT_EQ(list.loadPreviousText(), "Load previous day (18/12)");

    list.loadPreviousDay();
    EXPECT_TRUE(list.isLoadingMore());
    days.answer(1, {lifecycleLead("y", "signup")});
    EXPECT_EQ(days.asked, (std::vector<QDate>{QDate(2026, 12, 19), QDate(2026, 12, 18)}));
    EXPECT_EQ(list.headerText(), "18/12 - Today · 1 leads");
    EXPECT_EQ(list.loadPreviousText(), "Load previous day (17/12)");
    EXPECT_TRUE(list.showsChart());

    list.toggleEventType("first_3_workouts_completed");
    EXPECT_EQ(list.emptyText(), "No leads match the filters");
    EXPECT_EQ(list.headerText(), "18/12 - Today · 0 / 1 leads");
    EXPECT_EQ(list.filterButtonText(), "first_3_workouts_completed");
    EXPECT_FALSE(list.showsChart());
}

TEST(LeadsEventsList, ARefreshSupersedesTheLoadsBeforeIt)
{
    LeadDays days;
    LeadsEventsListViewModel list(days.services());
    days.answer(0, {lifecycleLead("a", "signup")});
    list.loadPreviousDay();
    list.refresh();
    days.answer(2, {lifecycleLead("b", "signup")});
    days.answer(1, {lifecycleLead("old", "signup")});
    ASSERT_EQ(list.leads().size(), 1u) << "the previous day's late answer belongs to the range before";
    EXPECT_EQ(list.leads()[0].id, "b");
    EXPECT_FALSE(list.isLoadingMore());
}

TEST(LeadsEventsList, AFailedLoadShowsItsErrorInPlaceOfTheLeads)
{
    LeadDays days;
    LeadsEventsListViewModel list(days.services());
    days.answer(0, {lifecycleLead("a", "signup")});
    list.refresh();
    days.pending[1]->setException(std::make_exception_ptr(std::runtime_error("permission-denied")));
    days.pending[1]->finish();
    drainEvents();
    EXPECT_EQ(list.errorText(), "permission-denied");
    EXPECT_EQ(list.rows()->rowCount(), 0);
    EXPECT_EQ(list.leads().size(), 1u) << "the loaded leads stay for the next load";
}

TEST(LeadsEventsList, MakesARowWhenAViewAsksAndKeepsItAcrossFilters)
{
    LeadDays days;
    LeadsEventsListViewModel list(days.services());
    QAbstractItemModel *rows = list.rows();
    const auto leadAt = [rows](int row) {
        return qobject_cast<LeadListItemViewModel *>(
            rows->data(rows->index(row, 0), rows->roleNames().key("lead")).value<QObject *>());
    };
    EXPECT_EQ(rows->rowCount(), 0) << "nothing while the day loads";
    days.answer(0, {lifecycleLead("a", "signup"), lifecycleLead("b", "workout_finished")});
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(list.findChildren<LeadListItemViewModel *>().size(), 0) << "no row is made before a view asks";
    LeadListItemViewModel *second = leadAt(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->title(), "b@example.com");
    EXPECT_EQ(leadAt(1), second);
    EXPECT_EQ(list.findChildren<LeadListItemViewModel *>().size(), 1);

    QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
    list.loadPreviousDay();
    EXPECT_EQ(resets.count(), 0) << "loading one more day leaves the shown rows to their views";
    list.toggleEventType("workout_finished");
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(leadAt(0), second) << "the same lead keeps its row, and with it its marks";
    EXPECT_EQ(leadAt(1), nullptr);
}

TEST(LeadListItem, ShowsTheLeadAndMarksItReadOrOpensItsClient)
{
    Lead lead = lifecycleLead("u1", std::nullopt);
    lead.contactedAtEvent = "signup";
    LifecycleEvent event;
    event.type = "program_saved";
    event.date = 1'000;
    event.properties = Json{{"name", "<b>Strength</b>"}};
    lead.lifecycleEvents = std::vector<LifecycleEvent>{event};
    std::vector<std::string> calls;
    bool userExists = false;
    LeadListItemViewModel::Services s;
    s.markLeadAsSeen = [&](const std::string &uid) {
        calls.push_back("seen " + uid);
        return QtFuture::makeReadyFuture();
    };
    s.getUser = [&](const std::string &uid) {
        User user;
        user.uid = uid;
        return QtFuture::makeReadyFuture(userExists ? std::optional<User>(user) : std::nullopt);
    };
    s.openClient = [&](const User &user) { calls.push_back("open " + user.uid); };
    s.showSnackbar = [&](const QString &message) { calls.push_back(message.toStdString()); };
    LeadListItemViewModel item(lead, false, s);
    EXPECT_EQ(item.title(), "u1@example.com");
    EXPECT_EQ(item.idLine(), "u1");
    EXPECT_EQ(item.eventText(), "Unknown");
    EXPECT_EQ(item.icon(), "event");
    EXPECT_EQ(item.contactedText(), "Contacted @ signup");
    EXPECT_EQ(item.updateText(), "-");
    EXPECT_EQ(item.events()[0].toMap()["properties"], "{\n  \"name\": \"<b>Strength</b>\"\n}");

    test_support::settled(item.openClient());
    drainEvents();
    EXPECT_EQ(calls, (std::vector<std::string>{"seen u1", "User not found"})) << "marked seen, then not found";
    EXPECT_TRUE(item.seen());
    userExists = true;
    test_support::settled(item.openClient());
    drainEvents();
    EXPECT_EQ(calls.back(), "open u1");

    Lead withoutEmail = lifecycleLead("u2", "signup");
    withoutEmail.email.reset();
    LeadListItemViewModel other(withoutEmail, false, s);
    EXPECT_EQ(other.title(), "u2");
    EXPECT_EQ(other.idLine(), "");
    test_support::settled(other.markRead());
    drainEvents();
    EXPECT_TRUE(other.seen());
}

} // namespace
} // namespace movara
