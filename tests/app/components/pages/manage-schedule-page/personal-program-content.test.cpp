#include "components/pages/manage-schedule-page/personal-program-faq.view-model.h"
#include "components/pages/manage-schedule-page/personal-program-page.view-model.h"
#include "components/pages/manage-schedule-page/program-calendar-widget.view-model.h"
#include "components/pages/manage-schedule-page/program-journey-sections.view-model.h"
#include "components/pages/manage-schedule-page/quick-reminder.view-model.h"

#include "../../../blocs/program-page-fixture.h"
#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "support/text-switch.h"
#include "utils/app-settings.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

const Json kContentWeekdayAnswers = {{"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}}}};

struct PersonalContentPage {
    ProgramPageFakes fakes;
    std::unique_ptr<ProgramPageState> state;
    std::vector<std::string> events;

    explicit PersonalContentPage(Json extra = Json::object())
    {
        Json schedule = {{"id", "p1"},
                         {"uid", "alice"},
                         {"questionnaire", kContentWeekdayAnswers},
                         {"programVersion", 5},
                         {"phases", {phase("a", {day("r1"), day("r2")})}}};
        schedule.update(extra);
        state = fakes.page(schedule);
    }

    std::unique_ptr<ProgramCalendarWidgetViewModel> calendarWidget(std::optional<bool> explanationAnswer)
    {
        ProgramCalendarWidgetViewModel::Services s;
        s.explainSkipToDay = [this, explanationAnswer] {
            events.push_back("explain");
            return QtFuture::makeReadyFuture(explanationAnswer);
        };
        s.showSpinnerWhile = [this](const QString &message, std::function<QFuture<void>()> work) {
            events.push_back("spinner " + message.toStdString());
            return work();
        };
        return std::make_unique<ProgramCalendarWidgetViewModel>(*state, std::move(s));
    }
};

} // namespace

TEST(ProgramCalendarWidget, SkipToDayTurnsOnOnlyAfterTheExplanationAndOffAtOnce)
{
    for (const std::optional<bool> answer : {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>()}) {
        PersonalContentPage content;
        auto widget = content.calendarWidget(answer);
        settled(widget->toggleSkipToAndAwait());
        EXPECT_EQ(widget->skipToMode(), answer == true);
        EXPECT_EQ(content.events, std::vector<std::string>{"explain"});
    }
    // Highlighted while on: a press ends the mode without asking again.
    PersonalContentPage content;
    auto widget = content.calendarWidget(true);
    content.state->setSkipToMode(true);
    settled(widget->toggleSkipToAndAwait());
    EXPECT_FALSE(widget->skipToMode());
    EXPECT_TRUE(content.events.empty());
}

TEST(ProgramCalendarWidget, LeavingTheReorderMergesTheEditsFirstAndDoneLeavesBothModes)
{
    PersonalContentPage content;
    auto widget = content.calendarWidget(true);
    settled(widget->toggleReorderAndAwait());
    EXPECT_TRUE(widget->reorderMode());
    EXPECT_TRUE(content.events.empty()) << "entering the reorder syncs nothing";

    settled(widget->toggleReorderAndAwait());
    EXPECT_FALSE(widget->reorderMode());
    EXPECT_EQ(content.events, std::vector<std::string>{"spinner Syncing current schedule with changes"});

    content.state->setEditModes(true, true);
    settled(widget->finishReorderAndAwait());
    EXPECT_FALSE(content.state->isReorderMode());
    EXPECT_FALSE(content.state->editMode());
}

TEST(ProgramCalendarWidget, TheDivergenceCardNamesTheChosenWeekdays)
{
    PersonalContentPage content;
    auto widget = content.calendarWidget(true);
    EXPECT_EQ(widget->selectedWeekdayNames(), (QStringList{"Monday", "Wednesday", "Friday"}));
    EXPECT_TRUE(widget->divergenceText().contains("from your selected weekdays (Monday, Wednesday, Friday). You can"));

    // Planned by a weekly count: no day is named.
    PersonalContentPage byCount(Json{{"questionnaire", {{"schedule", {{"frequency", 3}}}}}});
    EXPECT_TRUE(byCount.calendarWidget(true)->selectedWeekdayNames().isEmpty());
}

TEST(ProgramJourneySections, AnExecutedEvolutionClosesTheTreeAndAFailedOneLeavesItOpen)
{
    for (const bool executed : {true, false}) {
        PersonalContentPage content;
        std::vector<std::string> calls;
        ProgramJourneySectionsViewModel sections(
            *content.state,
            {.executeEvolution =
                 [&](const std::string &id, bool reverse) {
                     calls.push_back("execute " + id + (reverse ? " reversed" : ""));
                     return QtFuture::makeReadyFuture(executed);
                 },
             .closeTopRoute = [&] { calls.push_back("close"); }});
        ASSERT_NE(sections.evolutionHandler(), nullptr);
        EXPECT_EQ(settled(sections.evolutionHandler()->execute()("ev1", true)), executed);
        if (executed)
            EXPECT_EQ(calls, (std::vector<std::string>{"execute ev1 reversed", "close"}));
        else
            EXPECT_EQ(calls, std::vector<std::string>{"execute ev1 reversed"});
    }
}

TEST(ProgramJourneySections, SectionsFollowTheProgramsJourneysAndCategories)
{
    PersonalContentPage empty(Json{{"goalJourneys", Json::object()}, {"evolutionCategories", Json::array()}});
    ProgramJourneySectionsViewModel none(*empty.state, {});
    EXPECT_TRUE(none.goalJourneys().isEmpty());
    EXPECT_TRUE(none.evolutionCategories().isEmpty());

    PersonalContentPage content(Json{{"goalJourneys", {{"j1", {{"id", "j1"}, {"name", "Handstand"}}}}},
                                {"evolutionCategories", {{{"name", "Levers"}, {"abilities", {"frontLever"}}}}}});
    ProgramJourneySectionsViewModel sections(*content.state, {});
    ASSERT_EQ(sections.goalJourneys().size(), 1);
    EXPECT_EQ(sections.goalJourneys()[0].toMap().value("name"), "Handstand");
    ASSERT_EQ(sections.evolutionCategories().size(), 1);
    EXPECT_EQ(sections.evolutionCategories()[0].toMap().value("name"), "Levers");
    // A new record at each change: the cards know a program by its object.
    const ScheduleRecord before = sections.schedule();
    content.state->notifyListeners();
    EXPECT_FALSE(sections.schedule() == before);
}

TEST(PersonalProgramExplanation, AtMostOnePanelIsOpen)
{
    PersonalContentPage content(Json{{"scheduleExplanationItems", {{{"title", "Why"}}, Json::object()}}});
    PersonalProgramPageViewModel page(*content.state, {});
    ASSERT_EQ(page.explanationItems().size(), 2);
    EXPECT_EQ(page.expandedExplanationIndex(), -1);
    page.toggleExplanation(0);
    page.toggleExplanation(1); // an untitled panel opens too, and closes the first
    EXPECT_EQ(page.expandedExplanationIndex(), 1);
    page.toggleExplanation(1);
    EXPECT_EQ(page.expandedExplanationIndex(), -1);
}

TEST(PersonalProgramMoreSettings, AdvancedConfigurationsNeedAnAbilityConfigurationOnEveryPhase)
{
    PersonalContentPage missing(Json{{"phases", {phase("a", {day("r1")}), phase("b", {day("r2")})}}});
    missing.state->schedule()->phases->at(0).abilityConfig = AbilityConfigGroup::blank();
    PersonalProgramPageViewModel partly(*missing.state, {});
    EXPECT_TRUE(partly.canAdjustProgramSettings());
    EXPECT_FALSE(partly.canOpenAdvancedConfigurations());

    missing.state->schedule()->phases->at(1).abilityConfig = AbilityConfigGroup::blank();
    EXPECT_TRUE(partly.canOpenAdvancedConfigurations());
}

TEST(PersonalProgramFaq, TenQuestionsInTheirOrder)
{
    PersonalProgramFaqViewModel faq;
    EXPECT_EQ(faq.title(), "Frequently Asked Questions");
    ASSERT_EQ(faq.entries().size(), 10);
    EXPECT_EQ(faq.entries().front().toMap().value("question"), "What happens if I miss a workout?");
    EXPECT_EQ(faq.entries().back().toMap().value("question"), "Having other questions?");
    EXPECT_FALSE(faq.entries().back().toMap().value("answer").toString().isEmpty());
}

// A program page made before the chosen language's texts arrived (the first page of a start in German, say) or
// open during a switch shows every heading and question in the new language at once.
TEST(PersonalProgramTexts, FollowASwitchToGermanAndFrench)
{
    PersonalProgramFaqViewModel faq;
    ProgramPageFakes fakes;
    const auto state = fakes.page(Json{{"id", "p1"}, {"uid", "alice"}, {"phases", Json::array()}});
    PersonalProgramPageViewModel page(*state, {});
    for (const AppLocale locale : {AppLocale::de, AppLocale::fr})
        for (QObject *model : std::initializer_list<QObject *>{&faq, &page}) {
            const test_support::TextSwitch switched = test_support::switchTextsOf(*model, locale);
            EXPECT_FALSE(switched.changed.isEmpty()) << model->metaObject()->className();
            EXPECT_TRUE(switched.silent.isEmpty())
                << model->metaObject()->className() << " kept the old language: " << switched.silent.join(", ").toStdString();
        }
}

namespace {

struct QuickReminderRig {
    FakePreferences preferences;
    AppSettings settings{preferences};
    std::optional<QTime> picked;
    std::optional<QTime> pickerShownAt;
    bool permissionAllowed = true;
    std::vector<std::string> done;

    QuickReminderViewModel::Services services()
    {
        QuickReminderViewModel::Services s;
        s.input.reminders = {.settings = &settings,
                             .scheduleNextWorkoutReminders = [this] { done.push_back("schedule"); },
                             .clearWorkoutReminderNotification =
                                 [this] {
                                     done.push_back("clear");
                                     return QtFuture::makeReadyFuture();
                                 }};
        s.input.pickTime = [this](QTime initial) {
            pickerShownAt = initial;
            return QtFuture::makeReadyFuture(picked);
        };
        s.input.requestPermission = [this] {
            done.push_back("permission");
            return QtFuture::makeReadyFuture(permissionAllowed);
        };
        s.input.now = [] { return QTime(18, 30); };
        s.input.locale = [] { return QLocale(QLocale::German); };
        s.showSnackbar = [this](const QString &text) { done.push_back("snackbar " + text.toStdString()); };
        return s;
    }
};

} // namespace

TEST(QuickReminder, FivePastSevenIsStoredWithoutLeadingZeroWhateverThePermission)
{
    for (const bool allowed : {true, false}) {
        QuickReminderRig r;
        r.picked = QTime(7, 5);
        r.permissionAllowed = allowed;
        QuickReminderViewModel reminder(r.services());
        EXPECT_EQ(reminder.label(), "Set Workout Reminder Notification");
        EXPECT_EQ(reminder.iconName(), "alarm");
        settled(reminder.toggleAndAwait());
        EXPECT_EQ(r.pickerShownAt, QTime(18, 30)) << "no stored time: the picker starts now";
        EXPECT_EQ(std::get<std::string>(r.preferences.values.at("WORKOUT_REMINDER_TIME")), "7:5");
        EXPECT_TRUE(reminder.isOn());
        EXPECT_EQ(reminder.iconName(), "alarm_on");
        EXPECT_EQ(reminder.label(), "07:05");
        EXPECT_EQ(r.done, (std::vector<std::string>{"permission", "schedule",
                                                    "snackbar Workout reminder notifications enabled"}));
    }
}

// Made before the chosen language's texts arrived, the reminder chip speaks that language once they do.
TEST(QuickReminder, TheLabelFollowsASwitchOfLanguage)
{
    QuickReminderRig r;
    QuickReminderViewModel reminder(r.services());
    for (const AppLocale locale : {AppLocale::de, AppLocale::fr}) {
        const test_support::TextSwitch switched = test_support::switchTextsOf(reminder, locale);
        EXPECT_TRUE(switched.changed.contains("label"));
        EXPECT_TRUE(switched.silent.isEmpty()) << switched.silent.join(", ").toStdString();
    }
}

TEST(QuickReminder, CancellingThePickerChangesNothing)
{
    QuickReminderRig r;
    QuickReminderViewModel reminder(r.services());
    settled(reminder.toggleAndAwait());
    EXPECT_FALSE(reminder.isOn());
    EXPECT_FALSE(r.preferences.values.contains("WORKOUT_REMINDER_TIME"));
    EXPECT_TRUE(r.done.empty());
}

TEST(QuickReminder, SwitchingOffCancelsTheNotificationAndForgetsTheTime)
{
    QuickReminderRig r;
    settled(r.settings.setWorkoutReminderTime(std::string("6:45")));
    r.settings.setEnableWorkoutReminder(true);
    QuickReminderViewModel reminder(r.services());
    EXPECT_EQ(reminder.label(), "06:45");
    settled(reminder.toggleAndAwait());
    EXPECT_FALSE(reminder.isOn());
    EXPECT_FALSE(r.settings.workoutReminderTime().has_value());
    EXPECT_EQ(r.done, (std::vector<std::string>{"clear", "snackbar Workout reminder disabled"}));
}

TEST(QuickReminder, AnUnreadableTimeReadsActiveAndThePickerStartsNow)
{
    QuickReminderRig r;
    settled(r.settings.setWorkoutReminderTime(std::string("seven")));
    QuickReminderViewModel off(r.services());
    r.picked.reset();
    settled(off.toggleAndAwait());
    EXPECT_EQ(r.pickerShownAt, QTime(18, 30));
    r.settings.setEnableWorkoutReminder(true);
    EXPECT_EQ(off.label(), "active");
}

namespace {

SchedulePtr reminderCandidate(const Json &json) { return SequentialSchedule::fromJson(json); }

} // namespace

TEST(WorkoutReminderProgram, OnlyTheSignedInUsersOwnStartedPersonalProgramSchedulesTheReminder)
{
    const SchedulePtr client = reminderCandidate({{"id", "ACADEMY_SCHEDULE_BUILDER_ID"}, {"uid", "bob"}, {"isStarted", true}});
    const SchedulePtr templ = reminderCandidate({{"id", "t1"}, {"isTemplate", true}, {"isStarted", true}});
    const SchedulePtr other = reminderCandidate({{"id", "coach-plan"}, {"uid", "alice"}, {"isStarted", true}});
    const SchedulePtr unstarted = reminderCandidate({{"id", "ACADEMY_SCHEDULE_BUILDER_ID"}, {"uid", "alice"}});
    const SchedulePtr own = reminderCandidate({{"id", "ACADEMY_SCHEDULE_BUILDER_ID"}, {"uid", "alice"}, {"isStarted", true}});
    const std::vector<SchedulePtr> cached = {client, templ, other, unstarted, own};
    EXPECT_EQ(WorkoutReminderSwitch::reminderProgram(cached, std::string("alice")), own);
    EXPECT_EQ(WorkoutReminderSwitch::reminderProgram({client, templ, other, unstarted}, std::string("alice")), nullptr);
    EXPECT_EQ(WorkoutReminderSwitch::reminderProgram(cached, std::nullopt), nullptr) << "signed out";
}
