#include "components/shared/notifications/notification-status.view-model.h"

#include "support/event-loop.h"

#include <QGuiApplication>
#include <QPromise>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace movara {
namespace {

using movara::test_support::drainEvents;

/// A permission that answers each read only when the test says so.
struct PendingReads {
    std::vector<std::shared_ptr<QPromise<NotificationStatus>>> reads;
    int settingsOpened = 0;

    NotificationStatusServices services()
    {
        return NotificationStatusServices{
            .getNotificationStatus =
                [this] {
                    auto read = std::make_shared<QPromise<NotificationStatus>>();
                    read->start();
                    reads.push_back(read);
                    return read->future();
                },
            .openAppSettings =
                [this] {
                    ++settingsOpened;
                    return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("no settings page")));
                },
            .application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()),
        };
    }
    void answer(NotificationStatus status)
    {
        reads.back()->addResult(status);
        reads.back()->finish();
        drainEvents();
    }
    void fail()
    {
        reads.back()->setException(std::make_exception_ptr(std::runtime_error("unreadable")));
        reads.back()->finish();
        drainEvents();
    }
};

void comeBackToTheForeground()
{
    // The platform reports state changes; the view model only listens for them.
    emit static_cast<QGuiApplication *>(QCoreApplication::instance())->applicationStateChanged(Qt::ApplicationInactive);
    emit static_cast<QGuiApplication *>(QCoreApplication::instance())->applicationStateChanged(Qt::ApplicationActive);
}

TEST(NotificationStatus, OnlyADeniedPermissionShowsAndResumingReadsItAgain)
{
    PendingReads permission;
    NotificationStatusViewModel model(permission.services());
    ASSERT_EQ(permission.reads.size(), 1u);
    EXPECT_FALSE(model.isKnown());
    EXPECT_FALSE(model.isDenied());

    permission.answer(NotificationStatus::notDetermined);
    EXPECT_TRUE(model.isKnown());
    EXPECT_FALSE(model.isDenied());

    comeBackToTheForeground();
    ASSERT_EQ(permission.reads.size(), 2u) << "only the return to the foreground reads again";
    permission.answer(NotificationStatus::denied);
    EXPECT_TRUE(model.isDenied());

    comeBackToTheForeground();
    permission.fail();
    EXPECT_TRUE(model.isDenied()) << "a failed read keeps what was known";

    comeBackToTheForeground();
    permission.answer(NotificationStatus::authorized);
    EXPECT_FALSE(model.isDenied()) << "allowed in the settings, the view goes on resume";
}

TEST(NotificationStatus, AViewGoneBeforeTheAnswerDropsItAndStopsListening)
{
    PendingReads permission;
    auto model = std::make_unique<NotificationStatusViewModel>(permission.services());
    model.reset();
    permission.answer(NotificationStatus::denied); // reaches nobody
    comeBackToTheForeground();
    EXPECT_EQ(permission.reads.size(), 1u);
}

TEST(NotificationStatus, AFailingSettingsPageIsCaughtAndChangesNothing)
{
    PendingReads permission;
    NotificationStatusViewModel model(permission.services());
    permission.answer(NotificationStatus::denied);
    model.openSettings();
    drainEvents();
    EXPECT_EQ(permission.settingsOpened, 1);
    EXPECT_TRUE(model.isDenied());
}

} // namespace
} // namespace movara
