#include "blocs/program.state.h"

#include "../api/firestore/document-routines-fixture.h"
#include "api/firestore/content.h"

using namespace movara;
using namespace movara::test_support;

namespace {

/// The catalogue over the embedded document store, with the live routines counted and, where a test asks,
/// a failing catalogue load in front of them.
class ProgramCatalogue : public DocumentRoutinesTest {
protected:
    int catalogueLoads = 0;
    int singleReads = 0;
    int failingLoads = 0;
    int failingSharedLoads = 0;
    int sharedLoads = 0;
    std::optional<std::string> signedIn{"alice"};
    std::vector<std::pair<std::string, Json>> events;
    std::optional<ProgramState> state;

    ProgramState::Services services()
    {
        return ProgramState::Services{
            .fetchPrograms =
                [this] {
                    ++catalogueLoads;
                    if (failingLoads > 0) {
                        --failingLoads;
                        return QtFuture::makeExceptionalFuture<ProgramState::Programs>(
                            std::make_exception_ptr(std::runtime_error("offline")));
                    }
                    return firestore::fetchPrograms();
                },
            .fetchSharedPrograms =
                [this] {
                    ++sharedLoads;
                    if (failingSharedLoads > 0) {
                        --failingSharedLoads;
                        return QtFuture::makeExceptionalFuture<ProgramState::Programs>(
                            std::make_exception_ptr(std::runtime_error("shared offline")));
                    }
                    return firestore::fetchSharedPrograms();
                },
            .fetchProgram = [this](const std::string &id) { ++singleReads; return firestore::fetchProgram(id); },
            .editProgram = firestore::editProgram,
            .logEvent = [this](const std::string &name, const Json &properties) { events.push_back({name, properties}); },
            .signedInUid = [this] { return signedIn; },
        };
    }

    ProgramState &started()
    {
        state.emplace(services());
        return *state;
    }

    void storeProgram(const std::string &id, const std::string &organizationId)
    {
        serverSet("Programs/" + id,
                  {{"id", id}, {"name", "Program " + id}, {"organizationId", organizationId}, {"availability", "public"}});
    }

    static std::vector<std::string> idsOf(const ProgramState::Programs &programs)
    {
        std::vector<std::string> ids;
        for (const Program &program : programs)
            ids.push_back(program.isSkeleton ? "skeleton" : program.id);
        return ids;
    }
};

TEST_F(ProgramCatalogue, ShowsPlaceholdersUntilTheOrganisationsProgramsArrive)
{
    storeProgram("p1", "org1");
    storeProgram("p2", "org1");
    storeProgram("other", "org2");
    ProgramState &catalogue = started();
    std::vector<std::vector<std::string>> emitted;
    catalogue.programsSubject().listen(&catalogue, [&](const ProgramState::Programs &programs) { emitted.push_back(idsOf(programs)); });

    const std::vector<std::string> placeholders{"skeleton", "skeleton", "skeleton"};
    EXPECT_EQ(idsOf(catalogue.getPrograms()), placeholders);
    EXPECT_TRUE(catalogue.isFetching()) << "the first read starts the load the creation would have started";
    EXPECT_EQ(idsOf(catalogue.getPrograms()), placeholders);
    ASSERT_TRUE(waitUntil([&] { return !emitted.empty(); }));
    drainEvents();

    EXPECT_EQ(catalogueLoads, 1) << "neither a read during the load nor the deferred start loads again";
    EXPECT_EQ(emitted, (std::vector<std::vector<std::string>>{{"p1", "p2"}}));
    EXPECT_TRUE(catalogue.programsLoaded());
    EXPECT_FALSE(catalogue.isFetching());
    EXPECT_EQ(idsOf(catalogue.getPrograms()), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_TRUE(output.wasPrinted("FETCHED PROGRAMS: 2"));
}

TEST_F(ProgramCatalogue, WithoutASelectedOrganisationTheCatalogueIsEmptyButLoaded)
{
    storeProgram("p1", "org1");
    as("carol");
    ProgramState &catalogue = started();
    ASSERT_TRUE(waitUntil([&] { return catalogue.programsLoaded(); }));
    EXPECT_TRUE(catalogue.getPrograms().empty());
}

TEST_F(ProgramCatalogue, TheShippedProgramsAreListedBesideTheOrganisationsAndFailOnTheirOwn)
{
    storeProgram("p1", "org1");
    // As the back end's catalogue writes them: published, of no organisation, by the catalogue's owner.
    serverSet("Programs/shipped", {{"id", "shipped"}, {"name", "Shipped"}, {"availability", "public"}, {"creatorUid", "movara-catalogue"}});
    serverSet("Programs/published", {{"id", "published"}, {"name", "Published"}, {"availability", "public"}, {"organizationId", "org1"}});

    ProgramState &catalogue = started();
    ASSERT_TRUE(waitUntil([&] { return catalogue.programsLoaded() && !catalogue.sharedPrograms().empty(); }));
    EXPECT_EQ(idsOf(catalogue.getPrograms()), (std::vector<std::string>{"p1", "published"})) << "the organisation's own read";
    EXPECT_EQ(idsOf(catalogue.getListedPrograms()), (std::vector<std::string>{"p1", "published", "shipped"}));

    // Without an organisation the catalogue's own read is empty, and the lists still show what ships.
    as("carol");
    ProgramState &alone = started();
    ASSERT_TRUE(waitUntil([&] { return alone.programsLoaded() && !alone.sharedPrograms().empty(); }));
    EXPECT_TRUE(alone.getPrograms().empty());
    EXPECT_EQ(idsOf(alone.getListedPrograms()), std::vector<std::string>{"shipped"});

    // A failed read of the shipped programs fails nothing else.
    as("alice");
    failingSharedLoads = 1;
    ProgramState &unshared = started();
    ASSERT_TRUE(waitUntil([&] { return unshared.programsLoaded(); }));
    drainEvents();
    EXPECT_EQ(idsOf(unshared.getListedPrograms()), (std::vector<std::string>{"p1", "published"}));
    EXPECT_TRUE(output.wasPrinted("FETCH SHARED PROGRAMS ERROR: shared offline"));
}

// The back end refuses the shipped programs to nobody; a catalogue made signed out asks once someone signs in.
TEST_F(ProgramCatalogue, TheShippedProgramsAreAskedForOncePerSignedInAccount)
{
    storeProgram("p1", "org1");
    serverSet("Programs/shipped", {{"id", "shipped"}, {"name", "Shipped"}, {"availability", "public"}, {"creatorUid", "movara-catalogue"}});
    signedIn.reset();
    ProgramState &catalogue = started();
    ASSERT_TRUE(waitUntil([&] { return catalogue.programsLoaded(); }));
    catalogue.followSignedInUser();
    drainEvents();
    EXPECT_EQ(sharedLoads, 0) << "nobody signed in, nothing asked";
    EXPECT_FALSE(output.wasPrinted("FETCH SHARED PROGRAMS ERROR"));
    EXPECT_EQ(idsOf(catalogue.getListedPrograms()), std::vector<std::string>{"p1"});

    signedIn = "alice";
    catalogue.followSignedInUser();
    ASSERT_TRUE(waitUntil([&] { return !catalogue.sharedPrograms().empty(); }));
    EXPECT_EQ(idsOf(catalogue.getListedPrograms()), (std::vector<std::string>{"p1", "shipped"}));
    catalogue.followSignedInUser();
    EXPECT_EQ(sharedLoads, 1) << "the same account is not asked for again";

    as("carol");
    signedIn = "carol";
    catalogue.followSignedInUser();
    EXPECT_EQ(sharedLoads, 2) << "another account asks anew";
}

TEST_F(ProgramCatalogue, AnOrganisationsCopyOfAShippedProgramIsListedOnceAsTheCopy)
{
    serverSet("Programs/shipped", {{"id", "shipped"}, {"name", "Shipped"}, {"availability", "public"}, {"creatorUid", "movara-catalogue"}});
    serverSet("Programs/other", {{"id", "other"}, {"name", "Other"}, {"availability", "public"}, {"creatorUid", "movara-catalogue"}});
    // The example content's copy, under the id the back end derives from the organisation's.
    storeProgram("org1-shipped", "org1");
    // Another organisation's id that merely starts like a copy hides nothing.
    storeProgram("org2-other", "org1");

    ProgramState &catalogue = started();
    ASSERT_TRUE(waitUntil([&] { return catalogue.programsLoaded() && catalogue.sharedPrograms().size() >= 2; }));
    EXPECT_EQ(idsOf(catalogue.getListedPrograms()), (std::vector<std::string>{"org1-shipped", "org2-other", "other"}));
}

TEST_F(ProgramCatalogue, AFailedLoadKeepsTheCacheAndTheNextReadLoadsAgain)
{
    storeProgram("p1", "org1");
    ProgramState &catalogue = started();
    ASSERT_TRUE(waitUntil([&] { return catalogue.programsLoaded(); }));

    storeProgram("p2", "org1");
    failingLoads = 1;
    std::vector<std::vector<std::string>> emitted;
    catalogue.programsSubject().listen(&catalogue, [&](const ProgramState::Programs &programs) { emitted.push_back(idsOf(programs)); });
    settled(catalogue.fetchPrograms());
    EXPECT_FALSE(catalogue.programsLoaded());
    EXPECT_FALSE(catalogue.isFetching());
    EXPECT_TRUE(output.wasPrinted("FETCH PROGRAMS ERROR: offline"));
    EXPECT_EQ(emitted.back(), std::vector<std::string>{"p1"}) << "the unchanged cache is emitted after a failure";

    const int loadsBefore = catalogueLoads;
    EXPECT_EQ(idsOf(catalogue.getPrograms()).front(), "skeleton");
    EXPECT_EQ(catalogueLoads, loadsBefore + 1);
    ASSERT_TRUE(waitUntil([&] { return catalogue.programsLoaded(); }));
    EXPECT_EQ(idsOf(catalogue.getPrograms()), (std::vector<std::string>{"p1", "p2"}));
}

TEST_F(ProgramCatalogue, SingleReadsCacheFoundProgramsOnlyAndPassFailuresOn)
{
    storeProgram("p1", "org1");
    ProgramState &catalogue = started();
    ASSERT_TRUE(waitUntil([&] { return catalogue.programsLoaded(); }));
    EXPECT_EQ(settled(catalogue.getProgram("p1"))->id, "p1");
    EXPECT_EQ(singleReads, 0) << "a catalogued program is answered from the cache";

    storeProgram("stored", "org1");
    EXPECT_EQ(settled(catalogue.getProgram("stored"))->id, "stored");
    EXPECT_EQ(settled(catalogue.getProgram("stored"))->id, "stored");
    EXPECT_EQ(singleReads, 1) << "a found program is cached";

    // The store refuses reads of documents that do not exist; a reader that answers none stands for absence.
    ProgramState::Services absentFirst = services();
    bool published = false;
    absentFirst.fetchProgram = [&](const std::string &id) {
        ++singleReads;
        return published ? QtFuture::makeReadyFuture(std::optional<Program>(Program::fromJson({{"id", id}, {"name", "Later"}})))
                         : QtFuture::makeReadyFuture(std::optional<Program>());
    };
    ProgramState later(absentFirst);
    EXPECT_FALSE(settled(later.getProgram("later")));
    published = true;
    EXPECT_EQ(settled(later.getProgram("later"))->id, "later") << "an absent answer was not remembered";
    EXPECT_EQ(singleReads, 3);

    ProgramState::Services failing = services();
    failing.fetchProgram = [](const std::string &) {
        return QtFuture::makeExceptionalFuture<std::optional<Program>>(std::make_exception_ptr(std::runtime_error("offline")));
    };
    ProgramState offline(failing);
    EXPECT_NE(codeOf(offline.getProgram("p9")), "");
}

TEST_F(ProgramCatalogue, ASavedProgramIsCachedEmittedAndCounted)
{
    ProgramState &catalogue = started();
    ASSERT_TRUE(waitUntil([&] { return catalogue.programsLoaded(); }));
    std::vector<std::vector<std::string>> emitted;
    catalogue.programsSubject().listen(&catalogue, [&](const ProgramState::Programs &programs) { emitted.push_back(idsOf(programs)); });

    Program program = Program::fromJson(Json{{"id", "new"}, {"name", "Fresh"}, {"creatorUid", "alice"}, {"organizationId", "org1"}});
    settled(catalogue.editProgram(program));
    EXPECT_EQ(emitted.back(), std::vector<std::string>{"new"});
    EXPECT_EQ(stored("Programs/new").value("name", ""), "Fresh");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "program_saved");
    EXPECT_EQ(events[0].second, (Json{{"program_id", "new"}, {"program_name", "Fresh"}, {"organization_id", "org1"}}));

    as("owen");
    program.id = "foreign";
    EXPECT_NE(codeOf(catalogue.editProgram(program)), "") << "another organisation's program may not be written";
    EXPECT_EQ(idsOf(catalogue.getPrograms()), std::vector<std::string>{"new"}) << "a failed save changes nothing";
    EXPECT_EQ(events.size(), 1u);
}

} // namespace
