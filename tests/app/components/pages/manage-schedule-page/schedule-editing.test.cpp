// The schedule editor's body, its options and the rename dialog over the program page's fakes.
#include "components/pages/manage-schedule-page/edit-program-dialog.view-model.h"
#include "components/pages/manage-schedule-page/edit-schedule-view.view-model.h"

#include "../../../blocs/program-page-fixture.h"
#include "blocs/program-page.state.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "support/future-results.h"
#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "utils/app-settings.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

/// A coach's template of one phase with a workout and a rest day.
Json templateSchedule(Json extra = Json::object())
{
    Json schedule = {{"id", "tpl"},
                     {"title", "Strength Template"},
                     {"isTemplate", true},
                     {"creatorUid", "coach"},
                     {"templatePhases", {phase("a", {day("r1"), day(std::nullopt)})}},
                     {"phases", {phase("a", {day("r1"), day(std::nullopt)})}}};
    schedule.update(extra);
    return schedule;
}

/// A client's running copy of the template.
Json clientCopy(Json extra = Json::object())
{
    Json schedule = templateSchedule({{"id", "copy"}, {"isTemplate", false}, {"uid", "alice"}, {"templateId", "tpl"}});
    schedule.update(extra);
    return schedule;
}

/// A client's schedule whose record never said whether it is a template: neither a template nor running.
Json withoutTemplateFlag()
{
    Json schedule = clientCopy();
    schedule.erase("isTemplate");
    return schedule;
}

class ScheduleEditing : public ::testing::Test {
protected:
    ProgramPageFakes fakes;
    FakePreferences preferences;
    AppSettings settings{preferences};
    std::optional<std::string> signedIn = std::string("coach");
    bool isCoach = true;
    bool coachingPlatform = true;
    std::map<std::string, User> users;
    std::optional<QTime> picked;
    std::vector<std::string> events;
    std::unique_ptr<ProgramPageState> state;
    std::unique_ptr<EditScheduleViewModel> editor;

    EditScheduleViewModel::Services services()
    {
        EditScheduleViewModel::Services s;
        s.signedInUid = [this] { return signedIn; };
        s.isCoach = [this] { return isCoach; };
        s.isCoachingPlatform = [this] { return coachingPlatform; };
        s.getScheduleStatus = [this](const std::string &id) {
            const auto found = fakes.storedSchedules.find(id);
            return QtFuture::makeReadyFuture(found == fakes.storedSchedules.end() ? SchedulePtr() : found->second);
        };
        s.getUser = [this](const std::string &uid) {
            const auto found = users.find(uid);
            return QtFuture::makeReadyFuture(found == users.end() ? std::optional<User>() : std::optional(found->second));
        };
        s.openClientPage = [this](const std::string &uid) { events.push_back("client page " + uid); };
        s.openSchedule = [this](const SchedulePtr &schedule) { events.push_back("open " + schedule->id.value_or("")); };
        s.options.settings = &settings;
        s.options.signedInUid = s.signedInUid;
        s.options.pickTime = [this](QTime initial) {
            events.push_back("picker at " + initial.toString("H:mm").toStdString());
            return QtFuture::makeReadyFuture(picked);
        };
        s.options.now = [] { return QTime(18, 30); };
        s.options.locale = [] { return QLocale(QLocale::English, QLocale::UnitedStates); };
        s.options.clearWorkoutReminderNotification = [this] {
            events.push_back("clear reminder");
            return QtFuture::makeReadyFuture();
        };
        s.options.scheduleNextWorkoutReminder = [this](const SequentialSchedule &schedule) {
            events.push_back("reminder of " + schedule.id.value_or(""));
        };
        s.options.showSnackbar = [this](const QString &message) { events.push_back("snackbar " + message.toStdString()); };
        s.options.showSpinnerWhile = [this](const QString &message, std::function<QFuture<void>()> work) {
            events.push_back("spinner " + message.toStdString());
            return work();
        };
        s.options.showError = [this](const QString &error) { events.push_back("error dialog " + error.toStdString()); };
        s.options.reportCaughtException = [this](const std::string &message, const std::string &error, bool fatal) {
            events.push_back("report " + message + ": " + error + (fatal ? " (fatal)" : ""));
        };
        s.clients.fetchSchedulesByTemplate = [](const std::string &) {
            return QtFuture::makeReadyFuture(std::vector<SchedulePtr>());
        };
        return s;
    }

    void open(const Json &schedule, bool editing = false, std::optional<Json> questionnaire = std::nullopt)
    {
        ProgramPageState::Options options;
        options.editMode = editing;
        options.reorderMode = editing;
        options.questionnaire = std::move(questionnaire);
        editor.reset();
        state = fakes.page(schedule, std::move(options));
        editor = std::make_unique<EditScheduleViewModel>(*state, services());
        drainEvents();
    }

    ScheduleOptionsViewModel &options() { return *editor->options(); }
};

struct LayoutCase {
    const char *name;
    Json schedule;
    double width;
    bool editing;
    // Where the blocks go.
    bool clientPanel, clientInline, clientsPanel, clientsInline, library;
    bool upcoming;
};

class EditorLayout : public ScheduleEditing, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(EditorLayout, PlacesTheBlocksByScheduleModeAndWidth)
{
    const LayoutCase &c = GetParam();
    open(c.schedule, c.editing);
    editor->setWindowWidth(c.width);
    EXPECT_EQ(editor->showClientPanel(), c.clientPanel);
    EXPECT_EQ(editor->showClientBlockInline(), c.clientInline);
    EXPECT_EQ(editor->showClientsPanel(), c.clientsPanel);
    EXPECT_EQ(editor->showClientsInline(), c.clientsInline);
    EXPECT_EQ(editor->showLibraryPanel(), c.library);
    EXPECT_EQ(editor->showUpcoming(), c.upcoming);
    EXPECT_EQ(editor->showCalendar(), c.upcoming);
    EXPECT_EQ(editor->showFullSchedule(), !c.upcoming);
    EXPECT_EQ(editor->clients() != nullptr, c.clientsPanel || c.clientsInline);
}

INSTANTIATE_TEST_SUITE_P(
    , EditorLayout,
    ::testing::Values(
        LayoutCase{"templateAt1200", templateSchedule(), 1200, false, false, false, true, false, false, false},
        LayoutCase{"templateAt1199", templateSchedule(), 1199, false, false, false, false, true, false, false},
        LayoutCase{"editedTemplateAt1600", templateSchedule(), 1600, true, false, false, false, false, true, false},
        LayoutCase{"editedTemplateAt1199", templateSchedule(), 1199, true, false, false, false, false, false, false},
        LayoutCase{"anotherCoachsTemplate", templateSchedule({{"creatorUid", "other"}}), 1600, false, false, false, false,
                   false, false, false},
        LayoutCase{"clientCopyAt1200", clientCopy(), 1200, false, true, false, false, false, false, true},
        LayoutCase{"clientCopyAt1199", clientCopy(), 1199, false, false, true, false, false, false, true},
        LayoutCase{"isTemplateAbsent", withoutTemplateFlag(), 1200, false, true, false, false, false, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScheduleEditing, OutsideTheCoachingPlatformOrForAnAthleteThereIsNoClientBlock)
{
    coachingPlatform = false;
    open(clientCopy());
    editor->setWindowWidth(1600);
    EXPECT_TRUE(editor->isClientView());
    EXPECT_FALSE(editor->showClientPanel());
    editor->setWindowWidth(800);
    EXPECT_FALSE(editor->showClientBlockInline());
    EXPECT_FALSE(editor->isOwnTemplate()) << "a template is the coach's own only on the coaching platform";

    coachingPlatform = true;
    isCoach = false;
    open(clientCopy());
    editor->setWindowWidth(1600);
    EXPECT_FALSE(editor->isClientView());
    EXPECT_FALSE(editor->showClientPanel());
}

TEST_F(ScheduleEditing, AScheduleThatIsNotFoundShowsOnlyThatAndNeverLoadsItsBlocks)
{
    ProgramPageState::Options options;
    options.id = "missing";
    editor.reset();
    state = fakes.make(std::move(options));
    editor = std::make_unique<EditScheduleViewModel>(*state, services());
    drainEvents();
    EXPECT_TRUE(editor->scheduleNotFound());
    EXPECT_EQ(editor->templateState(), EditScheduleViewModel::TemplateState::None);
    EXPECT_EQ(editor->clients(), nullptr);
}

TEST_F(ScheduleEditing, TheClientBlockNamesTheClientAndLoadsTheTemplate)
{
    struct Case {
        const char *name;
        Json schedule;
        bool templateStored;
        EditScheduleViewModel::TemplateState state;
        const char *templateTitle;
    };
    users["alice"] = User::fromJson({{"username", "Alice A."}, {"email", "alice@example.com"}});
    for (const Case &c : {
             Case{"no templateId", clientCopy({{"templateId", nullptr}}), true, EditScheduleViewModel::TemplateState::None,
                  "Template Name"},
             Case{"a stored template", clientCopy(), true, EditScheduleViewModel::TemplateState::Found, "Strength Template"},
             Case{"an untitled template", clientCopy(), true, EditScheduleViewModel::TemplateState::Found, "Template Name"},
             Case{"a deleted template", clientCopy(), false, EditScheduleViewModel::TemplateState::NotFound, "Template Name"},
         }) {
        SCOPED_TRACE(c.name);
        fakes.storedSchedules.clear();
        if (c.templateStored) {
            Json stored = templateSchedule();
            if (std::string(c.templateTitle) == "Template Name")
                stored.erase("title");
            fakes.storedSchedules["tpl"] = SequentialSchedule::fromJson(stored);
        }
        open(c.schedule);
        EXPECT_EQ(editor->clientName(), "Alice A.");
        EXPECT_EQ(editor->templateState(), c.state);
        EXPECT_EQ(editor->templateTitle(), c.templateTitle);
        events.clear();
        editor->openClient();
        editor->openTemplate();
        std::vector<std::string> expected{"client page alice"};
        if (c.state == EditScheduleViewModel::TemplateState::Found)
            expected.push_back("open tpl");
        EXPECT_EQ(events, expected);
    }
    // A client whose document cannot be found is named by the schedule's uid.
    users.clear();
    open(clientCopy());
    EXPECT_EQ(editor->clientName(), "alice");
}

TEST_F(ScheduleEditing, TheTitleFallsBackToProgramNameAndIsEditedOnlyInEditMode)
{
    open(templateSchedule({{"title", ""}}));
    EXPECT_EQ(editor->title(), "Program Name");
    EXPECT_FALSE(editor->canEditTitle());
    open(templateSchedule(), true);
    EXPECT_EQ(editor->title(), "Strength Template");
    EXPECT_TRUE(editor->canEditTitle());
}

TEST_F(ScheduleEditing, AQuestionnaireEvenAnEmptyOneHidesEveryOption)
{
    open(clientCopy(), false, Json::object());
    EXPECT_FALSE(options().isVisible());
    open(clientCopy());
    EXPECT_TRUE(options().isVisible());
}

TEST_F(ScheduleEditing, OnlyTheUsersOwnScheduleThatIsNoTemplateOffersTheReminder)
{
    struct Case {
        const char *name;
        Json schedule;
        bool shown;
    };
    signedIn = "alice";
    for (const Case &c : {Case{"own copy", clientCopy(), true}, Case{"another user's copy", clientCopy({{"uid", "bob"}}), false},
                          Case{"own template", clientCopy({{"isTemplate", true}}), false},
                          Case{"template without owner", templateSchedule(), false}}) {
        open(c.schedule);
        EXPECT_EQ(options().showReminder(), c.shown) << c.name;
    }
}

TEST_F(ScheduleEditing, TheMissedWorkoutLineNamesTheStoredBehaviour)
{
    struct Case {
        Json value;
        const char *text;
    };
    for (const Case &c : {Case{nullptr, "Automatic Rescheduling"}, Case{0, "Automatic Rescheduling"}, Case{1, "No Rescheduling"},
                          Case{2, "Rescheduling only to selected weekdays"}, Case{7, "Automatic Rescheduling"}}) {
        open(clientCopy({{"handleMissedWorkouts", c.value}}));
        EXPECT_EQ(options().missedWorkoutBehaviorText(), c.text) << c.value.dump();
    }
    options().setMissedWorkoutBehavior(1);
    EXPECT_EQ(state->schedule()->handleMissedWorkouts, 1);
    EXPECT_TRUE(state->hasChanges());
}

TEST_F(ScheduleEditing, TheReminderStatusShowsTheStoredTimeAndWhetherItIsOn)
{
    signedIn = "alice";
    open(clientCopy());
    EXPECT_EQ(options().reminderStatus(), "");
    EXPECT_EQ(options().reminderLabel(), "Set Workout Reminder Notification");
    (void)settings.setWorkoutReminderTime("7:5");
    EXPECT_EQ(options().reminderStatus(), "Reminder set for 7:05 AM is disabled");
    settings.setEnableWorkoutReminder(true);
    EXPECT_EQ(options().reminderStatus(), "Reminder set for 7:05 AM is active");
    EXPECT_EQ(options().reminderLabel(), "Disable Workout Reminder Notification");
}

TEST_F(ScheduleEditing, SwitchingTheReminderOnSetsItOnlyForTheUsersOwnRunningSchedule)
{
    signedIn = "alice";
    struct Case {
        const char *name;
        Json schedule;
        std::vector<std::string> expected;
    };
    for (const Case &c : {
             Case{"a running copy", clientCopy({{"isStarted", true}}),
                  {"picker at 18:30", "reminder of copy", "snackbar Workout reminder notifications enabled"}},
             Case{"a copy not started", clientCopy({{"isStarted", false}}),
                  {"picker at 18:30", "snackbar Workout reminder notifications enabled"}},
         }) {
        SCOPED_TRACE(c.name);
        settings.setEnableWorkoutReminder(false);
        (void)settings.setWorkoutReminderTime(std::nullopt);
        open(c.schedule);
        events.clear();
        picked = std::nullopt;
        options().toggleReminder();
        drainEvents();
        EXPECT_EQ(events, std::vector<std::string>{"picker at 18:30"}) << "a dismissed picker changes nothing";
        EXPECT_FALSE(settings.enableWorkoutReminder());

        events.clear();
        picked = QTime(7, 5);
        options().toggleReminder();
        drainEvents();
        EXPECT_EQ(events, c.expected);
        EXPECT_TRUE(settings.enableWorkoutReminder());
        EXPECT_EQ(settings.workoutReminderTime(), "7:5");
    }

    // Off cancels the pending reminder and forgets the time; the next picker opens at the current time.
    events.clear();
    options().toggleReminder();
    EXPECT_EQ(events, (std::vector<std::string>{"clear reminder", "snackbar Workout reminder disabled"}));
    EXPECT_FALSE(settings.enableWorkoutReminder());
    EXPECT_EQ(settings.workoutReminderTime(), std::nullopt);
}

TEST_F(ScheduleEditing, TheEditingSwitchMergesTheTemplateOnlyWhenLeavingAndOnlyWhenItChanged)
{
    open(templateSchedule());
    options().toggleScheduleEditing();
    drainEvents();
    EXPECT_TRUE(state->editMode());
    EXPECT_TRUE(state->isReorderMode());
    EXPECT_EQ(options().editLabel(), "Disable Schedule Edit");
    EXPECT_EQ(fakes.syncRequests.size(), 0u) << "turning it on never syncs";

    // Unchanged template phases: no call to the server, both flags still turn.
    options().toggleScheduleEditing();
    drainEvents();
    EXPECT_FALSE(state->editMode());
    EXPECT_FALSE(state->isReorderMode());
    EXPECT_EQ(fakes.syncRequests.size(), 0u);
    EXPECT_EQ(events, std::vector<std::string>{"spinner Syncing current schedule with changes"});
}

TEST_F(ScheduleEditing, AFailedMergeIsReportedAndShownAndKeepsBothModes)
{
    fakes.sync = [](const Json &) {
        return QtFuture::makeExceptionalFuture<Json>(std::make_exception_ptr(std::runtime_error("server down")));
    };
    // The switch, the calendar's edit button and the template card's Done all merge first.
    for (const auto &leave : std::vector<std::function<void()>>{[this] { options().toggleScheduleEditing(); },
                                                                [this] { editor->calendarEdit(); },
                                                                [this] { options().finishScheduleEditing(); }}) {
        open(templateSchedule(), true);
        state->schedule()->templatePhases->push_back(SchedulePhase::fromJson(phase("b", {day("r2")})));
        events.clear();
        leave();
        drainEvents();
        EXPECT_EQ(fakes.syncRequests.size(), 1u);
        fakes.syncRequests.clear();
        EXPECT_TRUE(state->editMode());
        EXPECT_TRUE(state->isReorderMode());
        EXPECT_EQ(events, (std::vector<std::string>{"spinner Syncing current schedule with changes",
                                                    "report Error syncing phases from template: server down",
                                                    "error dialog server down"}));
    }

    // Once the merge works, Done leaves both modes.
    fakes.sync = [](const Json &) { return QtFuture::makeReadyFuture(Json{{"changed", false}}); };
    options().finishScheduleEditing();
    drainEvents();
    EXPECT_FALSE(state->editMode());
    EXPECT_FALSE(state->isReorderMode());
}

TEST(EditProgramDialog, AnEmptyNameStaysWithItsMessageSpacesPassAndCancelKeepsTheTitle)
{
    auto schedule = SequentialSchedule::fromJson({{"id", "s1"}, {"title", "Old"}});
    std::vector<bool> finished;
    {
        EditProgramDialogViewModel dialog(schedule);
        QObject::connect(&dialog, &EditProgramDialogViewModel::finished, [&](bool accepted) { finished.push_back(accepted); });
        EXPECT_EQ(dialog.name(), "Old");
        dialog.setName("Typed");
        EXPECT_EQ(schedule->title, "Old") << "typing changes only the dialog's copy";
        dialog.cancel();
        EXPECT_EQ(schedule->title, "Old");
    }
    {
        EditProgramDialogViewModel dialog(schedule);
        QObject::connect(&dialog, &EditProgramDialogViewModel::finished, [&](bool accepted) { finished.push_back(accepted); });
        dialog.setName("");
        EXPECT_FALSE(dialog.done());
        EXPECT_EQ(dialog.errorText(), "Please enter a name");
        EXPECT_EQ(schedule->title, "Old");
        dialog.setName("   ");
        EXPECT_TRUE(dialog.done());
        EXPECT_EQ(schedule->title, "   ");
    }
    EXPECT_EQ(finished, (std::vector<bool>{false, true}));
}

/// The dialog that names a program not yet on a page: the profile's "New" and the create-program button.
TEST(EditProgramDialog, ANewProgramIsNamedOverTheWindowsDialogsOnlyByDone)
{
    DialogStack stack;
    const auto topModel = [&stack] {
        return qobject_cast<EditProgramDialogViewModel *>(
            stack.data(stack.index(stack.count() - 1), DialogStack::BodyModelRole).value<QObject *>());
    };
    const auto topId = [&stack] { return stack.data(stack.index(stack.count() - 1), DialogStack::DialogIdRole).toInt(); };

    auto program = SequentialSchedule::fromJson({{"id", "new"}, {"title", "New Program"}});
    auto named = openEditProgramDialog(stack, program);
    ASSERT_EQ(stack.count(), 1);
    const QModelIndex top = stack.index(0);
    EXPECT_EQ(stack.data(top, DialogStack::KindRole).value<DialogStack::Kind>(), DialogStack::Kind::Custom);
    EXPECT_EQ(stack.data(top, DialogStack::TitleRole).toString(), "Edit Program");
    EXPECT_FALSE(stack.data(top, DialogStack::DismissibleRole).toBool()) << "a click beside it must not drop the name";
    stack.dismiss(topId());
    EXPECT_EQ(stack.count(), 1);
    ASSERT_NE(topModel(), nullptr);
    topModel()->setName("");
    EXPECT_FALSE(topModel()->done());
    EXPECT_EQ(stack.count(), 1);
    topModel()->setName("Summer Block");
    EXPECT_TRUE(topModel()->done());
    EXPECT_TRUE(settled(named));
    EXPECT_EQ(program->title, "Summer Block");
    EXPECT_EQ(stack.count(), 0);

    auto cancelled = openEditProgramDialog(stack, program);
    topModel()->setName("Other");
    topModel()->cancel();
    EXPECT_FALSE(settled(cancelled));
    EXPECT_EQ(program->title, "Summer Block");
    drainEvents();
}

} // namespace
