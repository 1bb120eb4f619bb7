#include "components/shared/reminders/time-of-day-picker.view-model.h"
#include "components/shared/reminders/workout-reminder-input.view-model.h"

#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "utils/app-settings.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

struct Fixture {
    movara::test_support::FakePreferences preferences;
    AppSettings settings{preferences};
    std::optional<QTime> picked;
    std::optional<QTime> pickerShownAt;
    bool permissionAllowed = true;
    int permissionRequests = 0;
    std::vector<std::string> done;

    WorkoutReminderInputViewModel::Services services()
    {
        return {
            .reminders =
                {
                    .settings = &settings,
                    .scheduleNextWorkoutReminders = [this] { done.push_back("schedule"); },
                    .clearWorkoutReminderNotification =
                        [this] {
                            done.push_back("clear");
                            return QtFuture::makeReadyFuture();
                        },
                },
            .pickTime =
                [this](QTime initial) {
                    pickerShownAt = initial;
                    return QtFuture::makeReadyFuture(picked);
                },
            .requestPermission =
                [this] {
                    ++permissionRequests;
                    return QtFuture::makeReadyFuture(permissionAllowed);
                },
            .now = [] { return QTime(18, 30); },
            .locale = [] { return QLocale(QLocale::German); },
        };
    }
};

} // namespace

TEST(WorkoutReminderInput, WithoutATimeOnlyOffersToSetOne)
{
    Fixture f;
    WorkoutReminderInputViewModel input(f.services());
    EXPECT_FALSE(input.hasTime());
    EXPECT_EQ(input.pickTimeText(), QStringLiteral("Set reminder time"));
    EXPECT_EQ(input.statusText(), QStringLiteral("Timer not set"));
    input.pickTime();
    drainEvents();
    EXPECT_EQ(f.pickerShownAt, QTime(18, 30)) << "the picker starts at the time of day";
}

TEST(WorkoutReminderInput, PickingStoresTheShortFormAndSwitchesOn)
{
    for (const bool allowed : {true, false}) {
        Fixture f;
        f.picked = QTime(7, 5);
        f.permissionAllowed = allowed;
        WorkoutReminderInputViewModel input(f.services());
        input.pickTime();
        drainEvents();
        EXPECT_EQ(std::get<std::string>(f.preferences.values.at("WORKOUT_REMINDER_TIME")), "7:5") << allowed;
        EXPECT_TRUE(f.settings.enableWorkoutReminder()) << "whatever the permission";
        EXPECT_EQ(f.done, std::vector<std::string>{"schedule"});
        EXPECT_EQ(input.statusText(), QStringLiteral("Timer set for 07:05 is active"));
        EXPECT_EQ(input.pickTimeText(), QStringLiteral("Change reminder time"));
        EXPECT_EQ(input.toggleText(), QStringLiteral("Disable"));
    }
}

TEST(WorkoutReminderInput, ADismissedPickerChangesNothingAndAsksNothing)
{
    Fixture f;
    WorkoutReminderInputViewModel input(f.services());
    input.pickTime();
    drainEvents();
    EXPECT_EQ(f.permissionRequests, 0);
    EXPECT_TRUE(f.preferences.values.empty());
    EXPECT_TRUE(f.done.empty());
}

TEST(WorkoutReminderInput, DisablingCancelsAndKeepsTheTime)
{
    Fixture f;
    (void)f.settings.setWorkoutReminderTime(std::string("7:5"));
    f.settings.setEnableWorkoutReminder(true);
    WorkoutReminderInputViewModel input(f.services());
    EXPECT_EQ(f.pickerShownAt, std::nullopt);
    input.toggle();
    EXPECT_EQ(f.done, std::vector<std::string>{"clear"});
    EXPECT_FALSE(f.settings.enableWorkoutReminder());
    EXPECT_EQ(input.statusText(), QStringLiteral("Timer set for 07:05 is disabled"));
    EXPECT_EQ(input.toggleText(), QStringLiteral("Enable"));

    input.toggle();
    drainEvents();
    EXPECT_EQ(f.permissionRequests, 1);
    EXPECT_TRUE(f.settings.enableWorkoutReminder());
    EXPECT_EQ(f.done, (std::vector<std::string>{"clear", "schedule"}));

    input.pickTime();
    drainEvents();
    EXPECT_EQ(f.pickerShownAt, QTime(7, 5)) << "the picker starts at the stored time";
}

TEST(TimeOfDayPicker, TwelveHourWheelsKeepTheTimeOfDay)
{
    TimeOfDayPickerViewModel picker(QTime(19, 5), true, {QStringLiteral("AM"), QStringLiteral("PM")});
    EXPECT_EQ(picker.hourLabels().at(picker.hourIndex()), QStringLiteral("7"));
    EXPECT_EQ(picker.periodIndex(), 1);
    picker.setHourIndex(0);
    EXPECT_EQ(picker.time(), QTime(12, 5)) << "12 in the afternoon is noon";
    picker.setPeriodIndex(0);
    EXPECT_EQ(picker.time(), QTime(0, 5));
    picker.setMinute(59);
    EXPECT_EQ(picker.time(), QTime(0, 59));

    TimeOfDayPickerViewModel day(QTime(7, 5), false, {});
    EXPECT_EQ(day.hourLabels().size(), 24);
    day.setHourIndex(23);
    EXPECT_EQ(day.time(), QTime(23, 5));
    EXPECT_FALSE(TimeOfDayPickerViewModel::localeUses12Hour(QLocale(QLocale::German)));
    EXPECT_TRUE(TimeOfDayPickerViewModel::localeUses12Hour(QLocale(QLocale::English, QLocale::UnitedStates)));
}
