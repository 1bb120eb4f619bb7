#include "program-page-fixture.h"

using namespace movara;
using namespace movara::test_support;

namespace {

const Json kTemplateQuestionnaire = {{"goal", "strength"}};

/// A client's running copy of a template: its own phases and the template's.
Json instance(Json extra = Json::object())
{
    Json schedule = {{"id", "s1"},
                     {"uid", "client"},
                     {"questionnaire", kTemplateQuestionnaire},
                     {"startedAt", 1717200000000},
                     {"phases", {phase("a", {day("r1"), day("r2")})}},
                     {"templatePhases", {phase("a", {day("r1"), day("r2")})}}};
    schedule.update(extra);
    return schedule;
}

Json personalProgram()
{
    return instance({{"id", Schedule::kPersonalProgramId}});
}

void editTemplate(ProgramPageState &page)
{
    (*page.schedule()->templatePhases)[0].schedule[1].routineId = "r3";
    page.notifyListeners();
}

TEST(ProgramPageTemplates, OnlyEditedTemplatePhasesOfAnInstanceAreSynced)
{
    const struct {
        const char *name;
        Json schedule;
        bool edit;
        bool synced;
    } cases[] = {
        {"unchanged template", instance(), false, false},
        {"edited template", instance(), true, true},
        {"personal program, edited template", personalProgram(), true, false},
    };
    for (const auto &c : cases) {
        ProgramPageFakes fakes;
        auto page = fakes.page(c.schedule);
        if (c.edit)
            editTemplate(*page);
        EXPECT_EQ(page->hasTemplatePhasesChanged(), c.edit) << c.name;
        EXPECT_TRUE(settled(page->save(false))) << c.name;
        EXPECT_EQ(fakes.syncRequests.size(), c.synced ? 1u : 0u) << c.name;
        EXPECT_EQ(fakes.stores.size(), 1u) << c.name;
    }
}

TEST(ProgramPageTemplates, TheServersAnswerReplacesTheRunningPhasesOnlyWhenTheyChanged)
{
    const Json newPhases = Json::array({phase("a", {day("r1"), day("r3", {{"fromTemplate", true}})})});
    const struct {
        const char *name;
        Json answer;
        bool applied;
    } cases[] = {
        {"unchanged", {{"changed", false}, {"phases", newPhases}}, false},
        {"changed without phases", {{"changed", true}, {"startedAt", 5}}, false},
        {"changed", {{"changed", true}, {"phases", newPhases}, {"startedAt", 1717578000000}}, true},
    };
    for (const auto &c : cases) {
        ProgramPageFakes fakes;
        fakes.sync = [&](const Json &) { return QtFuture::makeReadyFuture(c.answer); };
        auto page = fakes.page(instance());
        editTemplate(*page);
        const Json before = page->schedule()->toJson();
        int notified = 0;
        QObject::connect(page.get(), &ProgramPageState::changed, [&] { ++notified; });
        settled(page->syncPhasesFromTemplate());
        ASSERT_EQ(fakes.syncRequests.size(), 1u);
        EXPECT_EQ(fakes.syncRequests[0], before) << "the whole copy is sent";
        EXPECT_EQ(notified, c.applied ? 1 : 0) << c.name;
        if (!c.applied) {
            EXPECT_EQ(page->schedule()->toJson(), before) << c.name;
            continue;
        }
        EXPECT_EQ((*page->schedule()->phases)[0].schedule[1].routineId, "r3");
        EXPECT_EQ((*page->schedule()->phases)[0].schedule[1].extras["fromTemplate"], true) << "unknown keys are kept";
        EXPECT_EQ(page->schedule()->startedAt, 1717578000000);
    }
}

TEST(ProgramPageTemplates, AFailedSyncFailsTheSave)
{
    ProgramPageFakes fakes;
    fakes.sync = [](const Json &) {
        return QtFuture::makeExceptionalFuture<Json>(std::make_exception_ptr(std::runtime_error("offline")));
    };
    auto page = fakes.page(instance());
    editTemplate(*page);
    EXPECT_THROW(settled(page->save()), std::runtime_error);
    EXPECT_TRUE(fakes.stores.empty());
    EXPECT_TRUE(fakes.wasLogged(LogLevel::warning, "Failed to sync phases from template: offline"));
    EXPECT_EQ(fakes.ui.errors, std::vector<std::string>{"offline"});
    EXPECT_FALSE(page->isSaved());
}

TEST(ProgramPageTemplates, DeletingOffersTheWorkoutsOnlyForAPersonalProgram)
{
    const struct {
        const char *name;
        Json schedule;
        std::string press;
        std::vector<std::string> buttons;
        std::vector<std::string> events;
    } cases[] = {
        {"a program, cancelled", instance(), "<app.general.cancel>",
         {"<app.general.cancel>", "<program.deleteScheduleDialog.deleteProgramOnly>"}, {}},
        {"a program", instance(), "<program.deleteScheduleDialog.deleteProgramOnly>",
         {"<app.general.cancel>", "<program.deleteScheduleDialog.deleteProgramOnly>"}, {"delete s1 of client", "close page"}},
        {"the personal program with its workouts", personalProgram(),
         "<program.deleteScheduleDialog.deleteProgramAndWorkouts>",
         {"<app.general.cancel>", "<program.deleteScheduleDialog.deleteProgramOnly>",
          "<program.deleteScheduleDialog.deleteProgramAndWorkouts>"},
         {"unlist r1,r2", std::string("delete ") + Schedule::kPersonalProgramId + " of client", "close page"}},
    };
    for (const auto &c : cases) {
        ProgramPageFakes fakes;
        auto page = fakes.page(c.schedule);
        fakes.ui.presses = {c.press};
        settled(page->onDeleteSchedule());
        ASSERT_EQ(fakes.ui.dialogs.size(), 1u) << c.name;
        std::vector<std::string> buttons;
        for (const auto &action : fakes.ui.dialogs[0].actions)
            buttons.push_back(action.text);
        EXPECT_EQ(buttons, c.buttons) << c.name;
        EXPECT_EQ(fakes.ui.dialogs[0].title, "<program.deleteScheduleDialog.title>");
        EXPECT_EQ(fakes.events, c.events) << c.name;
        EXPECT_EQ(fakes.ui.openSpinners, 0) << c.name;
        EXPECT_EQ(fakes.ui.successSnackbars.size(), c.events.empty() ? 0u : 1u) << c.name;
    }
}

TEST(ProgramPageTemplates, AFailedDeleteClosesTheSpinnerShowsTheErrorAndKeepsThePage)
{
    ProgramPageFakes fakes;
    fakes.deleteFailure = std::make_exception_ptr(std::runtime_error("permission-denied"));
    auto page = fakes.page(personalProgram());
    fakes.ui.presses = {"<program.deleteScheduleDialog.deleteProgramAndWorkouts>"};
    EXPECT_THROW(settled(page->onDeleteSchedule()), std::runtime_error);
    EXPECT_EQ(fakes.ui.spinners.size(), 1u);
    EXPECT_EQ(fakes.ui.openSpinners, 0);
    EXPECT_EQ(fakes.ui.errors, std::vector<std::string>{"permission-denied"});
    EXPECT_TRUE(fakes.ui.closedWith.empty());
    EXPECT_TRUE(fakes.ui.successSnackbars.empty());
}

TEST(ProgramPageTemplates, AnEvolutionRegeneratesTheProgramOrIsTakenBack)
{
    ProgramPageFakes fakes;
    std::vector<SequentialSchedule> sent;
    fakes.generate = [&](const SchedulePtr &current, const Json &questionnaire, std::optional<int64_t>) {
        sent.push_back(*current);
        Json schedule = current->toJson();
        schedule["title"] = "Evolved";
        return QtFuture::makeReadyFuture(ProgramCreation::Created{
            PersonalProgramResult::fromJson({{"schedule", schedule}, {"questionnaire", questionnaire}}), questionnaire});
    };
    auto page = fakes.page(personalProgram());
    EXPECT_TRUE(settled(page->executeEvolutionNew("evo-1", false)));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].addedExerciseEvolutionIds, std::vector<std::string>{"evo-1"}) << "the generator gets the evolution";
    EXPECT_EQ(sent[0].questionnaire->value("fromEvolution", false), true);
    EXPECT_EQ(page->schedule()->title, "Evolved");
    EXPECT_TRUE(fakes.ui.errors.empty());

    // The generator fails: the evolution is not left half applied.
    fakes.generate = {};
    fakes.ui.routes = {"ProgramRoute", "EvolutionSheet"};
    const Json before = page->schedule()->toJson();
    const auto addedBefore = page->schedule()->addedExerciseEvolutionIds;
    EXPECT_FALSE(settled(page->executeEvolutionNew("evo-2", false)));
    EXPECT_EQ(page->schedule()->toJson(), before);
    EXPECT_EQ(page->schedule()->addedExerciseEvolutionIds, addedBefore);
    EXPECT_EQ(fakes.ui.routes, std::vector<std::string>{"ProgramRoute"}) << "the caller's sheet closes";
    EXPECT_EQ(fakes.ui.errors.back(), "<program.adjustingScheduleErrorMessage>: unavailable");
    EXPECT_EQ(fakes.reports.back().message, "Error in executeEvolution");
}

TEST(ProgramPageTemplates, AnEvolutionNeedsTheQuestionnaire)
{
    ProgramPageFakes fakes;
    Json schedule = personalProgram();
    schedule.erase("questionnaire");
    auto page = fakes.page(schedule);
    EXPECT_FALSE(settled(page->executeEvolutionNew("evo-1", false)));
    EXPECT_EQ(fakes.ui.errors, std::vector<std::string>{"<program.adjustingScheduleErrorMessage>: Questionnaire is null"});
    EXPECT_TRUE(fakes.generatedFrom.empty());
    EXPECT_FALSE(page->schedule()->addedExerciseEvolutionIds);
}

TEST(ProgramPageTemplates, TheAssistantsGeneratedProgramReplacesTheCopy)
{
    for (const bool provisional : {false, true}) {
        ProgramPageFakes fakes;
        auto page = fakes.page(personalProgram(), {.isProvisional = provisional});
        ASSERT_EQ(fakes.assistants.size(), 1u) << "the page binds the program assistant";

        ChatMessage chat;
        chat.result = Json{{"answer", "no program"}};
        fakes.assistants[0].onAssistantMessage(chat);
        EXPECT_FALSE(page->hasChanges());

        Json generated = personalProgram();
        generated["title"] = "From the assistant";
        const Json answered = {{"goal", "mobility"}};
        chat.result = Json{{"generate_program", {{"schedule", generated}, {"questionnaire", answered}}}};
        int notified = 0;
        QObject::connect(page.get(), &ProgramPageState::changed, [&] { ++notified; });
        fakes.assistants[0].onAssistantMessage(chat);
        drainEvents();
        EXPECT_EQ(notified, 1);
        EXPECT_EQ(page->schedule()->title, "From the assistant");
        EXPECT_EQ(page->questionnaire(), answered);
        EXPECT_EQ(fakes.personalSaves.size(), provisional ? 0u : 1u) << "a provisional page stores on save only";
    }
}

TEST(ProgramPageTemplates, TheAssistantIsAskedAboutThePagesProgram)
{
    ProgramPageFakes fakes;
    auto page = fakes.page(personalProgram());
    page->schedule()->addedExerciseEvolutionIds = std::vector<std::string>{"evo-1"};
    functions::AssistantRequest asked;
    asked.message = "Make it shorter";
    asked.conversationHistory = {Json{{"role", "user"}}};
    asked.taskId = "t1";
    const auto request = page->programAssistantRequest(asked);
    EXPECT_EQ(request.message, "Make it shorter");
    EXPECT_EQ(request.conversationHistory.size(), 1u);
    EXPECT_EQ(request.questionnaire, kTemplateQuestionnaire);
    ASSERT_TRUE(request.currentSchedule);
    EXPECT_EQ(request.currentSchedule->id, Schedule::kPersonalProgramId);
    EXPECT_EQ(request.previousQuestionnaire, kTemplateQuestionnaire);
    EXPECT_EQ(request.addedExerciseEvolutionIds, std::vector<std::string>{"evo-1"});
    EXPECT_FALSE(request.removedExerciseEvolutionIds);
    EXPECT_EQ(request.taskId, "t1");
    EXPECT_FALSE(request.conversationId);

    // A malformed answer leaves the copy and is logged.
    ChatMessage chat;
    chat.result = Json{{"generate_program", {{"schedule", "not a schedule"}}}};
    fakes.assistants[0].onAssistantMessage(chat);
    EXPECT_EQ(page->schedule()->id, Schedule::kPersonalProgramId);
    EXPECT_TRUE(fakes.wasLogged(LogLevel::severe, "Error applying program assistant result"));
}

} // namespace
