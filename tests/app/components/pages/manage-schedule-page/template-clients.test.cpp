// A coach's template's clients list over fakes: the names of its rows, and the start of the template for
// chosen clients, one client after another.
#include "components/pages/manage-schedule-page/active-schedules-for-template.list-model.h"

#include "support/event-loop.h"
#include "support/fake-model-services.h"

#include <gtest/gtest.h>

#include <QPromise>

using namespace movara;
using namespace movara::test_support;

namespace {

SchedulePtr scheduleOf(const Json &json)
{
    return SequentialSchedule::fromJson(json);
}

const Json kTemplatePhases = Json::parse(R"([{"id": "a", "schedule": [{"routineId": "r1"}, {}]}])");

class TemplateClients : public ::testing::Test {
protected:
    test::FakeModelServices model;
    std::vector<SchedulePtr> listed;
    int fetches = 0;
    std::map<std::string, User> users;
    std::optional<std::vector<std::string>> chosen;
    SchedulePtr current = scheduleOf({{"id", "tpl"}, {"title", "Base"}, {"isTemplate", true}, {"templatePhases", kTemplatePhases}});
    bool relational = false;
    std::map<std::string, SchedulePtr> stored;
    std::vector<std::string> reads;
    std::vector<SchedulePtr> saved;
    /// The save of this client fails.
    std::optional<std::string> failingClient;
    std::vector<std::string> errors;
    std::vector<std::string> reports;
    std::vector<std::string> opened;

    TemplateClients()
    {
        model.user = "coach";
        model.now = 1717581600000;
    }

    ActiveSchedulesForTemplateListModel::Services services()
    {
        ActiveSchedulesForTemplateListModel::Services s;
        s.fetchSchedulesByTemplate = [this](const std::string &id) {
            EXPECT_EQ(id, "tpl");
            ++fetches;
            return QtFuture::makeReadyFuture(listed);
        };
        s.getUser = [this](const std::string &uid) {
            const auto found = users.find(uid);
            return QtFuture::makeReadyFuture(found == users.end() ? std::optional<User>() : std::optional(found->second));
        };
        s.pickClients = [this] { return QtFuture::makeReadyFuture(chosen); };
        s.currentTemplate = [this] { return current; };
        s.isRelationalBackend = [this] { return relational; };
        s.getScheduleStatus = [this](const std::string &id) {
            reads.push_back(id);
            const auto found = stored.find(id);
            return QtFuture::makeReadyFuture(found == stored.end() ? SchedulePtr() : found->second);
        };
        s.updateScheduleStatus = [this](const SchedulePtr &schedule, bool) -> QFuture<void> {
            if (schedule->uid == failingClient)
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("permission-denied")));
            saved.push_back(schedule);
            listed.push_back(schedule);
            return QtFuture::makeReadyFuture();
        };
        s.openSchedule = [this](const SchedulePtr &schedule) { opened.push_back(schedule->id.value_or("")); };
        s.showError = [this](const QString &error) { errors.push_back(error.toStdString()); };
        s.reportCaughtException = [this](const std::string &message, const std::string &error, bool fatal) {
            reports.push_back(message + ": " + error + (fatal ? " (fatal)" : ""));
        };
        return s;
    }

    static std::vector<std::string> names(const ActiveSchedulesForTemplateListModel &list)
    {
        std::vector<std::string> result;
        for (int row = 0; row < list.rowCount(); ++row)
            result.push_back(list.data(list.index(row), ActiveSchedulesForTemplateListModel::NameRole).toString().toStdString());
        return result;
    }
};

TEST_F(TemplateClients, RowsAreNamedByUsernameElseEmailElseUidAndOpenTheirSchedule)
{
    users["u1"] = User::fromJson({{"username", "Ann"}, {"email", "ann@example.com"}});
    users["u2"] = User::fromJson({{"email", "ben@example.com"}});
    users["u3"] = User::fromJson({{"username", ""}});
    listed = {scheduleOf({{"id", "c1"}, {"uid", "u1"}, {"title", "Base"}}), scheduleOf({{"id", "c2"}, {"uid", "u2"}}),
              scheduleOf({{"id", "c3"}, {"uid", "u3"}}), scheduleOf({{"id", "c4"}, {"uid", "u4"}}),
              scheduleOf({{"id", "c5"}})};
    ActiveSchedulesForTemplateListModel list("tpl", services());
    drainEvents();
    EXPECT_FALSE(list.isLoading());
    EXPECT_EQ(names(list), (std::vector<std::string>{"Ann", "ben@example.com", "u3", "u4", "Unknown User"}));
    EXPECT_EQ(list.data(list.index(0), ActiveSchedulesForTemplateListModel::TitleRole), "Base");
    EXPECT_EQ(list.data(list.index(1), ActiveSchedulesForTemplateListModel::TitleRole), "Untitled");
    EXPECT_FALSE(list.data(list.index(4), ActiveSchedulesForTemplateListModel::HasUidRole).toBool());
    EXPECT_FALSE(list.showEmptyText());
    list.open(1);
    EXPECT_EQ(opened, std::vector<std::string>{"c2"});

    listed.clear();
    ActiveSchedulesForTemplateListModel empty("tpl", services());
    drainEvents();
    EXPECT_TRUE(empty.showEmptyText());
}

// The row draws its current phase's bar from typed roles: a schedule without phases has none, and a phase's
// share counts its done workout days among its planned ones.
TEST_F(TemplateClients, RowsDescribeTheirCurrentPhasesBar)
{
    using List = ActiveSchedulesForTemplateListModel;
    const Json halfDone = Json::parse(R"([{"id": "a", "title": "Base", "schedule": [{"routineId": "r1", "workoutId": "w1"}, {},
                                          {"routineId": "r2"}]}])");
    const Json allDone = Json::parse(R"([{"id": "a", "schedule": [{"routineId": "r1", "workoutId": "w1"}]}])");
    listed = {scheduleOf({{"id", "c1"}, {"uid", "u1"}, {"phases", halfDone}}),
              scheduleOf({{"id", "c2"}, {"uid", "u2"}, {"phases", allDone}}), scheduleOf({{"id", "c3"}, {"uid", "u3"}})};
    List list("tpl", services());
    drainEvents();
    ASSERT_EQ(list.rowCount(), 3);
    struct Case {
        int row;
        bool hasBar;
        const char *title;
        double progress;
        const char *percent;
        bool complete;
    };
    for (const Case &c : {Case{0, true, "Base", 0.5, "50%", false}, Case{1, true, "Current Phase", 1.0, "100%", true},
                          Case{2, false, "", 0.0, "", false}}) {
        const QModelIndex at = list.index(c.row);
        EXPECT_EQ(list.data(at, List::HasPhaseBarRole).toBool(), c.hasBar) << c.row;
        EXPECT_EQ(list.data(at, List::PhaseTitleRole).toString().toStdString(), c.title) << c.row;
        EXPECT_DOUBLE_EQ(list.data(at, List::PhaseProgressRole).toDouble(), c.progress) << c.row;
        EXPECT_EQ(list.data(at, List::PhasePercentTextRole).toString().toStdString(), c.percent) << c.row;
        EXPECT_EQ(list.data(at, List::PhaseCompleteRole).toBool(), c.complete) << c.row;
    }
}

TEST_F(TemplateClients, UsersStillLoadingNameTheirRowsTogetherInOneChangeAndNotAfterAReload)
{
    users["u1"] = User::fromJson({{"username", "Ann"}});
    std::map<std::string, std::shared_ptr<QPromise<std::optional<User>>>> loading;
    auto s = services();
    const auto cached = s.getUser;
    s.getUser = [&, cached](const std::string &uid) -> QFuture<std::optional<User>> {
        if (uid == "u1")
            return cached(uid);
        if (uid == "u4")
            throw std::runtime_error("unavailable");
        auto promise = std::make_shared<QPromise<std::optional<User>>>();
        promise->start();
        loading[uid] = promise;
        return promise->future();
    };
    listed = {scheduleOf({{"id", "c1"}, {"uid", "u1"}}), scheduleOf({{"id", "c2"}, {"uid", "u2"}}),
              scheduleOf({{"id", "c3"}, {"uid", "u3"}}), scheduleOf({{"id", "c4"}, {"uid", "u4"}})};
    ActiveSchedulesForTemplateListModel list("tpl", s);
    std::vector<std::pair<int, int>> changes;
    QObject::connect(&list, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &from, const QModelIndex &to) { changes.emplace_back(from.row(), to.row()); });
    drainEvents();
    EXPECT_EQ(names(list), (std::vector<std::string>{"Ann", "u2", "u3", "u4"})) << "the cached user names its row at once";
    EXPECT_TRUE(changes.empty());

    loading["u2"]->addResult(std::optional(User::fromJson({{"email", "ben@example.com"}})));
    loading["u2"]->finish();
    drainEvents();
    EXPECT_TRUE(changes.empty()) << "the batch waits for every user";
    loading["u3"]->setException(std::make_exception_ptr(std::runtime_error("unavailable")));
    loading["u3"]->finish();
    drainEvents();
    EXPECT_EQ(names(list), (std::vector<std::string>{"Ann", "ben@example.com", "u3", "u4"}));
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 2}}));

    // Users asked for by the rows before a reload do not name the reloaded rows.
    (void)list.fetchSchedulesByTemplate();
    drainEvents();
    const auto stale = loading;
    (void)list.fetchSchedulesByTemplate();
    drainEvents();
    changes.clear();
    for (const auto &[uid, promise] : stale) {
        promise->addResult(std::optional(User::fromJson({{"username", "Stale " + uid}})));
        promise->finish();
    }
    drainEvents();
    EXPECT_EQ(names(list), (std::vector<std::string>{"Ann", "u2", "u3", "u4"}));
    EXPECT_TRUE(changes.empty());
}

TEST_F(TemplateClients, ChoosingNobodyStartsNothingAndShowsNoIndicator)
{
    ActiveSchedulesForTemplateListModel list("tpl", services());
    drainEvents();
    int startingChanges = 0;
    QObject::connect(&list, &ActiveSchedulesForTemplateListModel::startingChanged, [&] { ++startingChanges; });
    for (const auto &choice : {std::optional<std::vector<std::string>>(), std::optional(std::vector<std::string>())}) {
        chosen = choice;
        list.startProgramForUsersAsync();
        drainEvents();
    }
    EXPECT_EQ(startingChanges, 0);
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(fetches, 1);
}

TEST_F(TemplateClients, EachChosenClientGetsARunningCopyThenTheListReloads)
{
    ActiveSchedulesForTemplateListModel list("tpl", services());
    drainEvents();
    chosen = std::vector<std::string>{"u1", "u2"};
    std::vector<bool> starting;
    QObject::connect(&list, &ActiveSchedulesForTemplateListModel::startingChanged, [&] { starting.push_back(list.isStarting()); });
    list.startProgramForUsersAsync();
    drainEvents();
    ASSERT_EQ(saved.size(), 2u);
    for (size_t i = 0; i < saved.size(); ++i) {
        const SequentialSchedule &copy = *saved[i];
        EXPECT_EQ(copy.uid, i == 0 ? "u1" : "u2");
        EXPECT_EQ(copy.templateId, "tpl");
        EXPECT_EQ(copy.isTemplate, false);
        EXPECT_EQ(copy.isStarted, true);
        EXPECT_NE(copy.id, "tpl");
        ASSERT_TRUE(copy.phases);
        EXPECT_EQ(copy.phases->size(), 1u);
    }
    EXPECT_NE(saved[0]->id, saved[1]->id);
    EXPECT_EQ(starting, (std::vector<bool>{true, false}));
    EXPECT_EQ(fetches, 2);
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_TRUE(reads.empty()) << "the page's template has its phases";
}

TEST_F(TemplateClients, TheRelationalBackEndReloadsATemplateWhoseListReadCarriedNoPhases)
{
    relational = true;
    current = scheduleOf({{"id", "tpl"}, {"title", "Base"}, {"isTemplate", true}});
    stored["tpl"] = scheduleOf({{"id", "tpl"}, {"title", "Base"}, {"isTemplate", true}, {"templatePhases", kTemplatePhases}});
    ActiveSchedulesForTemplateListModel list("tpl", services());
    drainEvents();
    chosen = std::vector<std::string>{"u1"};
    list.startProgramForUsersAsync();
    drainEvents();
    EXPECT_EQ(reads, std::vector<std::string>{"tpl"});
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_TRUE(saved[0]->phases);
    EXPECT_EQ(saved[0]->phases->size(), 1u);

    // A template without phases even after reloading is still started, with no phases.
    stored["tpl"] = current;
    saved.clear();
    list.startProgramForUsersAsync();
    drainEvents();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(!saved[0]->phases || saved[0]->phases->empty());
}

TEST_F(TemplateClients, AFailedSaveKeepsTheClientsBeforeItShowsTheErrorAndDoesNotReload)
{
    ActiveSchedulesForTemplateListModel list("tpl", services());
    drainEvents();
    chosen = std::vector<std::string>{"u1", "u2", "u3"};
    failingClient = "u2";
    list.startProgramForUsersAsync();
    drainEvents();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->uid, "u1");
    EXPECT_EQ(errors, std::vector<std::string>{"permission-denied"});
    EXPECT_EQ(reports, std::vector<std::string>{"Error starting program for users: permission-denied (fatal)"});
    EXPECT_EQ(fetches, 1);
    EXPECT_FALSE(list.isStarting());
}

} // namespace
