#include "components/shared/feedback/snackbar-host.h"

#include "support/virtual-tick-source.h"

#include <gtest/gtest.h>

#include <vector>

namespace movara {
namespace {

class SnackbarHostTest : public ::testing::Test {
protected:
    std::shared_ptr<test_support::VirtualClock> clock = std::make_shared<test_support::VirtualClock>();
    SnackbarHost host{std::make_unique<test_support::VirtualTickSource>(clock)};
};

TEST_F(SnackbarHostTest, ShowsEachMessageForTwoSecondsInTurn)
{
    host.showSuccess("Saved");
    host.showError("Failed");
    EXPECT_TRUE(host.isShowing());
    EXPECT_EQ(host.message(), "Saved");
    EXPECT_EQ(host.kind(), SnackbarHost::Kind::Success);
    EXPECT_EQ(host.queued(), 1);

    clock->advance(1999);
    EXPECT_EQ(host.message(), "Saved");
    clock->advance(1);
    EXPECT_EQ(host.message(), "Failed");
    EXPECT_EQ(host.kind(), SnackbarHost::Kind::Error);
    EXPECT_EQ(host.queued(), 0);

    clock->advance(2000);
    EXPECT_FALSE(host.isShowing());
}

TEST_F(SnackbarHostTest, ClosingTheCurrentMessageShowsTheNextForItsFullTime)
{
    host.showSuccess("First");
    host.showSuccess("Second");
    clock->advance(1500);
    host.hideCurrent();
    EXPECT_EQ(host.message(), "Second");
    clock->advance(1999);
    EXPECT_TRUE(host.isShowing());
    clock->advance(1);
    EXPECT_FALSE(host.isShowing());
    // Closing with nothing shown changes nothing.
    host.hideCurrent();
    EXPECT_FALSE(host.isShowing());
}

TEST_F(SnackbarHostTest, TellsItIsUsedOnceAndBeforeItsFirstMessageIsSet)
{
    struct Told {
        bool showing;
        QString message;
    };
    std::vector<Told> told;
    QObject::connect(&host, &SnackbarHost::usedChanged, [&] { told.push_back({host.isShowing(), host.message()}); });
    EXPECT_FALSE(host.isUsed());

    host.showSuccess("Saved");
    host.showError("Failed");
    clock->advance(4000);
    host.showMessage("Again");

    EXPECT_TRUE(host.isUsed());
    ASSERT_EQ(told.size(), 1u);
    // The layer makes its bars while they are still hidden and empty, so the first one slides in as later ones do.
    EXPECT_FALSE(told[0].showing);
    EXPECT_TRUE(told[0].message.isEmpty());
}

} // namespace
} // namespace movara
