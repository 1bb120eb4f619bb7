// "Write Review" from the profile's account menu: the desktop has no store listing, so the App's own review form
// opens, and a review sent from it is thanked for.

#include "road-steps.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;

TEST(Road, WriteReviewOpensTheAppsOwnReviewForm)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "reviewer@example.com", failure)) << failure;
    ASSERT_TRUE(app.clickNamed("largeTab3")) << app.shownNames().toStdString();
    for (const auto &[width, height, name] : {std::tuple{1280, 800, "review-01-form-1280"},
                                              std::tuple{560, 900, "review-02-form-560"}}) {
        ASSERT_TRUE(app.resize(width, height));
        ASSERT_TRUE(app.clickNamed("profileMenuButton"));
        ASSERT_TRUE(app.clickNamed("profileMenuItem_review")) << app.shownNames().toStdString();
        QQuickItem *field = app.waitFor("feedbackField");
        ASSERT_TRUE(field) << app.shownNames().toStdString();
        QQuickItem *title = app.find("dialogTitle");
        ASSERT_TRUE(title);
        EXPECT_TRUE(title->property("text").toString().startsWith(QStringLiteral("Write a review of ")))
            << title->property("text").toString().toStdString();
        ASSERT_TRUE(app.type(field, QStringLiteral("Clear plans and good videos")));
        app.screenshot(QString::fromLatin1(name));
        ASSERT_TRUE(app.clickNamed("dialogButton_Submit"));
        EXPECT_TRUE(app.waitForText(QStringLiteral("Thank you for your review!"))) << app.shownNames().toStdString();
        app.screenshot(QString::fromLatin1(name) + QStringLiteral("-thanks"));
    }
}
