#include "blocs/ability.state.h"
#include "blocs/exercises.state.h"
#include "blocs/prescription.state.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"

#include "support/event-loop.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

using movara::test_support::failureOf;
using movara::test_support::settled;

/// One back end of a content holder, counting what is asked of it and answering from a little store.
template <typename Item> struct ContentBackEndFake {
    std::vector<Item> stored;
    int fullReads = 0, singleReads = 0, writes = 0, removals = 0;
    bool failFullRead = false;
    std::vector<Item> written;

    typename ContentLibraryCache<Item>::Access access(std::function<std::string(const Item &)> idOf)
    {
        return {[this] {
                    ++fullReads;
                    if (failFullRead)
                        return QtFuture::makeExceptionalFuture<std::vector<Item>>(
                            std::make_exception_ptr(std::runtime_error("offline")));
                    return QtFuture::makeReadyFuture(stored);
                },
                [this, idOf](const std::string &id) {
                    ++singleReads;
                    for (const Item &item : stored)
                        if (idOf(item) == id)
                            return QtFuture::makeReadyFuture(std::optional<Item>(item));
                    return QtFuture::makeReadyFuture(std::optional<Item>());
                },
                [this](const Item &item) {
                    ++writes;
                    written.push_back(item);
                    return QtFuture::makeReadyFuture();
                },
                [this](const Item &) {
                    ++removals;
                    return QtFuture::makeReadyFuture();
                },
                "fetch"};
    }
};

ExercisesState::Template templateNamed(const std::string &id, const std::string &name)
{
    BaseExerciseRoutine exercise;
    exercise.id = id;
    exercise.name = name;
    exercise.organizationId.reset();
    return exercise;
}

ExerciseBehavior prescriptionNamed(std::optional<std::string> id, const std::string &name)
{
    ExerciseBehavior prescription;
    prescription.id = std::move(id);
    prescription.name = name;
    return prescription;
}

struct LoggedContentEvent {
    std::string name;
    Json properties;
};

/// Both holders on fakes of either back end, the selected organisation and the analytics events in hand.
class ContentCaches : public ::testing::TestWithParam<AppBackend> {
protected:
    ExercisesState makeExercises()
    {
        return ExercisesState({.backend = [this] { return GetParam(); },
                               .relational = relationalTemplates.access(templateId),
                               .document = documentTemplates.access(templateId),
                               .organizationId = [this] { return organization; },
                               .logEvent = [this](const std::string &name, const Json &p) { events.push_back({name, p}); }});
    }
    PrescriptionState makePrescriptions()
    {
        return PrescriptionState({.backend = [this] { return GetParam(); },
                                  .relational = relationalPrescriptions.access(prescriptionId),
                                  .document = documentPrescriptions.access(prescriptionId),
                                  .organizationId = [this] { return organization; },
                                  .newId = [] { return std::string("new-id"); },
                                  .logEvent = [this](const std::string &name, const Json &p) { events.push_back({name, p}); }});
    }
    bool relational() const { return GetParam() == AppBackend::dataConnect; }
    ContentBackEndFake<ExercisesState::Template> &usedTemplates() { return relational() ? relationalTemplates : documentTemplates; }
    ContentBackEndFake<ExerciseBehavior> &usedPrescriptions()
    {
        return relational() ? relationalPrescriptions : documentPrescriptions;
    }

    static std::string templateId(const ExercisesState::Template &t) { return t->id; }
    static std::string prescriptionId(const ExerciseBehavior &p) { return p.id.value_or(""); }

    ContentBackEndFake<ExercisesState::Template> relationalTemplates, documentTemplates;
    ContentBackEndFake<ExerciseBehavior> relationalPrescriptions, documentPrescriptions;
    std::optional<std::string> organization = "org1";
    std::vector<LoggedContentEvent> events;
};

TEST_P(ContentCaches, TheDocumentBackEndCachesAndPublishesWhileTheRelationalOnePassesThrough)
{
    usedTemplates().stored = {templateNamed("t1", "Row"), templateNamed("t2", "Curl")};
    ExercisesState state = makeExercises();
    int published = 0;
    QObject context;
    state.exercisesSubject().listen(&context, [&](const ExerciseRoutineList &) { ++published; });
    EXPECT_EQ(usedTemplates().fullReads, relational() ? 0 : 1) << "the document back end reads at once on creation";

    EXPECT_EQ(settled(state.fetchExercises()).size(), 2u);
    EXPECT_EQ(settled(state.fetchExercises()).size(), 2u);
    EXPECT_EQ(usedTemplates().fullReads, relational() ? 2 : 1) << "a fetched document list comes from the cache";
    settled(state.saveExercise(templateNamed("t3", "Squat")));
    EXPECT_TRUE(settled(state.getExercise("t1")));
    settled(state.deleteExercise(templateNamed("t2", "Curl")));

    if (relational()) {
        EXPECT_TRUE(state.exercises().empty());
        EXPECT_EQ(published, 0);
        EXPECT_EQ(usedTemplates().singleReads, 1);
    } else {
        std::vector<std::string> ids;
        for (const auto &t : state.exercises())
            ids.push_back(t->id);
        EXPECT_EQ(ids, (std::vector<std::string>{"t1", "t3"}));
        EXPECT_EQ(usedTemplates().singleReads, 0) << "a cached template is not read again";
        EXPECT_EQ(published, 3);
    }
    EXPECT_EQ(usedTemplates().removals, 1);
}

TEST_P(ContentCaches, ASaveTakesTheSelectedOrganisationAndNamesItInTheEvent)
{
    ExercisesState exercises = makeExercises();
    settled(exercises.saveExercise(templateNamed("t1", "Row")));
    ASSERT_EQ(usedTemplates().written.size(), 1u);
    EXPECT_EQ(usedTemplates().written[0]->organizationId, std::optional<std::string>("org1"));
    organization.reset();
    settled(exercises.saveExercise(templateNamed("t2", "Curl")));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "exercise_saved");
    EXPECT_EQ(events[0].properties, (Json{{"exercise_id", "t1"}, {"exercise_name", "Row"}, {"organization_id", "org1"}}));
    EXPECT_EQ(events[1].properties["organization_id"], "null");

    // A new prescription has its id before it is written, so the cache and the event carry it.
    PrescriptionState prescriptions = makePrescriptions();
    const ExerciseBehavior saved = settled(prescriptions.savePrescription(prescriptionNamed(std::nullopt, "Heavy")));
    EXPECT_EQ(saved.id, std::optional<std::string>("new-id"));
    ASSERT_EQ(usedPrescriptions().written.size(), 1u);
    EXPECT_EQ(usedPrescriptions().written[0].id, std::optional<std::string>("new-id"));
    EXPECT_EQ(events.back().name, "prescription_saved");
    EXPECT_EQ(events.back().properties,
              (Json{{"prescription_id", "new-id"}, {"prescription_name", "Heavy"}, {"organization_id", "null"}}));
    if (!relational()) {
        EXPECT_EQ(prescriptions.prescriptions().at(0).id, std::optional<std::string>("new-id"));
    }

    EXPECT_STREQ(failureOf<std::invalid_argument>(prescriptions.deletePrescription(prescriptionNamed(std::nullopt, "x"))).what(),
                 "The prescription has no id");
    EXPECT_EQ(usedPrescriptions().removals, 0);
}

TEST_P(ContentCaches, AFailedFullReadIsPassedOnAndTheDocumentListCountsAsRead)
{
    usedPrescriptions().failFullRead = true;
    PrescriptionState state = makePrescriptions();
    if (relational()) {
        EXPECT_STREQ(failureOf<std::runtime_error>(state.fetchPrescriptions()).what(), "offline");
        EXPECT_FALSE(state.isFetched());
    } else {
        EXPECT_TRUE(state.isFetched()) << "the read made on creation failed, and counts as done";
    }
    usedPrescriptions().failFullRead = false;
    const int before = usedPrescriptions().fullReads;
    settled(state.fetchPrescriptions());
    EXPECT_EQ(usedPrescriptions().fullReads - before, relational() ? 1 : 0) << "the document list is not read again";
}

INSTANTIATE_TEST_SUITE_P(, ContentCaches, testing::Values(AppBackend::firestore, AppBackend::dataConnect),
                         [](const auto &info) { return info.param == AppBackend::firestore ? "document" : "relational"; });

TEST(AbilityCache, ReadsAtOnceCachesByIdAndAnswersLocallyWithoutReading)
{
    int reads = 0;
    std::vector<AbilityDefinition> stored(2);
    stored[0].id = "a1";
    stored[1].id = "a2";
    QPromise<std::vector<AbilityDefinition>> first;
    first.start();
    AbilityState state({.fetchAbilities = [&] {
        ++reads;
        return reads == 1 ? first.future() : QtFuture::makeReadyFuture(stored);
    }});
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(state.getAbilityLocally("a1")) << "not fetched yet, and asking starts nothing";
    EXPECT_EQ(reads, 1);
    first.addResult(stored);
    first.finish();
    movara::test_support::drainEvents();
    ASSERT_TRUE(state.getAbilityLocally("a2"));
    EXPECT_EQ(state.abilities().size(), 2u);

    stored.push_back(AbilityDefinition{});
    EXPECT_STREQ(failureOf<std::invalid_argument>(state.fetchAllAbilities()).what(), "An ability without id cannot be cached");
}

} // namespace
} // namespace movara
