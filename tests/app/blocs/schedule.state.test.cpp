#include "blocs/schedule.state.h"

#include "sdk/document-database.h"
#include "support/event-loop.h"
#include "support/fake-model-services.h"
#include "support/future-results.h"
#include "utils/logging.h"

#include <gtest/gtest.h>

#include <map>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::settled;

namespace {

QFuture<void> scheduleStoreDone()
{
    return QtFuture::makeReadyFuture();
}

SchedulePtr scheduleNamed(const std::string &id, std::optional<std::string> uid = std::nullopt)
{
    Json j{{"id", id}, {"title", "Program " + id}, {"isStarted", true}};
    if (uid)
        j["uid"] = *uid;
    return SequentialSchedule::fromJson(j);
}

class FakeScheduleListener : public ListenerRegistration {
public:
    explicit FakeScheduleListener(bool *cancelled) : m_cancelled(cancelled) {}
    void cancel() override { *m_cancelled = true; }

private:
    bool *m_cancelled;
};

/// Both stores of schedules, recording every call in order.
struct ScheduleStores {
    std::map<std::string, SequentialSchedule> documents, rows;
    std::vector<std::string> calls;
    std::function<void(const ScheduleStatusState::Schedules &)> deliver;
    /// The organisation selected at each start of the listener, "" for none.
    std::vector<std::string> listenedOrganizations;
    bool cancelled = false;
    bool failRelationalWrites = false;
    bool failAssignments = false;
    std::vector<std::pair<std::string, Json>> events;

    ScheduleStatusState::Services services(AppBackend backend)
    {
        ScheduleStatusState::Services s;
        s.backend = [backend] { return backend; };
        s.logEvent = [this](const std::string &name, const Json &properties) { events.push_back({name, properties}); };
        s.document.listenScheduleStatuses = [this](const std::string &uid, auto onChange) {
            calls.push_back("listen " + uid);
            listenedOrganizations.push_back(services::currentOrganizationId().value_or(""));
            deliver = onChange;
            return std::make_unique<FakeScheduleListener>(&cancelled);
        };
        s.document.fetchScheduleStatus = [this](const std::string &uid, const std::string &id) {
            calls.push_back("doc read " + uid + " " + id);
            const auto found = documents.find(id);
            return QtFuture::makeReadyFuture(found == documents.end() ? nullptr : SequentialSchedule::fromJson(found->second.toJson()));
        };
        s.document.updateScheduleStatus = [this](const SequentialSchedule &schedule, const std::string &uid) {
            calls.push_back("doc write " + uid + " " + schedule.id.value_or(""));
            documents[schedule.id.value_or("")] = schedule;
            return scheduleStoreDone();
        };
        s.document.deleteScheduleStatus = [this](const std::string &id, const std::string &uid) {
            calls.push_back("doc delete " + uid + " " + id);
            return scheduleStoreDone();
        };
        s.relational.fetchScheduleWithPhases = [this](const std::string &id) {
            calls.push_back("row read " + id);
            const auto found = rows.find(id);
            return QtFuture::makeReadyFuture(found == rows.end() ? nullptr : SequentialSchedule::fromJson(found->second.toJson()));
        };
        s.relational.upsertScheduleWithPhases = [this](const SequentialSchedule &schedule) {
            calls.push_back("row write " + schedule.id.value_or(""));
            if (failRelationalWrites)
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("rows down")));
            rows[schedule.id.value_or("")] = schedule;
            return scheduleStoreDone();
        };
        s.relational.deleteSchedule = [this](const std::string &id) {
            calls.push_back("row delete " + id);
            return failRelationalWrites
                ? QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("rows down")))
                : scheduleStoreDone();
        };
        s.deleteRoutine = [this](const std::string &id) {
            calls.push_back("delete routine " + id);
            return scheduleStoreDone();
        };
        s.assignRoutines = [this](const std::string &uid, const std::vector<std::string> &ids) {
            std::string call = "assign " + uid;
            for (const std::string &id : ids)
                call += " " + id;
            calls.push_back(call);
            return failAssignments ? QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("refused")))
                                   : scheduleStoreDone();
        };
        return s;
    }
};

class ScheduleCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.user = "u1";
        subscription = Logger::listen([this](const LogRecord &record) {
            if (record.level == LogLevel::severe)
                severes.push_back(record.message);
        });
    }
    void TearDown() override { test::FakeModelServices::setCoachingPlatform(false); }

    std::unique_ptr<ScheduleStatusState> make(AppBackend backend)
    {
        return std::make_unique<ScheduleStatusState>(stores.services(backend));
    }

    test::FakeModelServices model;
    ScheduleStores stores;
    Logger::Subscription subscription;
    std::vector<std::string> severes;
};

TEST_F(ScheduleCache, TheListenerFillsTheCacheWithEitherBackEnd)
{
    for (const AppBackend backend : {AppBackend::firestore, AppBackend::dataConnect}) {
        stores = ScheduleStores{};
        auto state = make(backend);
        EXPECT_EQ(stores.calls, std::vector<std::string>{"listen u1"});
        EXPECT_FALSE(state->schedulesLoaded());
        int changes = 0;
        QObject context;
        state->scheduleSubject().listen(&context, [&](int64_t) { ++changes; });
        stores.deliver({scheduleNamed("a", "u1"), scheduleNamed("b", "u1")});
        stores.deliver({scheduleNamed("b", "u1")});
        EXPECT_TRUE(state->schedulesLoaded());
        EXPECT_EQ(changes, 2);
        EXPECT_EQ(state->getSchedulesForUid("u1").size(), 2u) << "a schedule gone from a later list stays";
        // Both back ends serve the user's listened schedules from the cache.
        stores.calls.clear();
        EXPECT_EQ(settled(state->getScheduleStatus("a"))->id, "a");
        EXPECT_TRUE(stores.calls.empty());
        state->dispose();
        EXPECT_TRUE(stores.cancelled);
        EXPECT_FALSE(state->schedulesLoaded());
    }
}

TEST_F(ScheduleCache, NobodySignedInMeansNoListenerAndNoRead)
{
    model.user.reset();
    auto state = make(AppBackend::firestore);
    EXPECT_FALSE(settled(state->getScheduleStatus("a")));
    EXPECT_TRUE(stores.calls.empty());
    EXPECT_FALSE(state->schedulesLoaded());

    // A session restored after the cache was made: start-up's initial data makes it listen, once.
    model.user = "u1";
    state->ensureListening();
    state->ensureListening();
    EXPECT_EQ(stores.calls, std::vector<std::string>{"listen u1"});
    stores.deliver({});
    EXPECT_TRUE(state->schedulesLoaded());
}

TEST_F(ScheduleCache, AListenerStartedWithoutTheOrganisationListensAgainOnceItIsSelected)
{
    // A new account signs in before it joins its organisation: its listener hears nothing.
    model.organization.reset();
    auto state = make(AppBackend::dataConnect);
    stores.deliver({});
    ASSERT_TRUE(state->schedulesLoaded());
    state->organizationMayHaveChanged();
    EXPECT_EQ(stores.listenedOrganizations, std::vector<std::string>{""}) << "no organisation yet, nothing to restart";
    EXPECT_FALSE(stores.cancelled);

    // Joining selects the organisation: the old listener goes, a new one listens for it and fills the cache.
    model.organization = "o1";
    state->organizationMayHaveChanged();
    EXPECT_TRUE(stores.cancelled);
    EXPECT_EQ(stores.listenedOrganizations, (std::vector<std::string>{"", "o1"}));
    EXPECT_TRUE(state->schedulesLoaded()) << "the home tab must not fall back to its skeleton";
    stores.deliver({scheduleNamed("program", "u1")});
    ASSERT_EQ(state->getSchedulesForUid("u1").size(), 1u);

    // The same organisation again leaves the listener alone; a disposed cache starts none.
    stores.cancelled = false;
    state->organizationMayHaveChanged();
    EXPECT_FALSE(stores.cancelled);
    EXPECT_EQ(stores.listenedOrganizations.size(), 2u);
    state->dispose();
    model.organization = "o2";
    state->organizationMayHaveChanged();
    EXPECT_EQ(stores.listenedOrganizations.size(), 2u) << "a disposed cache listens no more";
}

TEST_F(ScheduleCache, ReadsGoToTheDocumentsOrPastTheCacheToTheRows)
{
    stores.documents["d"] = *scheduleNamed("d", "u1");
    stores.rows["t"] = *scheduleNamed("t");
    auto documents = make(AppBackend::firestore);
    const SchedulePtr read = settled(documents->getScheduleStatus("d"));
    ASSERT_TRUE(read);
    EXPECT_EQ(documents->getScheduleStatusSync("d"), read) << "cached";
    stores.calls.clear();
    EXPECT_NE(settled(documents->getScheduleStatus("d", true)), read) << "overwriteCache reads again";
    EXPECT_EQ(stores.calls, std::vector<std::string>{"doc read u1 d"});

    auto relational = make(AppBackend::dataConnect);
    stores.calls.clear();
    EXPECT_TRUE(settled(relational->getScheduleStatus("t")));
    EXPECT_TRUE(settled(relational->getScheduleStatus("t")));
    EXPECT_EQ(stores.calls, (std::vector<std::string>{"row read t", "row read t"})) << "a template is read every time";
    EXPECT_FALSE(relational->getScheduleStatusSync("t"));
    stores.deliver({scheduleNamed("t", "u1")});
    settled(relational->getScheduleStatus("t", true));
    EXPECT_FALSE(relational->personalProgram());
    stores.calls.clear();
    settled(relational->getScheduleStatus("t"));
    EXPECT_EQ(stores.calls, std::vector<std::string>{"row read t"}) << "overwriteCache does not put the read back";
}

TEST_F(ScheduleCache, WritesAndDeletesGoWhereTheBackEndAndTheOwnerSay)
{
    struct Case {
        AppBackend backend;
        bool owned;
        std::vector<std::string> writes;
        std::vector<std::string> deletes;
    };
    for (const Case &c : {Case{AppBackend::firestore, true, {"doc write u1 s"}, {"doc delete u1 s"}},
             Case{AppBackend::firestore, false, {"doc write u1 s"}, {"doc delete u1 s"}},
             Case{AppBackend::dataConnect, true, {"doc write u1 s", "row write s"}, {"doc delete u1 s", "row delete s"}},
             Case{AppBackend::dataConnect, false, {"row write s"}, {"row delete s"}}}) {
        stores = ScheduleStores{};
        auto state = make(c.backend);
        stores.calls.clear();
        auto schedule = scheduleNamed("s", c.owned ? std::optional<std::string>("u1") : std::nullopt);
        settled(state->updateScheduleStatus(schedule));
        EXPECT_EQ(stores.calls, c.writes);
        EXPECT_EQ(state->getScheduleStatusSync("s") != nullptr, c.backend == AppBackend::firestore);
        ASSERT_EQ(stores.events.size(), 1u);
        EXPECT_EQ(stores.events[0].second, (Json{{"schedule_id", "s"}, {"schedule_name", "Program s"}, {"organization_id", "null"}}));
        stores.calls.clear();
        settled(state->deleteScheduleStatus(*schedule));
        EXPECT_EQ(stores.calls, c.deletes);
        EXPECT_FALSE(state->getScheduleStatusSync("s"));
    }

    // The relational copy of an owned schedule only follows: its failure is logged and the save succeeds.
    stores = ScheduleStores{};
    stores.failRelationalWrites = true;
    auto state = make(AppBackend::dataConnect);
    auto owned = scheduleNamed("s", "u1");
    settled(state->updateScheduleStatus(owned));
    settled(state->deleteScheduleStatus(*owned));
    ASSERT_EQ(severes.size(), 2u);
    EXPECT_NE(severes[0].find("Error saving schedule to Data Connect"), std::string::npos);
    EXPECT_NE(severes[1].find("Error deleting schedule from Data Connect"), std::string::npos);
    // An owner-less one has no other store: the failure reaches the caller.
    EXPECT_STREQ(movara::test_support::failureOf<std::runtime_error>(
                     state->updateScheduleStatus(scheduleNamed("t"))).what(),
        "rows down");

    // On the coaching platform the document lives in the top-level collection.
    test::FakeModelServices::setCoachingPlatform(true);
    stores.calls.clear();
    stores.failRelationalWrites = false;
    settled(state->updateScheduleStatus(owned));
    EXPECT_EQ(stores.calls.front(), "doc write none s");
}

TEST_F(ScheduleCache, AScheduleStoredForAnotherUserAssignsThemItsRoutinesAfterTheSave)
{
    const auto withDays = [](const std::string &id, std::optional<std::string> uid) {
        Json j{{"id", id}, {"title", "Program"}, {"isStarted", true},
               {"phases", Json::array({{{"id", "p"}, {"schedule", Json::array({{{"routineId", "r1"}}, Json::object(),
                                                                               {{"routineId", "r2"}}})}}})}};
        if (uid)
            j["uid"] = *uid;
        return SequentialSchedule::fromJson(j);
    };
    for (const AppBackend backend : {AppBackend::dataConnect, AppBackend::firestore}) {
        stores = ScheduleStores{};
        auto state = make(backend);
        stores.calls.clear();
        settled(state->updateScheduleStatus(withDays("client-copy", "client")));
        ASSERT_FALSE(stores.calls.empty());
        EXPECT_EQ(stores.calls.back(), "assign client r1 r2") << "after the schedule is stored";

        // The signed-in user's own schedule and a template for nobody assign nothing.
        stores.calls.clear();
        settled(state->updateScheduleStatus(withDays("own", "u1")));
        settled(state->updateScheduleStatus(withDays("template", std::nullopt)));
        for (const std::string &call : stores.calls)
            EXPECT_EQ(call.find("assign"), std::string::npos) << call;
    }

    // A refused assignment reaches the coach who saved: the client could not open the days.
    stores.failAssignments = true;
    auto state = make(AppBackend::dataConnect);
    EXPECT_STREQ(movara::test_support::failureOf<std::runtime_error>(
                     state->updateScheduleStatus(withDays("client-copy", "client"))).what(),
        "refused");
}

TEST_F(ScheduleCache, FinalisingStripsThePrefixAndDeletesTheProvisionalRecord)
{
    auto state = make(AppBackend::firestore);
    auto provisional = scheduleNamed("provisional-P", "u1");
    provisional->isProvisional = true;
    settled(state->updateScheduleStatus(provisional));
    stores.calls.clear();
    settled(state->updateScheduleStatus(provisional, true));
    drainEvents();
    EXPECT_EQ(provisional->id, "P");
    EXPECT_EQ(provisional->isProvisional, false);
    EXPECT_NE(std::find(stores.calls.begin(), stores.calls.end(), "doc delete u1 provisional-P"), stores.calls.end());
    EXPECT_NE(std::find(stores.calls.begin(), stores.calls.end(), "doc write u1 P"), stores.calls.end());
    EXPECT_FALSE(state->getScheduleStatusSync("provisional-P"));
    EXPECT_EQ(state->getScheduleStatusSync("P"), provisional);

    // Without the prefix nothing is deleted; an absent id becomes the empty text.
    stores.calls.clear();
    auto plain = scheduleNamed("Q", "u1");
    plain->isProvisional = true;
    settled(state->updateScheduleStatus(plain, true));
    EXPECT_EQ(stores.calls, std::vector<std::string>{"doc write u1 Q"});
    EXPECT_EQ(plain->isProvisional, false);
    auto nameless = scheduleNamed("x", "u1");
    nameless->id.reset();
    settled(state->updateScheduleStatus(nameless, true));
    EXPECT_EQ(nameless->id, "");
}

TEST_F(ScheduleCache, ABlankProgramIsTheUsersOwnUnlessACoachAsksForATemplate)
{
    model.texts["program.scheduleState.phase"] = "Phase 1";
    model.texts["program.scheduleState.programName"] = "My Custom Program";
    auto state = make(AppBackend::firestore);
    const SequentialSchedule own = state->createSchedule("someone", true);
    EXPECT_EQ(own.uid, "u1");
    EXPECT_EQ(own.isTemplate, false);
    EXPECT_EQ(own.title, "My Custom Program");
    ASSERT_TRUE(own.phases);
    ASSERT_EQ(own.phases->size(), 1u);
    EXPECT_EQ((*own.phases)[0].title, "Phase 1");
    ASSERT_EQ((*own.phases)[0].schedule.size(), 7u);
    EXPECT_NE((*own.phases)[0].schedule[0].dayId, (*own.phases)[0].schedule[1].dayId);
    EXPECT_EQ(own.templatePhases->size(), 1u);
    EXPECT_EQ(own.userCreated, true);

    model.coach = true;
    const SequentialSchedule coachTemplate = state->createSchedule("client", true);
    EXPECT_FALSE(coachTemplate.uid);
    EXPECT_EQ(coachTemplate.isTemplate, true);
    EXPECT_EQ(state->createSchedule("client", false).uid, "client");
}

TEST_F(ScheduleCache, ResettingAdjustedDaysDeletesTheCopiesAndStoresTheSchedule)
{
    auto state = make(AppBackend::firestore);
    auto schedule = SequentialSchedule::fromJson(Json::parse(R"({"id": "s", "uid": "u1",
        "phases": [{"id": "p", "schedule": [
            {"routineId": "adjusted", "previousRoutineId": "original", "adjustedQuestionnaireMin": {"a": 1}},
            {"routineId": "kept"}]}]})"));
    stores.calls.clear();
    EXPECT_EQ(settled(state->resetToPreviousRoutineIds(schedule)), schedule);
    const ScheduleEntry &day = (*schedule->phases)[0].schedule[0];
    EXPECT_EQ(day.routineId, "original");
    EXPECT_FALSE(day.previousRoutineId);
    EXPECT_FALSE(day.adjustedQuestionnaireMin);
    EXPECT_EQ(stores.calls, (std::vector<std::string>{"delete routine adjusted", "doc write u1 s"}));
    EXPECT_EQ(stores.documents.at("s").phases->at(0).schedule[0].routineId, "original");
}

TEST_F(ScheduleCache, AdjustingWithoutAProgramGeneratorFailsAndChangesNothing)
{
    auto state = make(AppBackend::firestore);
    auto schedule = scheduleNamed("s", "u1");
    const auto failure = movara::test_support::failureOf<std::runtime_error>(state->adjustSchedule({.currentSchedule = schedule}));
    EXPECT_NE(std::string(failure.what()).find("unavailable"), std::string::npos);
    model.user.reset();
    EXPECT_STREQ(movara::test_support::failureOf<std::runtime_error>(state->adjustSchedule({})).what(), "No User Logged In");
    // With an empty cache a finished workout completes at once.
    settled(state->checkIsPartOfSchedule(Workout::fromJson({{"id", "w"}, {"name", "W"}})));
}

TEST_F(ScheduleCache, AFinishedWorkoutRunsEverySchedulesStepsInOrder)
{
    std::vector<std::string> steps;
    auto services = stores.services(AppBackend::firestore);
    services.updateEvolutions = [&](const SchedulePtr &s, const Workout &) {
        steps.push_back("evolutions " + *s->id);
        return scheduleStoreDone();
    };
    services.markWorkoutAsFinished = [&](const SchedulePtr &s, const Workout &w) {
        steps.push_back("finished " + *s->id + " " + w.id);
        return *s->id == "b" ? QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("day gone")))
                             : scheduleStoreDone();
    };
    ScheduleStatusState state(services);
    stores.deliver({scheduleNamed("a", "u1"), scheduleNamed("b", "u1")});
    const auto failure
        = movara::test_support::failureOf<std::runtime_error>(state.checkIsPartOfSchedule(Workout::fromJson({{"id", "w"}, {"name", "W"}})));
    EXPECT_STREQ(failure.what(), "day gone");
    EXPECT_EQ(steps, (std::vector<std::string>{"evolutions a", "finished a w", "evolutions b", "finished b w"}));
}

} // namespace
