#include "program-page-fixture.h"

#include "embedding/standard-method-codec.h"

using namespace movara;
using namespace movara::test_support;

namespace {

const Json kQuestionnaire = {{"goal", "strength"}, {"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}}}};

/// A one-phase program of the user with three days.
Json ownProgram(Json extra = Json::object())
{
    Json schedule = {{"id", "p1"},
                     {"title", "Mine"},
                     {"uid", "alice"},
                     {"questionnaire", kQuestionnaire},
                     {"phases", {phase("a", {day("r1"), day("r2"), day(std::nullopt)})}}};
    schedule.update(extra);
    return schedule;
}

/// A generator that answers the schedule it was given, retitled, with the questionnaire it was sent.
ProgramCreation::Created generated(const SchedulePtr &current, const Json &questionnaire, const std::string &title)
{
    Json schedule = current ? current->toJson() : ownProgram();
    schedule["title"] = title;
    Json answered = questionnaire;
    answered["answered"] = true;
    return ProgramCreation::Created{PersonalProgramResult::fromJson({{"schedule", schedule}, {"questionnaire", answered}}),
                                    questionnaire};
}

TEST(ProgramPageState, NeedsAScheduleOrAnId)
{
    ProgramPageFakes fakes;
    try {
        fakes.make({});
        FAIL() << "made without a schedule";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "Either originalSchedule or id must be provided");
    }
}

TEST(ProgramPageState, LoadsByIdBehindAPlaceholderAndTakesTheProgramsQuestionnaire)
{
    ProgramPageFakes fakes;
    fakes.storedSchedules["p1"] = SequentialSchedule::fromJson(ownProgram());
    auto page = fakes.make({.id = std::string("p1")});
    EXPECT_EQ(page->schedule()->isSkeleton, true);
    int notified = 0;
    QObject::connect(page.get(), &ProgramPageState::changed, [&] { ++notified; });
    drainEvents();
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(page->schedule()->title, "Mine");
    EXPECT_NE(page->schedule(), page->originalSchedule()) << "the copy is its own";
    EXPECT_EQ(page->questionnaire(), kQuestionnaire);
    EXPECT_FALSE(page->scheduleNotFound());
    EXPECT_FALSE(page->hasChanges());

    page->changeSchedule("gone");
    EXPECT_EQ(page->schedule()->isSkeleton, true);
    drainEvents();
    EXPECT_TRUE(page->scheduleNotFound());
    EXPECT_EQ(notified, 2);
}

TEST(ProgramPageState, ATemplateStoredUnderPhasesIsEditedAsTemplatePhases)
{
    ProgramPageFakes fakes;
    Json stored = ownProgram();
    stored.erase("uid");
    auto page = fakes.page(stored, {.editMode = true});
    const SchedulePtr copy = page->schedule();
    EXPECT_EQ(copy->isTemplate, true);
    EXPECT_FALSE(copy->phases);
    ASSERT_TRUE(copy->templatePhases);
    EXPECT_EQ(page->editingPhases(), &*copy->templatePhases);
    EXPECT_EQ(page->displayedPhases(), &*copy->templatePhases);
    EXPECT_TRUE(page->isEditingTemplatePhases());
    for (const auto &entry : (*copy->templatePhases)[0].schedule)
        EXPECT_TRUE(entry.dayId) << "every day of an edited schedule gets an id";

    page->selectDay({1, 0}, "r2");
    page->setScheduleDayRoutineId("r9");
    EXPECT_EQ((*copy->templatePhases)[0].schedule[1].routineId, "r9");
    EXPECT_TRUE(page->hasChanges());

    fakes.ui.picked = std::vector<std::string>{"r7"};
    settled(page->onScheduleRoutine());
    EXPECT_EQ((*copy->templatePhases)[0].schedule[1].routineId, "r7");
    EXPECT_EQ(fakes.ui.pickerTitles, std::vector<std::string>{"<program.editSchedulePage.selectARoutine>"});
    EXPECT_EQ(page->selectedRoutineId(), "r2") << "the selected routine stays";
}

// A client's copy runs its own phases beside the template's: the calendar shows the running ones, so the
// day picked there is the day that takes the routine, and the template keeps its own.
TEST(ProgramPageState, AClientsCopyTakesTheRoutineOnTheDayItShows)
{
    ProgramPageFakes fakes;
    auto page = fakes.page(ownProgram({{"templatePhases", {phase("t", {day("t1"), day("t2"), day("t3"), day("t4")})}}}));
    const SchedulePtr copy = page->schedule();
    ASSERT_TRUE(copy->phases && copy->templatePhases);
    EXPECT_EQ(page->displayedPhases(), &*copy->phases);

    page->selectDay({1, 0}, "r2");
    page->setScheduleDayRoutineId("r9");
    EXPECT_EQ((*copy->phases)[0].schedule[1].routineId, "r9");
    EXPECT_EQ((*copy->templatePhases)[0].schedule[1].routineId, "t2");
    ASSERT_TRUE(page->selectedScheduleEntry());
    EXPECT_EQ(page->selectedScheduleEntry()->routineId, "r9");
}

TEST(ProgramPageState, MarkCompletedTogglesOnlyTheSelectedDayOnTheCopy)
{
    ProgramPageFakes fakes;
    const Json missed = day("r3", {{"workoutId", "missed"}, {"isMissed", true}});
    auto page = fakes.page(ownProgram({{"phases",
                                        {phase("a", {day("r1"), day("r2"), missed}), phase("b", {day("r1"), day("r2"), missed}),
                                         phase("c", {day("r1"), day("r2"), missed})}}}));
    const auto entry = [&](int64_t phaseIndex, int64_t dayIndex) {
        return (*page->schedule()->phases)[static_cast<size_t>(phaseIndex)].schedule[static_cast<size_t>(dayIndex)];
    };

    page->selectDay({1, 1}, "r2");
    page->markCompleted();
    EXPECT_EQ(entry(1, 1).workoutId, "reset");
    EXPECT_EQ(entry(1, 1).finishedAt, fakes.model.now);
    EXPECT_EQ(entry(1, 1).isMissed, false);
    for (int64_t other : {0, 2})
        EXPECT_FALSE(entry(other, 1).workoutId) << "phase " << other;
    page->markCompleted();
    EXPECT_FALSE(entry(1, 1).workoutId);
    EXPECT_FALSE(entry(1, 1).finishedAt);

    page->selectDay({2, 2}, "r3");
    page->markCompleted();
    EXPECT_EQ(entry(2, 2).workoutId, "reset");
    EXPECT_EQ(entry(2, 2).isMissed, false);
    EXPECT_EQ(entry(0, 2).isMissed, true);
    EXPECT_EQ(entry(1, 2).workoutId, "missed");
    EXPECT_EQ((*page->originalSchedule()->phases)[2].schedule[2].workoutId, "missed") << "the loaded schedule stays";
    EXPECT_TRUE(fakes.stores.empty());
}

TEST(ProgramPageState, ChangesCountInAnythingButTheCurrentExercises)
{
    const struct {
        const char *edit;
        std::function<void(SequentialSchedule &)> change;
        bool changed;
    } cases[] = {
        {"nothing", [](SequentialSchedule &) {}, false},
        {"the current exercises", [](SequentialSchedule &s) { s.currentExercises.emplace(); }, false},
        {"the title", [](SequentialSchedule &s) { s.title = "Renamed"; }, true},
        {"a day", [](SequentialSchedule &s) { (*s.phases)[0].schedule[2].routineId = "r4"; }, true},
        {"a day's unknown key", [](SequentialSchedule &s) { (*s.phases)[0].schedule[0].extras["note"] = "x"; }, true},
    };
    for (const auto &c : cases) {
        ProgramPageFakes fakes;
        auto page = fakes.page(ownProgram());
        c.change(*page->schedule());
        page->notifyListeners();
        EXPECT_EQ(page->hasChanges(), c.changed) << c.edit;
        page->discardChanges();
        EXPECT_FALSE(page->hasChanges()) << c.edit;
    }
}

TEST(ProgramPageState, SavingSignedOutAsksAndStopsWhenTheUserStaysOut)
{
    ProgramPageFakes fakes;
    fakes.uid.reset();
    auto page = fakes.page(ownProgram());
    EXPECT_FALSE(settled(page->save()));
    EXPECT_EQ(fakes.ui.notSignedInDialogs, 1);
    EXPECT_TRUE(fakes.stores.empty());
    EXPECT_EQ(fakes.programsSaved, 1) << "the attempt is counted";
    ASSERT_EQ(fakes.loggedEvents.size(), 1u);
    EXPECT_EQ(fakes.loggedEvents[0].first, "Program Manually Saved");
    EXPECT_EQ(fakes.loggedEvents[0].second, (Json{{"programsSaved", 1}}));
    EXPECT_FALSE(page->isSaved());

    // Signing in on the way saves after all.
    fakes.ui.signIn = [&] {
        fakes.uid = "alice";
        return true;
    };
    EXPECT_TRUE(settled(page->save()));
    EXPECT_EQ(fakes.events, (std::vector<std::string>{"store p1 finalized", "close page"}));
}

TEST(ProgramPageState, SavingStoresTheCopyAndItsProvisionalRoutinesThenClosesThePage)
{
    ProgramPageFakes fakes;
    fakes.addRoutine("r1", "One", true);
    fakes.addRoutine("r2", "Two");
    Json template_ = ownProgram({{"id", "t1"}});
    template_.erase("uid");
    template_.erase("phases");
    template_["templatePhases"] = Json::array({phase("a", {day("r1"), day("r2")})});
    template_["isTemplate"] = true;
    auto page = fakes.page(template_);
    page->schedule()->title = "Edited";
    page->notifyListeners();

    EXPECT_TRUE(settled(page->save()));
    drainEvents();
    EXPECT_TRUE(page->isSaved());
    ASSERT_EQ(fakes.stores.size(), 1u);
    EXPECT_EQ(fakes.stores[0]->title, "Edited");
    EXPECT_EQ(fakes.stores[0]->uid, "alice") << "the signed-in user owns what they save outside the coaching platform";
    EXPECT_EQ(fakes.events,
              (std::vector<std::string>{"store t1 finalized", "save routine r1 for alice", "close page"}));
    EXPECT_EQ(fakes.ui.closedWith.at(0), page->schedule());
    EXPECT_EQ(fakes.ui.successSnackbars, std::vector<std::string>{"<program.programChangesSaved>"});
    EXPECT_EQ(fakes.ui.spinners, std::vector<std::string>{"<program.savingProgram>"});
    EXPECT_EQ(fakes.ui.openSpinners, 0);
    EXPECT_TRUE(fakes.syncRequests.empty()) << "unchanged template phases need no sync";
}

TEST(ProgramPageState, AGivenSaveReplacesTheStoreButTheProvisionalRoutinesAreStillSaved)
{
    ProgramPageFakes fakes;
    fakes.addRoutine("r2", "Two", true);
    std::vector<SchedulePtr> handed;
    auto page = fakes.page(ownProgram(), {.onSave = [&](const SchedulePtr &schedule) {
                                              handed.push_back(schedule);
                                              return QtFuture::makeReadyFuture();
                                          }});
    EXPECT_TRUE(settled(page->save(false)));
    EXPECT_TRUE(fakes.stores.empty());
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], page->schedule());
    EXPECT_EQ(fakes.events, std::vector<std::string>{"save routine r2 for alice"});
    EXPECT_TRUE(fakes.ui.closedWith.empty()) << "saving without popOnSuccess keeps the page";
}

TEST(ProgramPageState, AFailedSaveIsShownAndStillAsksBeforeLeaving)
{
    ProgramPageFakes fakes;
    fakes.storeFailure = std::make_exception_ptr(std::runtime_error("disk full"));
    auto page = fakes.page(ownProgram());
    page->schedule()->title = "Edited";
    page->notifyListeners();
    EXPECT_EQ(failureOf<std::runtime_error>(page->save()).what(), std::string("disk full"));
    EXPECT_FALSE(page->isSaved());
    EXPECT_EQ(fakes.ui.errors, std::vector<std::string>{"disk full"});
    ASSERT_EQ(fakes.reports.size(), 1u);
    EXPECT_EQ(fakes.reports[0].message, "Error saving schedule");
    EXPECT_TRUE(fakes.reports[0].fatal);
    EXPECT_TRUE(fakes.wasLogged(LogLevel::severe, "Error saving schedule"));
    EXPECT_EQ(fakes.ui.openSpinners, 0);
    EXPECT_TRUE(fakes.ui.closedWith.empty());
    EXPECT_EQ(page->schedule()->title, "Edited") << "the edits stay";

    // Starting a workout now still asks about the unsaved edits.
    fakes.ui.presses = {""};
    EXPECT_FALSE(settled(page->confirmUnsavedChangesBeforeStartWorkout()));
    EXPECT_EQ(fakes.ui.titles(), std::vector<std::string>{"<program.unsavedChangesDialog.title>"});
}

TEST(ProgramPageState, BeforeAWorkoutStartsUnsavedChangesAreSavedOrDiscarded)
{
    const struct {
        const char *name;
        bool edited;
        bool questionnaireResult;
        std::string press;
        bool answer;
        std::vector<std::string> titles;
        size_t stores;
        bool titleKept;
    } cases[] = {
        {"no changes", false, false, "", true, {}, 0, true},
        {"save", true, false, "<app.general.save>", true, {"<program.unsavedChangesDialog.title>"}, 1, true},
        {"discard", true, false, "<app.general.discard>", true, {"<program.unsavedChangesDialog.title>"}, 0, false},
        {"dismissed", true, false, "", false, {"<program.unsavedChangesDialog.title>"}, 0, true},
        {"new program, cancelled", false, true, "<app.general.cancel>", false, {"<program.startProgramFirstDialog.title>"}, 0, true},
        {"new program, started", false, true, "<program.startProgramFirstDialog.confirmButton>", true,
         {"<program.startProgramFirstDialog.title>"}, 1, true},
    };
    for (const auto &c : cases) {
        ProgramPageFakes fakes;
        auto page = fakes.page(ownProgram(), {.isQuestionnaireResult = c.questionnaireResult});
        if (c.edited) {
            page->schedule()->title = "Edited";
            page->notifyListeners();
        }
        fakes.ui.presses = {c.press};
        EXPECT_EQ(settled(page->confirmUnsavedChangesBeforeStartWorkout()), c.answer) << c.name;
        EXPECT_EQ(fakes.ui.titles(), c.titles) << c.name;
        EXPECT_EQ(fakes.stores.size(), c.stores) << c.name;
        EXPECT_EQ(page->schedule()->title == std::optional<std::string>("Edited"), c.edited && c.titleKept) << c.name;
        EXPECT_TRUE(fakes.ui.closedWith.empty()) << c.name << ": the page stays for the workout";
        if (std::string(c.name) == "discard") {
            EXPECT_EQ(fakes.ui.snackbars, std::vector<std::string>{"<program.programChangesDiscarded>"});
        }
        if (c.stores) {
            // Once saved, the next start asks nothing.
            fakes.ui.dialogs.clear();
            EXPECT_TRUE(settled(page->confirmUnsavedChangesBeforeStartWorkout())) << c.name;
            EXPECT_TRUE(fakes.ui.dialogs.empty()) << c.name;
        }
    }
}

TEST(ProgramPageState, RegeneratingWithoutAQuestionnaireFailsInTheErrorDialog)
{
    ProgramPageFakes fakes;
    Json schedule = ownProgram();
    schedule.erase("questionnaire");
    auto page = fakes.page(schedule);
    EXPECT_EQ(failureOf<std::runtime_error>(page->updateSchedule(true)).what(), std::string("Questionnaire is null"));
    EXPECT_EQ(fakes.ui.errors, std::vector<std::string>{"Questionnaire is null"});
    EXPECT_EQ(fakes.ui.spinners, std::vector<std::string>{"<program.updatingProgram>"});
    EXPECT_EQ(fakes.ui.subtitles, std::vector<std::string>{"<program.updatingProgramSubtitle>"});
    EXPECT_EQ(fakes.ui.openSpinners, 0);
    ASSERT_EQ(fakes.reports.size(), 1u);
    EXPECT_EQ(fakes.reports[0].message, "Error updating schedule");
    EXPECT_TRUE(fakes.reports[0].fatal);
    EXPECT_TRUE(fakes.generatedFrom.empty());
}

TEST(ProgramPageState, ServerFunctionFailuresAreLoggedAndReportedByTheirCode)
{
    const struct {
        std::string code;
        LogLevel level;
        std::string logged;
        std::string reported;
    } cases[] = {
        {"internal", LogLevel::severe, "Firebase Functions internal error: generator crashed", "Firebase Functions internal error"},
        {"unavailable", LogLevel::warning, "Firebase Functions error [unavailable]: generator crashed",
         "Firebase Functions error: unavailable"},
    };
    for (const auto &c : cases) {
        ProgramPageFakes fakes;
        fakes.generate = [&](const SchedulePtr &, const Json &, std::optional<int64_t>) {
            return QtFuture::makeExceptionalFuture<ProgramCreation::Created>(
                std::make_exception_ptr(embedding::PlatformException(c.code, std::string("generator crashed"))));
        };
        auto page = fakes.page(ownProgram());
        const auto failure = failureOf<embedding::PlatformException>(page->updateSchedule(true));
        EXPECT_EQ(failure.code(), c.code);
        EXPECT_TRUE(fakes.wasLogged(c.level, c.logged)) << c.code;
        ASSERT_EQ(fakes.reports.size(), 1u) << c.code;
        EXPECT_EQ(fakes.reports[0].message, c.reported);
        EXPECT_FALSE(fakes.reports[0].fatal);
        EXPECT_EQ(fakes.ui.errors, std::vector<std::string>{"generator crashed"});
    }
}

TEST(ProgramPageState, RegeneratingReplacesTheCopyAndStoresItUnlessProvisional)
{
    for (const bool provisional : {false, true}) {
        ProgramPageFakes fakes;
        fakes.generate = [](const SchedulePtr &current, const Json &questionnaire, std::optional<int64_t>) {
            return QtFuture::makeReadyFuture(generated(current, questionnaire, "Regenerated"));
        };
        auto page = fakes.page(ownProgram(), {.isProvisional = provisional});
        const SchedulePtr shown = page->schedule();
        const SchedulePtr result = settled(page->updateSchedule(true));
        EXPECT_EQ(result, shown) << "the views keep the copy they hold";
        EXPECT_EQ(shown->title, "Regenerated");
        EXPECT_EQ(page->questionnaire()->value("answered", false), true) << "the answered questionnaire is taken";
        EXPECT_EQ(fakes.personalSaves.size(), provisional ? 0u : 1u);
        EXPECT_EQ(fakes.ui.openSpinners, 0);
    }
}

TEST(ProgramPageState, AFailedRegenerationLeavesTheCopyAndQuestionnaireAsTheyWere)
{
    ProgramPageFakes fakes;
    auto page = fakes.page(ownProgram({{"scheduleRounds", 2}}));
    const Json before = page->schedule()->toJson();
    EXPECT_THROW(settled(page->updateScheduleAfter([&] {
                     page->schedule()->scheduleRounds = 3;
                     page->schedule()->startedAt = 5;
                     (*page->questionnaireRef())["modifiedSchedule"] = true;
                 })),
                 std::runtime_error);
    EXPECT_EQ(page->schedule()->toJson(), before);
    EXPECT_EQ(page->questionnaire(), kQuestionnaire);
    EXPECT_FALSE(page->hasChanges()) << "a later save stores nothing that was never generated";

    // Generated but not stored: the answered questionnaire is not kept either, nor the fresh start.
    fakes.generate = [](const SchedulePtr &current, const Json &questionnaire, std::optional<int64_t>) {
        return QtFuture::makeReadyFuture(generated(current, questionnaire, "Regenerated"));
    };
    fakes.personalSaveFailure = std::make_exception_ptr(std::runtime_error("offline"));
    EXPECT_THROW(settled(page->updateSchedule(true)), std::runtime_error);
    EXPECT_THROW(settled(page->startProgramAt(1717977600000)), std::runtime_error);
    EXPECT_EQ(page->schedule()->toJson(), before);
    EXPECT_EQ(page->questionnaire(), kQuestionnaire);
}

TEST(ProgramPageState, LoadsTheDisplayedRoutinesAndKnowsTheMissingOnes)
{
    ProgramPageFakes fakes;
    fakes.addRoutine("r1", "One");
    auto page = fakes.page(ownProgram({{"phases", {phase("a", {day("r1"), day("r2"), day("r1"), day(std::nullopt)})}}}));
    EXPECT_FALSE(page->routinesLoaded());
    EXPECT_FALSE(page->isMissingRoutines());
    const auto found = settled(page->getAllRoutines());
    EXPECT_TRUE(page->routinesLoaded());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.at("r1")->name, "One");
    EXPECT_TRUE(fakes.wasLogged(LogLevel::info, "Routine IDs in schedule: {r1, r2}"));
    fakes.missing = {"r2"};
    EXPECT_TRUE(page->isMissingRoutines());

    fakes.storedSchedules["p1"] = page->originalSchedule();
    EXPECT_TRUE(settled(page->isOverwritingProgram()));
    page->schedule()->id = "other";
    EXPECT_FALSE(settled(page->isOverwritingProgram()));
}

} // namespace
