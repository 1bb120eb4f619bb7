// The organisation's landing page as a coach of the road's organisation edits it in the real App: the
// section list, a section's editor opened from its tile, the save of the page and the way back.

#include "coaching-road-steps.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;
using movara::backend::Json;

TEST(Road, TheCoachFillsInTheLandingPagesQuestions)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "lena@example.com", failure)) << failure;
    ASSERT_TRUE(updateSignedInUser({{"isCoach", true}}));
    ASSERT_TRUE(app.resize(1280, 900));
    // The workspace opens once the App has seen the user become a coach, which a fast build may not have yet.
    ASSERT_TRUE(app.waitUntil([&app] { return openLocation(app, "/coaching/landing-page"); }, 20000));
    ASSERT_TRUE(app.waitFor("organizationLandingEditPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("sectionTile_faqs")) << "the default sections of a page without an order";
    app.screenshot("landing-01-sections");

    ASSERT_TRUE(app.clickNamed("sectionTile_faqs"));
    ASSERT_TRUE(app.waitFor("landingFaqsEditPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("addItemButton"));
    QQuickItem *card = app.waitFor("faqCard0");
    ASSERT_TRUE(card);
    const QList<QQuickItem *> fields = app.findAll("textField", card);
    ASSERT_EQ(fields.size(), 2);
    ASSERT_TRUE(app.type(fields[0], "Do you coach online?"));
    ASSERT_TRUE(app.type(fields[1], "Yes, all over the world."));
    app.screenshot("landing-02-faqs");
    ASSERT_TRUE(app.clickNamed("landingEditorSave"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("landingFaqsEditPage") == nullptr; }))
        << "a successful save closes the editor";
    ASSERT_TRUE(app.waitFor("organizationLandingEditPage"));

    const Json page = storedDocument("OrganizationLandingPages/road-gym");
    ASSERT_TRUE(page.contains("faqs")) << page.dump();
    EXPECT_EQ(page["faqs"]["items"][0]["question"], "Do you coach online?");
    EXPECT_EQ(page["faqs"]["items"][0]["answer"], "Yes, all over the world.");

    // A content section added from the sheet joins the order once its editor is left filled in.
    ASSERT_TRUE(app.clickNamed("addSectionButton"));
    ASSERT_TRUE(app.waitFor("addSectionSheet")) << app.shownNames().toStdString();
    app.screenshot("landing-03-add-sheet");
    ASSERT_TRUE(app.clickNamed("addSectionOption_content"));
    ASSERT_TRUE(app.waitFor("landingContentEditPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.findAll("textField", app.find("contentTitleField")).value(0), "Our story"));
    ASSERT_TRUE(app.type(app.findAll("textField", app.find("contentBodyField")).value(0), "Founded in a garage."));
    ASSERT_TRUE(app.clickNamed("landingEditorSave"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("landingContentEditPage") == nullptr; }));
    ASSERT_TRUE(app.waitUntil([] {
        const Json order = storedDocument("OrganizationLandingPages/road-gym").value("sectionOrder", Json::array());
        return order.size() == 5 && order[4].get<std::string>().rfind("content_", 0) == 0;
    })) << storedDocument("OrganizationLandingPages/road-gym").dump();
    ASSERT_TRUE(app.waitFor("sectionTileTitle", "Our story"));
    app.screenshot("landing-04-sections-with-content");
}
