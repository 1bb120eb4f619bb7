#include "components/shared/profile/profile-settings-menu.view-model.h"

#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "support/future-results.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace movara {
namespace {

using movara::test_support::drainEvents;

using Values = std::vector<std::string>;

class ProfileSettingsMenuTest : public ::testing::Test {
protected:
    ProfileSettingsMenuServices services()
    {
        return ProfileSettingsMenuServices{
            .hasUser = [this] { return hasUser; },
            .isSignedIn = [this] { return signedIn; },
            .openEditProfile = [this] { done.push_back("edit-profile"); },
            .openSupport = [this] { done.push_back("support"); },
            .writeReview = [this] { done.push_back("review"); return QtFuture::makeReadyFuture(); },
            .share = [this](const QString &text, const QRectF &anchor) {
                done.push_back("share " + text.toStdString());
                sharedAt = anchor;
            },
            .shareMessage = [] { return QStringLiteral("Train with us"); },
            .openSettings = [this] { done.push_back("settings"); },
            .logout = [this] {
                done.push_back("logout");
                logoutRun = std::make_shared<QPromise<void>>();
                logoutRun->start();
                return logoutRun->future();
            },
            .openLanding = [this] { done.push_back("landing"); },
            .dialogs = &dialogs,
        };
    }
    int topId() const { return stack.data(stack.index(stack.count() - 1), DialogStack::DialogIdRole).toInt(); }
    QString topTitle() const { return stack.data(stack.index(stack.count() - 1), DialogStack::TitleRole).toString(); }

    bool hasUser = false;
    bool signedIn = false;
    std::vector<std::string> done;
    QRectF sharedAt;
    std::shared_ptr<QPromise<void>> logoutRun;
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), DialogRoutes{}};
};

TEST_F(ProfileSettingsMenuTest, EntriesFollowTheAccountAndTheSharePlace)
{
    ProfileSettingsMenuViewModel page(services(), true);
    EXPECT_EQ(page.values(), (Values{"support", "review", "share", "settings"}));
    ProfileSettingsMenuViewModel drawer(services(), false);
    EXPECT_EQ(drawer.values(), (Values{"support", "review", "settings"}));

    QSignalSpy inserted(&page, &QAbstractItemModel::rowsInserted);
    signedIn = true;
    hasUser = true;
    page.refresh();
    EXPECT_EQ(page.values(), (Values{"edit-profile", "support", "review", "share", "settings", "logout"}));
    ASSERT_EQ(inserted.count(), 2);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[1][1].toInt(), 5);

    signedIn = hasUser = false;
    page.refresh();
    EXPECT_EQ(page.values(), (Values{"support", "review", "share", "settings"}));

    const QModelIndex last = page.index(page.rowCount() - 1);
    EXPECT_EQ(page.data(last, ProfileSettingsMenuViewModel::TextRole).toString(), "Settings");
    EXPECT_EQ(page.data(last, ProfileSettingsMenuViewModel::IconRole).toString(), "settings");
}

TEST_F(ProfileSettingsMenuTest, EachEntryLeadsWhereItSays)
{
    signedIn = hasUser = true;
    ProfileSettingsMenuViewModel menu(services(), true);
    for (const char *value : {"edit-profile", "support", "review", "settings"})
        menu.select(QString::fromLatin1(value));
    menu.select("share", QRectF(10, 20, 40, 40));
    EXPECT_EQ(done, (Values{"edit-profile", "support", "review", "settings", "share Train with us"}));
    EXPECT_EQ(sharedAt, QRectF(10, 20, 40, 40));
}

TEST_F(ProfileSettingsMenuTest, LogoutAsksFirstAndLandsOnlyAfterItSucceeded)
{
    signedIn = hasUser = true;
    ProfileSettingsMenuViewModel menu(services(), true);

    menu.select("logout");
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(topTitle(), "Logout Now?");
    stack.close(topId(), false);
    drainEvents();
    EXPECT_TRUE(done.empty()) << "Cancel changes nothing";

    menu.select("logout");
    stack.close(topId(), true);
    drainEvents();
    EXPECT_EQ(done, Values{"logout"});
    EXPECT_EQ(stack.count(), 1) << "the spinner while logging out";
    logoutRun->finish();
    drainEvents();
    EXPECT_EQ(done, (Values{"logout", "landing"}));
    EXPECT_EQ(stack.count(), 0);

    done.clear();
    menu.select("logout");
    stack.close(topId(), true);
    drainEvents();
    logoutRun->setException(std::make_exception_ptr(std::runtime_error("offline")));
    logoutRun->finish();
    drainEvents();
    EXPECT_EQ(done, Values{"logout"}) << "a failed log-out stays where it was";
    EXPECT_EQ(stack.count(), 0);
}

} // namespace
} // namespace movara
