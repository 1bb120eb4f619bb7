// A coach gives a client programs from the client page over the embedded back end: a new program and copies
// of an organisation's template, each saved by the editor as the editor saves, and listed on the page.
#include "app/blocs/relational-signed-in-fixture.h"

#include "api/dataconnect/schedules-db-dataconnect.h"
#include "blocs/client.state.h"
#include "blocs/schedule.state.h"
#include "components/pages/coach-dashboard/coach-client-page.view-model.h"
#include "support/schedule-fixture.h"

#include <set>

namespace movara::coaching {
namespace {

using movara::test_support::settled;
using movara::test_support::waitUntil;

class ClientProgramsOnTheBackEnd : public movara::test_support::RelationalSignedInTest {
protected:
    std::unique_ptr<ScheduleStatusState::Instance::Scope> cache;
    /// The programs the editor was opened on, in order, and whether each opened for editing.
    std::vector<SequentialSchedule> edited;
    std::vector<bool> openedForEditing;
    /// What the library picker hands back next: a row of the list, which carries no phases.
    SchedulePtr picked;

    void SetUp() override
    {
        RelationalSignedInTest::SetUp();
        cache = std::make_unique<ScheduleStatusState::Instance::Scope>(std::make_unique<ScheduleStatusState>(
            ScheduleStatusState::Services{.backend = [] { return AppBackend::dataConnect; }}));
    }
    void TearDown() override
    {
        cache.reset();
        RelationalSignedInTest::TearDown();
    }

    CoachClientPageServices services()
    {
        CoachClientPageServices s;
        s.client = ClientState::Services::live();
        s.signedInUid = [this] { return authState().uid(); };
        s.isAdmin = [] { return false; };
        // The editor stands in by saving what it was opened on, as its save does.
        s.openScheduleEditor = [this](const SequentialSchedule &schedule, bool initialIsEditing) {
            edited.push_back(schedule);
            openedForEditing.push_back(initialIsEditing);
            return ScheduleStatusState::instance().updateScheduleStatus(std::make_shared<SequentialSchedule>(schedule));
        };
        s.pickLibrarySchedule = [this] { return QtFuture::makeReadyFuture(picked); };
        s.loadSchedule = [](const std::string &id) { return ScheduleStatusState::instance().getScheduleStatus(id, true); };
        s.activities.fetchByUser = [](const std::string &, int64_t) { return QtFuture::makeReadyFuture(ActivityPage{}); };
        return s;
    }
};

TEST_F(ClientProgramsOnTheBackEnd, ANewProgramAndTwoStartsOfOneTemplateAreThreeProgramsOfTheClient)
{
    signInCoach("coach@example.com", "org1");
    ASSERT_FALSE(HasFailure());
    serverSet("Users/cleo", {{"organizationId", "org1"}, {"username", "Cleo"}});

    SequentialSchedule library = SequentialSchedule::createTemplate();
    library.id = "template-1";
    library.title = "Strength Base";
    library.organizationId = "org1";
    // A template's content is its template phases; its working phases are the same.
    library.phases = std::vector<SchedulePhase>{test::phaseOf("A.B")};
    library.templatePhases = library.phases;
    settled(dataconnect::upsertScheduleWithPhasesDataConnect(library));
    const SchedulePtr stored = settled(dataconnect::fetchScheduleWithPhasesDataConnect(*library.id));
    ASSERT_TRUE(stored && stored->templatePhases);
    const size_t storedDays = stored->templatePhases->front().schedule.size();
    ASSERT_EQ(storedDays, library.phases->front().schedule.size());

    CoachClientPageViewModel page(std::nullopt, std::string("cleo"), services());
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading() && !page.hasSchedules(); })) << "the client has no program yet";

    page.createNewSchedule();
    auto row = std::make_shared<SequentialSchedule>();
    row->id = library.id;
    row->title = library.title;
    picked = row;
    settled(page.startExisting());
    settled(page.startExisting());
    ASSERT_EQ(edited.size(), 3u);
    EXPECT_EQ(openedForEditing, (std::vector<bool>{true, false, false})) << "a new program opens for editing";

    std::set<std::string> ids;
    for (const SequentialSchedule &program : edited) {
        EXPECT_EQ(program.uid, std::optional<std::string>("cleo"));
        ids.insert(program.id.value_or(""));
    }
    EXPECT_EQ(ids.size(), 3u) << "each start is a program of its own";
    EXPECT_FALSE(ids.count(*library.id)) << "the template itself is never handed to the client";
    for (size_t at : {size_t(1), size_t(2)}) {
        EXPECT_EQ(edited[at].title, std::optional<std::string>("Strength Base"));
        ASSERT_TRUE(edited[at].phases) << "the phases come from the stored template, not from the list's row";
        EXPECT_EQ(edited[at].phases->front().schedule.size(), storedDays);
    }

    // The saved programs are the client's on the page, and the template stays a template.
    ASSERT_TRUE(waitUntil([&] { return page.schedules().size() == 3; })) << page.schedules().size();
    const SchedulePtr kept = settled(dataconnect::fetchScheduleWithPhasesDataConnect(*library.id));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->isTemplate.value_or(false));
    EXPECT_FALSE(kept->uid);
    const SchedulePtr copy = settled(dataconnect::fetchScheduleWithPhasesDataConnect(*edited[2].id));
    ASSERT_TRUE(copy) << "the relational copy follows the documents";
    EXPECT_EQ(copy->uid, std::optional<std::string>("cleo"));
}

} // namespace
} // namespace movara::coaching
