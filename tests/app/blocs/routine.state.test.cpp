#include "blocs/routine.state.h"

#include "support/event-loop.h"
#include "support/fake-model-services.h"
#include "support/future-results.h"
#include "utils/logging.h"

#include <QPromise>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::settled;

namespace {

QFuture<void> routineDone()
{
    return QtFuture::makeReadyFuture();
}

/// A list answered on a later turn of the event loop, as the back ends answer.
QFuture<std::vector<Routine>> routinesLater(std::vector<Routine> routines)
{
    auto promise = std::make_shared<QPromise<std::vector<Routine>>>();
    promise->start();
    QTimer::singleShot(0, [promise, routines]() {
        promise->addResult(routines);
        promise->finish();
    });
    return promise->future();
}

QFuture<void> routineFailed(const char *message)
{
    return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error(message)));
}

Routine storedRoutine(const std::string &id, int64_t createdAt = 0, bool withPlan = false)
{
    Json j{{"id", id}, {"name", "Routine " + id}, {"createdAt", createdAt}, {"availability", "public"}};
    if (withPlan)
        j["exercises"] = Json::parse(R"([{"type": "BASE_EXERCISE", "id": "e1", "name": "Squat"}])");
    return Routine::fromJson(j);
}

/// Both stores of routines, answering from what the test put in them and counting every call.
struct RoutineStores {
    std::map<std::string, Routine> rows;
    std::vector<Routine> created, assigned, organization, publicRoutines;
    std::vector<std::string> calls;
    std::vector<Routine> written;
    std::vector<std::pair<std::string, std::optional<std::vector<std::string>>>> synced;
    std::vector<size_t> mirroredRows;
    QFuture<void> mirrorAnswer = routineDone();
    QFuture<void> upsertAnswer = routineDone();

    std::optional<Routine> row(const std::string &id, bool withPlan) const
    {
        const auto found = rows.find(id);
        if (found == rows.end())
            return std::nullopt;
        Routine routine = found->second;
        if (!withPlan)
            routine.storedExercises.reset();
        return routine;
    }
    std::optional<ExerciseRoutineList> plan(const std::string &id) const
    {
        const auto found = rows.find(id);
        return found == rows.end() ? std::nullopt : found->second.storedExercises;
    }

    RoutineState::Services services(AppBackend backend)
    {
        RoutineState::Services s;
        s.backend = [backend] { return backend; };
        s.logEvent = [this](const std::string &name, const Json &properties) { events.push_back({name, properties}); };
        auto &r = s.relational;
        r.fetchRoutine = [this](const std::string &id) { calls.push_back("fetchRoutine " + id); return QtFuture::makeReadyFuture(row(id, false)); };
        r.fetchRoutineWithExercises = [this](const std::string &id) {
            calls.push_back("fetchRoutineWithExercises " + id);
            return QtFuture::makeReadyFuture(row(id, true));
        };
        r.fetchRoutineExercises = [this](const std::string &id) {
            calls.push_back("fetchRoutineExercises " + id);
            return QtFuture::makeReadyFuture(plan(id));
        };
        r.fetchRoutinesByIds = [this](const std::vector<std::string> &ids) {
            std::string call = "fetchRoutinesByIds";
            std::vector<Routine> found;
            for (const auto &id : ids) {
                call += " " + id;
                if (auto routine = row(id, false))
                    found.push_back(*routine);
            }
            calls.push_back(call);
            return QtFuture::makeReadyFuture(found);
        };
        r.fetchRoutines = [this] { calls.push_back("fetchRoutines"); return QtFuture::makeReadyFuture(std::optional(organization)); };
        r.fetchCreatedRoutines = [this](const std::string &uid) { calls.push_back("created " + uid); return routinesLater(created); };
        r.fetchAssignedRoutines = [this](const std::string &uid) { calls.push_back("assigned " + uid); return routinesLater(assigned); };
        r.upsertRoutine = [this](const Routine &routine) {
            calls.push_back("upsert " + routine.id);
            written.push_back(routine);
            return upsertAnswer;
        };
        r.pushRoutineExercises = [this](const ExerciseRoutineList &exercises, const std::string &id) {
            calls.push_back("rows " + id);
            mirroredRows.push_back(exercises.size());
            return mirrorAnswer;
        };
        r.syncRoutineAssignments = [this](const std::string &id, const std::optional<std::vector<std::string>> &users) {
            synced.push_back({id, users});
            return routineDone();
        };
        r.assignUserToRoutine = [this](const std::string &uid, const std::string &id) {
            calls.push_back("assign " + uid + " " + id);
            return id == "refused" ? routineFailed("permission-denied") : routineDone();
        };
        r.deleteRoutine = [this](const std::string &id) { calls.push_back("delete " + id); return routineDone(); };
        r.unlistRoutine = [this](const std::string &id) {
            calls.push_back("unlist " + id);
            return id == "locked" ? routineFailed("refused") : routineDone();
        };
        auto &d = s.document;
        d.fetchRoutine = [this](const std::string &id) { calls.push_back("doc fetchRoutine " + id); return QtFuture::makeReadyFuture(row(id, false)); };
        d.fetchRoutineExercises = [this](const std::string &id) {
            calls.push_back("doc fetchRoutineExercises " + id);
            return QtFuture::makeReadyFuture(plan(id));
        };
        d.fetchRoutines = [this] { calls.push_back("doc public"); return routinesLater(publicRoutines); };
        d.fetchRoutinesOrganization = [this] { calls.push_back("doc organization"); return QtFuture::makeReadyFuture(organization); };
        d.fetchCreatedRoutines = [this](const std::string &uid) { calls.push_back("doc created " + uid); return routinesLater(created); };
        d.fetchAssignedRoutines = [this](const std::string &uid) { calls.push_back("doc assigned " + uid); return routinesLater(assigned); };
        d.pushRoutine = [this](const Routine &routine) {
            calls.push_back("doc push " + routine.id);
            written.push_back(routine);
            return routineDone();
        };
        d.pushRoutineExercises = [this](const ExerciseRoutineList &exercises, const std::string &id) {
            calls.push_back("doc rows " + id);
            mirroredRows.push_back(exercises.size());
            return routineDone();
        };
        d.assignUserToRoutine = [this](const std::string &uid, const std::string &id) {
            calls.push_back("doc assign " + uid + " " + id);
            return id == "refused" ? routineFailed("permission-denied") : routineDone();
        };
        d.deleteRoutine = [this](const std::string &id) { calls.push_back("doc delete " + id); return routineDone(); };
        d.unlistRoutine = [this](const std::string &id) { calls.push_back("doc unlist " + id); return routineDone(); };
        return s;
    }

    std::vector<std::pair<std::string, Json>> events;
};

class RoutineCache : public ::testing::TestWithParam<AppBackend> {
protected:
    void SetUp() override
    {
        model.user = "u1";
        state = std::make_unique<RoutineState>(stores.services(GetParam()));
        subscription = Logger::listen([this](const LogRecord &record) {
            if (record.level == LogLevel::severe)
                severes.push_back(record.message);
        });
    }

    bool relationalBackend() const { return GetParam() == AppBackend::dataConnect; }
    /// The call as the back end in use names it.
    std::string call(const std::string &relational, const std::string &document) const
    {
        return relationalBackend() ? relational : document;
    }
    std::vector<std::string> eventNames() const
    {
        std::vector<std::string> names;
        for (const auto &[name, properties] : stores.events)
            names.push_back(name);
        return names;
    }

    test::FakeModelServices model;
    RoutineStores stores;
    std::unique_ptr<RoutineState> state;
    Logger::Subscription subscription;
    std::vector<std::string> severes;
};

TEST_P(RoutineCache, ACachedRoutineIsTheSharedObjectAndForceFetchReplacesIt)
{
    stores.rows["r1"] = storedRoutine("r1", 0, true);
    const RoutinePtr first = settled(state->getRoutine("r1"));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->storedExercises) << "read without its plan";
    EXPECT_EQ(settled(state->getRoutine("r1")), first);
    EXPECT_EQ(stores.calls, std::vector<std::string>{call("fetchRoutine r1", "doc fetchRoutine r1")})
        << "no fetch for a cached routine";

    // Asking for the plan fetches only the plan, onto the same object.
    EXPECT_EQ(settled(state->getRoutine("r1", false, true)), first);
    ASSERT_TRUE(first->storedExercises);
    EXPECT_EQ(first->storedExercises->size(), 1u);
    EXPECT_EQ(stores.calls.back(), call("fetchRoutineExercises r1", "doc fetchRoutineExercises r1"));

    first->name = "Changed by a reader";
    EXPECT_EQ(state->getRoutineSync("r1")->name, "Changed by a reader");
    const RoutinePtr fresh = settled(state->getRoutine("r1", true));
    EXPECT_NE(fresh, first);
    EXPECT_EQ(state->getRoutineSync("r1"), fresh);
    EXPECT_EQ(first->name, "Changed by a reader") << "holders of the old object keep it";
    EXPECT_EQ(fresh->name, "Routine r1");

    // A fresh fetch with the plan asked for gets it with the routine.
    const RoutinePtr withPlan = settled(state->getRoutine("r1", true, true));
    EXPECT_TRUE(withPlan->storedExercises);
    EXPECT_EQ(stores.calls.back(), call("fetchRoutineWithExercises r1", "doc fetchRoutineExercises r1"));
}

TEST_P(RoutineCache, ReadersAskingAtOnceForAnUncachedRoutineShareOneFetch)
{
    // The days of one program each asked the back end for the same routine before any answer was cached.
    stores.rows["r1"] = storedRoutine("r1", 0, true);
    QFuture<RoutinePtr> first = state->getRoutine("r1", false, true);
    QFuture<RoutinePtr> second = state->getRoutine("r1", false, true);
    QFuture<RoutinePtr> forced = state->getRoutine("r1", true, true);
    const RoutinePtr shared = settled(first);
    ASSERT_TRUE(shared);
    EXPECT_EQ(settled(second), shared) << "one routine object for both readers";
    EXPECT_TRUE(shared->storedExercises);
    EXPECT_TRUE(settled(forced)) << "a forced read reads afresh";
    const std::string fetch = call("fetchRoutineWithExercises r1", "doc fetchRoutine r1");
    EXPECT_EQ(std::count(stores.calls.begin(), stores.calls.end(), fetch), 2) << "the shared fetch and the forced one";

    stores.calls.clear();
    EXPECT_FALSE(settled(state->getRoutine("gone", false, true)));
    EXPECT_FALSE(settled(state->getRoutine("gone", false, true))) << "a routine not found answers every reader";
    EXPECT_TRUE(state->missingRoutineIds().count("gone"));
}

TEST_P(RoutineCache, MissingRoutinesAreRememberedAndNotFetchedAgain)
{
    stores.rows["a"] = storedRoutine("a");
    stores.rows["b"] = storedRoutine("b");
    EXPECT_FALSE(settled(state->getRoutine("gone")));
    EXPECT_TRUE(state->missingRoutineIds().count("gone"));
    settled(state->getRoutine("a"));
    stores.calls.clear();

    const auto found = settled(state->getRoutinesByIds({"a", "gone", "b", "lost"}));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->id, "a");
    EXPECT_EQ(found[1]->id, "b");
    const std::vector<std::string> expectedCalls = relationalBackend()
        ? std::vector<std::string>{"fetchRoutinesByIds b lost"}
        : std::vector<std::string>{"doc fetchRoutine b", "doc fetchRoutine lost"};
    EXPECT_EQ(stores.calls, expectedCalls);
    EXPECT_TRUE(state->missingRoutineIds().count("lost"));
    stores.calls.clear();
    EXPECT_EQ(settled(state->getRoutinesByIds({"lost", "b"})).size(), 1u);
    EXPECT_TRUE(stores.calls.empty());
}

TEST_P(RoutineCache, TheFirstReadOfTheListStartsOneFullLoadAndShowsPlaceholders)
{
    stores.created = {storedRoutine("mine", 10), storedRoutine("both", 30)};
    stores.assigned = {storedRoutine("both", 30), storedRoutine("given", 20)};
    stores.publicRoutines = {storedRoutine("open", 5)};
    int changes = 0;
    QObject context;
    state->routinesSubject().listen(&context, [&](int64_t) { ++changes; });

    const auto loading = state->getRoutines();
    ASSERT_EQ(loading.size(), 10u);
    EXPECT_TRUE(std::all_of(loading.begin(), loading.end(), [](const RoutinePtr &r) { return r->isSkeleton; }));
    EXPECT_TRUE(state->fetchStarted());
    state->getRoutines();
    drainEvents();
    const std::vector<std::string> expectedCalls = relationalBackend()
        ? std::vector<std::string>{"created u1", "assigned u1"}
        : std::vector<std::string>{"doc public", "doc created u1", "doc assigned u1"};
    EXPECT_EQ(stores.calls, expectedCalls) << "one full load";
    EXPECT_TRUE(state->routinesLoaded());
    EXPECT_EQ(changes, relationalBackend() ? 1 : 2);

    std::vector<std::string> ids;
    for (const RoutinePtr &routine : state->getPersonalRoutines())
        ids.push_back(routine->id);
    const std::vector<std::string> expectedIds = relationalBackend()
        ? std::vector<std::string>{"both", "given", "mine"}
        : std::vector<std::string>{"both", "given", "mine", "open"};
    EXPECT_EQ(ids, expectedIds) << "newest first, a routine both created and assigned once";

    // A later listener hears the last change at once.
    int late = 0;
    state->routinesSubject().listen(&context, [&](int64_t) { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_P(RoutineCache, ACoachWithAnOrganisationLoadsOnlyTheOrganisationsRoutines)
{
    model.coach = true;
    model.organization = "org1";
    stores.organization = {storedRoutine("o1"), storedRoutine("o2")};
    state->fetchAllRoutines();
    drainEvents();
    EXPECT_EQ(stores.calls, std::vector<std::string>{call("fetchRoutines", "doc organization")});
    EXPECT_TRUE(state->routinesLoaded());
    EXPECT_FALSE(state->personalRoutinesLoaded());
    EXPECT_EQ(state->getRoutines().size(), 2u);
}

TEST_P(RoutineCache, FinalisingMovesAProvisionalRoutineToItsIdAndDeletesTheProvisionalRecord)
{
    model.organization = "org1";
    auto routine = std::make_shared<Routine>(storedRoutine("provisional-X", 0, true));
    routine->assignedUserIds = std::vector<std::string>{"client"};
    state->addRoutineLocally(routine);
    EXPECT_TRUE(routine->isProvisional);
    int changes = 0;
    QObject context;
    QObject::connect(state.get(), &RoutineState::routinesChanged, &context, [&] { ++changes; });

    EXPECT_EQ(settled(state->editRoutine(routine, true)), routine);
    drainEvents();
    EXPECT_EQ(routine->id, "X");
    EXPECT_FALSE(routine->isProvisional);
    ASSERT_EQ(stores.written.size(), 1u);
    EXPECT_EQ(stores.written[0].id, "X");
    EXPECT_FALSE(stores.written[0].isProvisional);
    const std::string deleted = call("delete provisional-X", "doc delete provisional-X");
    EXPECT_NE(std::find(stores.calls.begin(), stores.calls.end(), deleted), stores.calls.end());
    EXPECT_EQ(state->getRoutineSync("X"), routine);
    EXPECT_FALSE(state->getRoutineSync("provisional-X"));
    EXPECT_EQ(stores.mirroredRows, std::vector<size_t>{1});
    if (relationalBackend()) {
        ASSERT_EQ(stores.synced.size(), 1u);
        EXPECT_EQ(stores.synced[0].second, std::vector<std::string>{"client"});
    } else {
        EXPECT_FALSE(stores.written[0].storedExercises && !stores.written[0].storedExercises->empty())
            << "the document is written without its exercises";
    }
    EXPECT_GE(changes, 2) << "the delete and the save each signal";
    ASSERT_EQ(stores.events.size(), 1u);
    EXPECT_EQ(stores.events[0].second, (Json{{"routine_id", "X"}, {"routine_name", "Routine provisional-X"}, {"organization_id", "org1"}}));

    // Without the prefix nothing is deleted.
    stores.calls.clear();
    settled(state->editRoutine(std::make_shared<Routine>(storedRoutine("Y")), true));
    drainEvents();
    EXPECT_EQ(std::count_if(stores.calls.begin(), stores.calls.end(), [](const std::string &c) { return c.find("delete") != std::string::npos; }), 0);
}

TEST_P(RoutineCache, ASaveKeepsTheRoutinesOwnOrganisation)
{
    model.organization = "selected";
    auto foreign = std::make_shared<Routine>(storedRoutine("f"));
    foreign->organizationId = "other";
    settled(state->editRoutine(foreign));
    auto homeless = std::make_shared<Routine>(storedRoutine("h"));
    settled(state->editRoutine(homeless));
    ASSERT_EQ(stores.written.size(), 2u);
    EXPECT_EQ(stores.written[0].organizationId, "other");
    EXPECT_EQ(stores.written[1].organizationId, "selected");
    model.organization.reset();
    settled(state->editRoutine(std::make_shared<Routine>(storedRoutine("n"))));
    EXPECT_EQ(stores.events.back().second["organization_id"], "null");
}

TEST_P(RoutineCache, ProvisionalSavesAndFailedWrites)
{
    const auto failure = movara::test_support::failureOf<std::runtime_error>(state->saveProvisionalRoutine("nowhere"));
    EXPECT_STREQ(failure.what(), "Routine not found");
    EXPECT_TRUE(stores.written.empty());

    auto routine = std::make_shared<Routine>(storedRoutine("p"));
    state->addRoutineLocally(routine);
    settled(state->saveProvisionalRoutine("p", std::string("client")));
    EXPECT_FALSE(routine->isProvisional);
    EXPECT_EQ(routine->assignedUserIds, std::vector<std::string>{"client"});
    ASSERT_EQ(stores.written.size(), 1u);

    // A failed write reaches the caller logged; the cache keeps the new state and nothing is announced.
    stores.upsertAnswer = routineFailed("disk full");
    stores.events.clear();
    auto edited = std::make_shared<Routine>(storedRoutine("e"));
    if (relationalBackend()) {
        EXPECT_STREQ(movara::test_support::failureOf<std::runtime_error>(state->editRoutine(edited)).what(), "disk full");
        EXPECT_TRUE(stores.events.empty());
        EXPECT_EQ(state->getRoutineSync("e"), edited);
        ASSERT_FALSE(severes.empty());
        EXPECT_NE(severes.back().find("Error editing routine"), std::string::npos);
    }
}

TEST_P(RoutineCache, AFailedExerciseRowMirrorDoesNotFailTheSave)
{
    if (!relationalBackend())
        GTEST_SKIP() << "only the relational store mirrors the plan into rows";
    stores.mirrorAnswer = routineFailed("rows refused");
    auto routine = std::make_shared<Routine>(storedRoutine("m", 0, true));
    EXPECT_EQ(settled(state->editRoutine(routine)), routine);
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"routine_mirror_failed", "routine_saved"}));
    EXPECT_EQ(stores.events[0].second, (Json{{"routine_id", "m"}, {"exercise_count", 1}}));
    EXPECT_NE(severes.at(0).find("RoutineExercise mirror write failed (JSON column is durable)"), std::string::npos);
    EXPECT_EQ(stores.synced.size(), 1u) << "the assignments are synced all the same";
}

TEST_P(RoutineCache, UnlistingDeletingAndForgetting)
{
    stores.rows["a"] = storedRoutine("a");
    stores.rows["locked"] = storedRoutine("locked");
    const RoutinePtr a = settled(state->getRoutine("a"));
    const RoutinePtr locked = settled(state->getRoutine("locked"));
    settled(state->setUnlistedRoutines(std::vector<std::string>{"a", "locked"}));
    EXPECT_EQ(a->unlisted, true);
    if (relationalBackend()) {
        EXPECT_NE(locked->unlisted, true);
        EXPECT_NE(severes.at(0).find("Error deleting routine locked"), std::string::npos);
    }
    state->setActivatedRoutines({"a"});
    EXPECT_FALSE(a->unlisted);

    settled(state->deleteRoutine("a"));
    EXPECT_FALSE(state->getRoutineSync("a"));
    state->removedCachedRoutines({"locked", "never"});
    EXPECT_FALSE(state->getRoutineSync("locked"));

    // Signed out, the personal list is empty without a call.
    model.user.reset();
    stores.calls.clear();
    EXPECT_TRUE(settled(state->fetchPersonalRoutinesAsync()).empty());
    EXPECT_TRUE(stores.calls.empty());
}

TEST_P(RoutineCache, AUserIsAssignedOnlyTheRoutinesThatNothingElseOpensToThem)
{
    const auto routineOf = [](const std::string &id, const char *availability, const char *creator, Json assigned) {
        return Routine::fromJson(Json{{"id", id}, {"name", id}, {"availability", availability}, {"creatorUid", creator},
                                      {"assignedUserIds", std::move(assigned)}});
    };
    stores.rows["private"] = routineOf("private", "private", "coach", Json::array({"other"}));
    stores.rows["unset"] = routineOf("unset", "", "coach", Json::array());
    stores.rows["public"] = routineOf("public", "public", "coach", Json::array());
    stores.rows["own"] = routineOf("own", "private", "client", Json::array());
    stores.rows["given"] = routineOf("given", "private", "coach", Json::array({"client"}));
    int changes = 0;
    QObject::connect(state.get(), &RoutineState::routinesChanged, [&changes] { ++changes; });

    settled(state->assignUserToRoutines("client", {"private", "public", "own", "given", "gone", "private", "unset"}));
    std::vector<std::string> assignments;
    for (const std::string &call : stores.calls)
        if (call.find("assign ") != std::string::npos)
            assignments.push_back(call);
    const std::string prefix = relationalBackend() ? "assign client " : "doc assign client ";
    EXPECT_EQ(assignments, (std::vector<std::string>{prefix + "private", prefix + "unset"}))
        << "once each, and none for a published routine, the user's own or one they are given already";
    EXPECT_EQ(state->getRoutineSync("private")->assignedUserIds, (std::vector<std::string>{"other", "client"}));
    EXPECT_EQ(changes, 1);

    // A refused assignment fails the whole call once the others are through, and names nobody in the cache.
    stores.rows["refused"] = routineOf("refused", "private", "coach", Json::array());
    stores.rows["later"] = routineOf("later", "private", "coach", Json::array());
    QFuture<void> refused = state->assignUserToRoutines("client", {"refused", "later"});
    drainEvents();
    ASSERT_TRUE(refused.isFinished());
    EXPECT_THROW(refused.waitForFinished(), std::runtime_error);
    EXPECT_EQ(state->getRoutineSync("later")->assignedUserIds, std::vector<std::string>{"client"});
    EXPECT_EQ(state->getRoutineSync("refused")->assignedUserIds, std::vector<std::string>{});
    EXPECT_NE(severes.at(0).find("Error assigning routines"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(, RoutineCache, ::testing::Values(AppBackend::dataConnect, AppBackend::firestore),
    [](const ::testing::TestParamInfo<AppBackend> &info) {
        return info.param == AppBackend::dataConnect ? std::string("Relational") : std::string("Documents");
    });

} // namespace
