// The organisation's landing page as a coach of the road's organisation edits it in the real App: the
// section list, a section's editor opened from its tile, the save of the page and the way back.

#include "coaching-road-steps.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

/// Takes the links the App hands the desktop, in place of a browser.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    LinkCatcher()
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~LinkCatcher() override
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> links;

public slots:
    void open(const QUrl &url) { links << url; }
};

} // namespace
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

// The coach sees the organisation's public page on this machine: "Open Page" says the page is private until it is
// made public, then hands the desktop the page the back end serves on loopback, which shows the stored sections.
TEST(Road, TheCoachOpensTheLandingPageThisMachineServes)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "mara@example.com", failure)) << failure;
    ASSERT_TRUE(updateSignedInUser({{"isCoach", true}}));
    ASSERT_TRUE(app.resize(1280, 900));
    ASSERT_TRUE(app.waitUntil([&app] { return openLocation(app, "/coaching/landing-page"); }, 20000));
    ASSERT_TRUE(app.waitFor("organizationLandingEditPage", {}, 20000)) << app.shownNames().toStdString();
    LinkCatcher desktop;

    ASSERT_TRUE(app.clickNamed("openLandingPageButton"));
    ASSERT_TRUE(app.waitForText("Page Not Public")) << "a page kept private is not opened";
    ASSERT_TRUE(app.click(app.waitForText("Understood")));
    ASSERT_TRUE(app.waitUntil([&app] { return app.findText("Page Not Public") == nullptr; }));
    EXPECT_TRUE(desktop.links.isEmpty());

    ASSERT_TRUE(app.clickNamed("publicLandingSwitch"));
    ASSERT_TRUE(app.waitUntil([] { return storedDocument("Organizations/road-gym").value("isPublicLandingPage", false); }))
        << storedDocument("Organizations/road-gym").dump();
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("publicLandingSwitch") && app.find("publicLandingSwitch")->property("checked").toBool(); }));
    ASSERT_TRUE(app.clickNamed("openLandingPageButton"));
    ASSERT_TRUE(app.waitUntil([&desktop] { return !desktop.links.isEmpty(); })) << "the button opens the page";
    const QUrl link = desktop.links.first();
    EXPECT_EQ(link.host().toStdString(), "127.0.0.1") << link.toString().toStdString();
    EXPECT_EQ(link.path().toStdString(), "/org/road-gym");

    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(link)));
    ASSERT_TRUE(app.waitUntil([&reply] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_NE(reply->readAll().indexOf("<h1>Road Gym</h1>"), -1);
}

#include "landing-road.e2e.moc"
