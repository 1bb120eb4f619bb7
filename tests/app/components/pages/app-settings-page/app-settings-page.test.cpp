#include "components/pages/app-settings-page/app-settings-page.view-model.h"

#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "utils/app-settings.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

/// The device preferences over memory, the account and what the page did.
struct AppSettingsPageFixture {
    movara::test_support::FakePreferences preferences;
    AppSettings settings{preferences};
    bool signedIn = true;
    bool hasUser = true;
    bool isAdmin = false;
    std::vector<std::string> done;
    std::shared_ptr<QPromise<bool>> confirm;
    std::shared_ptr<QPromise<bool>> deletion;

    AppSettingsPageViewModel::Services services()
    {
        AppSettingsPageViewModel::Services s;
        s.settings = &settings;
        s.isSignedIn = [this] { return signedIn; };
        s.hasUser = [this] { return hasUser; };
        s.isAdmin = [this] { return isAdmin; };
        s.setLocale = [this](const std::optional<std::string> &code) { done.push_back("locale:" + code.value_or("none")); };
        s.applyTheme = [this] { done.push_back("theme"); };
        s.reminders = {
            .settings = &settings,
            .scheduleNextWorkoutReminders =
                [this] { done.push_back(std::string("schedule:") + (settings.enableWorkoutReminder() ? "on" : "off")); },
            .clearWorkoutReminderNotification =
                [this] {
                    done.push_back(std::string("clear:") + (settings.enableWorkoutReminder() ? "on" : "off"));
                    return QtFuture::makeReadyFuture();
                },
        };
        s.clearUnfinishedWorkoutReminder = [this] {
            done.push_back("clearUnfinished");
            return QtFuture::makeReadyFuture();
        };
        s.confirmDeleteAccount = [this] {
            confirm = std::make_shared<QPromise<bool>>();
            confirm->start();
            return confirm->future();
        };
        s.deleteAccount = [this] {
            done.push_back("delete");
            deletion = std::make_shared<QPromise<bool>>();
            deletion->start();
            return deletion->future();
        };
        s.logout = [this] {
            done.push_back("logout");
            return QtFuture::makeReadyFuture();
        };
        s.openLanding = [this] { done.push_back("landing"); };
        s.showDeleteAccountError = [this] { done.push_back("error"); };
        s.showNotSignedIn = [this] { done.push_back("notSignedIn"); };
        s.openMlCapture = [this] { done.push_back("mlCapture"); };
        s.openMlRepClassifier = [this] { done.push_back("mlRep"); };
        return s;
    }

    void answer(const std::shared_ptr<QPromise<bool>> &promise, bool value)
    {
        promise->addResult(value);
        promise->finish();
        drainEvents();
    }
};

} // namespace

TEST(AppSettingsPage, AFreshInstallShowsTheDefaults)
{
    AppSettingsPageFixture f;
    AppSettingsPageViewModel page(f.services());
    EXPECT_EQ(page.languageNames().at(page.languageIndex()), QStringLiteral("Auto"));
    EXPECT_FALSE(page.useLbs());
    EXPECT_EQ(page.themeIndex(), 0);
    EXPECT_FALSE(page.dataSaveMode());
    EXPECT_FALSE(page.workoutReminder());
    EXPECT_TRUE(page.unfinishedWorkoutReminder());
}

TEST(AppSettingsPage, ChoicesAreStoredAtOnce)
{
    AppSettingsPageFixture f;
    AppSettingsPageViewModel page(f.services());
    page.chooseWeightUnit(true);
    page.chooseTheme(2);
    page.setDataSaveMode(true);
    EXPECT_EQ(std::get<bool>(f.preferences.values.at("USE_LBS")), true);
    EXPECT_EQ(f.settings.selectedTheme(), BrightnessSelection::dark);
    EXPECT_EQ(std::get<bool>(f.preferences.values.at("DATA_SAVE_MODE")), true);
    EXPECT_TRUE(page.useLbs());
    EXPECT_EQ(page.themeIndex(), 2);
    EXPECT_EQ(f.done, std::vector<std::string>{"theme"}) << "the chosen theme is applied";
}

TEST(AppSettingsPage, LanguageEntriesStoreTheirCodeAndAutoStoresNone)
{
    AppSettingsPageFixture f;
    AppSettingsPageViewModel page(f.services());
    page.chooseLanguage(1);
    page.chooseLanguage(0);
    page.chooseLanguage(3);
    EXPECT_EQ(f.done, (std::vector<std::string>{"locale:de", "locale:none", "locale:fr"}));
    (void)f.settings.setSelectLocale(std::string("fr"));
    EXPECT_EQ(page.languageIndex(), 3);
    (void)f.settings.setSelectLocale(std::string("es"));
    EXPECT_EQ(page.languageIndex(), 0) << "a language no entry offers shows the first";
}

TEST(AppSettingsPage, TheReminderSwitchesScheduleAndCancelInOrder)
{
    AppSettingsPageFixture f;
    AppSettingsPageViewModel page(f.services());
    page.setWorkoutReminder(true);
    page.setWorkoutReminder(false);
    // On: stored first, so that the programs see it; off: cancelled while still on, then stored.
    EXPECT_EQ(f.done, (std::vector<std::string>{"schedule:on", "clear:on"}));
    EXPECT_FALSE(page.workoutReminder());

    f.done.clear();
    page.setUnfinishedWorkoutReminder(false);
    EXPECT_FALSE(page.unfinishedWorkoutReminder());
    page.setUnfinishedWorkoutReminder(true);
    EXPECT_EQ(f.done, std::vector<std::string>{"clearUnfinished"});
}

TEST(AppSettingsPage, RowsFollowTheAccount)
{
    AppSettingsPageFixture f;
    f.signedIn = false;
    AppSettingsPageViewModel page(f.services());
    EXPECT_FALSE(page.showsDeleteAccount());
    EXPECT_FALSE(page.showsDeveloperRows());
    f.signedIn = true;
    f.isAdmin = true;
    page.refresh();
    EXPECT_TRUE(page.showsDeleteAccount());
    EXPECT_TRUE(page.showsDeveloperRows());
}

TEST(AppSettingsPage, ASuccessfulDeletionSignsOutAndLands)
{
    AppSettingsPageFixture f;
    AppSettingsPageViewModel page(f.services());
    page.deleteAccount();
    f.answer(f.confirm, true);
    f.answer(f.deletion, true);
    EXPECT_EQ(f.done, (std::vector<std::string>{"delete", "logout", "landing"}));
}

TEST(AppSettingsPage, ACancelledOrFailedDeletionKeepsTheUserSignedIn)
{
    AppSettingsPageFixture f;
    AppSettingsPageViewModel page(f.services());
    page.deleteAccount();
    f.answer(f.confirm, false);
    EXPECT_TRUE(f.done.empty());

    page.deleteAccount();
    f.answer(f.confirm, true);
    f.answer(f.deletion, false);
    EXPECT_EQ(f.done, (std::vector<std::string>{"delete", "error"}));

    f.done.clear();
    page.deleteAccount();
    f.answer(f.confirm, true);
    f.deletion->setException(std::make_exception_ptr(std::runtime_error("unavailable")));
    f.deletion->finish();
    drainEvents();
    EXPECT_EQ(f.done, (std::vector<std::string>{"delete", "error"}));
}

TEST(AppSettingsPage, DeletionWithoutAUserAsksToSignIn)
{
    AppSettingsPageFixture f;
    f.hasUser = false;
    AppSettingsPageViewModel page(f.services());
    page.deleteAccount();
    EXPECT_EQ(f.done, std::vector<std::string>{"notSignedIn"});
    EXPECT_EQ(f.confirm, nullptr);
}
