// The coaching road as a new coach walks it in the real App: from a new account to an organisation of one's
// own with a client, content of the organisation's library, knowledge, an assessment form and a public
// landing page, and everything still there after signing out and in again.

#include "coaching-road-steps.h"
#include "backend/ai/ai-endpoint.h"
#include "backend/catalogue/example-documents.h"
#include "support/event-loop.h"
#include "support/fake-chat-completions-peer.h"
#include "support/fake-geocoder-peer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

void coachingRoadSettle(RoadDriver &app, int ms = 1200)
{
    app.waitUntil([] { return false; }, ms);
}

/// Drags the item by `dy` pixels with the pressed left button, in small steps as a hand would.
void coachingRoadDrag(RoadDriver &app, QQuickItem *handle, int dy)
{
    const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    QTest::mousePress(&app.view(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(&app.view(), from + QPoint(0, dy * step / 12), 20);
        drainEvents();
    }
    QTest::mouseRelease(&app.view(), Qt::LeftButton, Qt::NoModifier, from + QPoint(0, dy), 20);
    drainEvents();
}

/// The popup that shows the item; null when it is on no popup.
QQuickItem *coachingRoadPopupOf(QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (item->inherits("QQuickPopupItem"))
            return item;
    return nullptr;
}

} // namespace

TEST(Coaching, ANewCoachBuildsAnOrganisationWithAClientAndAPublicLandingPage)
{
    FreshInstall install;
    // The language model of the AI lecture tasks, on loopback; its first answer is a server failure.
    FakeChatCompletionsPeer model;
    model.answerStatus(500, R"({"error":{"message":"overloaded"}})");
    for (int answer = 0; answer < 2; ++answer)
        model.answerText("## Ten minutes a day\n\nA little practice before every session carries you far.");
    movara::backend::ai::AiEndpoint endpoint;
    endpoint.baseUrl = model.baseUrl();
    endpoint.models = {{"geminiFlash", "road-model"}};
    movara::backend::ai::writeAiEndpoint(install.filePath("config/Movara/Movara").toStdString(), endpoint);
    // The address search of the landing page's location, on loopback.
    FakeGeocoderPeer geocoder;
    for (int answer = 0; answer < 20; ++answer)
        geocoder.answer(200, R"([{"display_name": "Torstrasse 1, Berlin, Deutschland", "lat": "52.5290", "lon": "13.4010", "type": "house"}])");
    ASSERT_TRUE(install.writeSettings("[geocoding]\nsearchBaseUrl=" + QByteArray::fromStdString(geocoder.baseUrl()) + "\n"));
    RoadDriver app;
    std::string failure;

    // 1. A new account has no organisation: it founds one, with the example content.
    ASSERT_TRUE(foundRoadOrganisation(app, "ada@example.com", failure)) << failure;
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-03-dashboard");

    // 2. The clients: a malformed address is refused in the field and sends nothing; a proper one invites.
    ASSERT_TRUE(openWorkspaceItem(app, 2, failure)) << failure;
    ASSERT_TRUE(app.waitFor("clientsTab")) << app.shownNames().toStdString();
    QQuickItem *invite = app.waitFor("inviteFirstClientButton", {}, 5000);
    ASSERT_TRUE(app.click(invite ? invite : app.waitFor("inviteClientButton"))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("createMemberDialog")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.find("memberEmailField"), "anna@"));
    ASSERT_TRUE(app.type(app.find("memberNameField"), "Anna Berg"));
    ASSERT_TRUE(app.clickNamed("createMemberInvite"));
    ASSERT_TRUE(app.waitUntil([&app] {
        QQuickItem *field = app.find("memberEmailField");
        return field && !field->property("errorText").toString().isEmpty();
    })) << "the address is refused in its field";
    coachingRoadSettle(app, 500);
    app.screenshot("coaching-04-invite-refused");
    EXPECT_TRUE(app.find("createMemberDialog")) << "the dialog stays open with what was typed";
    EXPECT_EQ(app.find("memberNameField")->property("text").toString(), "Anna Berg");
    EXPECT_TRUE(outboxMails().isEmpty()) << "nothing was sent";
    QString inviteLink;
    ASSERT_TRUE(inviteRoadClient(app, inviteLink, failure)) << failure;
    EXPECT_TRUE(inviteLink.startsWith("movara://auth/action?mode=signIn")) << inviteLink.toStdString();
    ASSERT_TRUE(app.clickNamed("copyInviteLink"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), inviteLink);
    const QStringList mails = outboxMails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_TRUE(mails[0].contains("To: anna@example.com")) << mails[0].toStdString();
    EXPECT_TRUE(mails[0].contains(inviteLink)) << "the mail holds the link the coach copied";
    app.screenshot("coaching-05-invited");
    ASSERT_TRUE(app.clickNamed("inviteSuccessViewClient"));
    ASSERT_TRUE(app.waitFor("coachClientPage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("clientName", "Anna Berg")) << app.shownNames().toStdString();
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-06-client");

    // 3. The client page starts a program of the organisation's library for the client.
    ASSERT_TRUE(storeLibraryProgram("ada-strength-base", "Strength Base"));
    ASSERT_TRUE(app.clickNamed("scheduleMenuButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("startExistingSchedule")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("coachSchedulesListPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Strength Base")) << app.shownNames().toStdString();
    coachingRoadSettle(app);
    app.screenshot("coaching-07-pick-program");
    ASSERT_TRUE(app.click(app.findText("Strength Base")));
    coachingRoadSettle(app, 2500);
    app.screenshot("coaching-08-program-for-client");
    ASSERT_TRUE(app.clickNamed("doneEditing")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("clientSchedules", {}, 20000)) << "the client's programs list the started one; "
                                                           << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Strength Base")) << app.shownNames().toStdString();
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-09-client-with-program");

    // 4. The exercise library: three tabs, the example content's presets found by search, a new prescription.
    ASSERT_TRUE(openWorkspaceItem(app, 5, failure)) << failure;
    ASSERT_TRUE(app.waitFor("coachPresetsListPage")) << app.shownNames().toStdString();
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_TRUE(app.find(QStringLiteral("exerciseLibraryTab%1").arg(tab))) << tab;
    QQuickItem *presets = app.waitFor("presetsTab");
    ASSERT_TRUE(presets);
    const QList<QQuickItem *> searches = app.findAll("listSearch", presets);
    ASSERT_FALSE(searches.isEmpty()) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(searches.first(), "Lat"));
    ASSERT_TRUE(app.waitForText("Lat Pulldown")) << "the example content's presets are the organisation's";
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-10-presets-search");
    ASSERT_TRUE(app.clickNamed("exerciseLibraryTab2"));
    ASSERT_TRUE(app.waitFor("prescriptionsTab"));
    ASSERT_TRUE(app.clickNamed("createFirstPrescriptionButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("editPrescriptionPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.find("nameField"), "Heavy Triples"));
    coachingRoadSettle(app, 500);
    app.screenshot("coaching-11-prescription");
    ASSERT_TRUE(app.clickNamed("savePrescription"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("editPrescriptionPage") == nullptr; })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Heavy Triples")) << "the saved prescription is listed; " << app.shownNames().toStdString();
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-12-prescriptions");

    // 5. Knowledge: a private lecture assigned to the client.
    ASSERT_TRUE(writeRoadLecture(app, failure)) << failure;
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-14-lectures");

    // Two AI lecture tasks: the model fails the first call, the task says so, and running all again completes it.
    QQuickItem *lectures = app.find("lecturesList");
    ASSERT_TRUE(lectures);
    const QList<QQuickItem *> dropDowns = app.findAll("responsiveDropDown", lectures);
    ASSERT_FALSE(dropDowns.isEmpty()) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(dropDowns.first()));
    ASSERT_TRUE(app.clickNamed("responsiveMenuItem")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("bulkLectureAiCreationPage")) << app.shownNames().toStdString();
    const std::pair<const char *, const char *> tasks[] = {{"Mobility Routine", "Why and how to warm up the joints"},
                                                          {"Nutrition Basics", "What to eat around training"}};
    for (const auto &[title, description] : tasks) {
        QQuickItem *add = app.find("bulkLectureAddFirst");
        ASSERT_TRUE(app.click(add ? add : app.waitFor("bulkLectureAddTask"))) << app.shownNames().toStdString();
        ASSERT_TRUE(app.waitFor("lectureTaskTitleField")) << app.shownNames().toStdString();
        ASSERT_TRUE(app.type(app.find("lectureTaskTitleField"), title));
        ASSERT_TRUE(app.type(app.find("lectureTaskDescriptionField"), description));
        ASSERT_TRUE(app.clickNamed("lectureTaskSave"));
        ASSERT_TRUE(app.waitUntil([&app] { return app.find("lectureTaskTitleField") == nullptr; }));
    }
    const auto statuses = [&app] {
        QStringList shown;
        // The chip's text is its only child.
        for (QQuickItem *status : app.findAll("lectureTaskStatus"))
            shown << status->childItems().value(0)->property("text").toString();
        return shown;
    };
    ASSERT_TRUE(app.clickNamed("bulkLectureRun"));
    ASSERT_TRUE(app.waitUntil([&] { return statuses().contains("Failed") && !app.find("lectureTaskSpinner"); }, 30000))
        << statuses().join(", ").toStdString() << "; the model was asked " << model.received().size() << " times";
    EXPECT_EQ(statuses().count("Failed"), 1) << statuses().join(", ").toStdString();
    coachingRoadSettle(app);
    app.screenshot("coaching-15-ai-task-failed");
    ASSERT_TRUE(app.waitFor("bulkLectureRun", "Run All Tasks")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("bulkLectureRun"));
    ASSERT_TRUE(app.waitUntil([&] { return app.findAll("lectureTaskLecture").size() == 2; }, 30000))
        << statuses().join(", ").toStdString();
    EXPECT_FALSE(statuses().contains("Failed"));
    EXPECT_EQ(model.received().size(), 3u) << "the rerun asked again only for the failed task";
    coachingRoadSettle(app);
    app.screenshot("coaching-16-ai-tasks-done");
    // Each task's lecture opens in the lecture's editor, its text shown beside the form.
    for (int task = 0; task < 2; ++task) {
        ASSERT_TRUE(app.click(app.findAll("lectureTaskLecture").value(task))) << task;
        ASSERT_TRUE(app.waitFor("editLecturePreview")) << app.shownNames().toStdString();
        EXPECT_TRUE(app.waitUntil([&app] {
            for (QQuickItem *segment : app.findAll("markdownBody", app.find("editLecturePreview")))
                if (segment->property("text").toString().contains("A little practice"))
                    return true;
            return false;
        })) << "the model's text is the lecture's";
        coachingRoadSettle(app);
        app.screenshot(QStringLiteral("coaching-17-ai-lecture-%1").arg(task + 1));
        ASSERT_TRUE(app.clickNamed("editLectureBack"));
        ASSERT_TRUE(app.waitFor("bulkLectureAiCreationPage")) << app.shownNames().toStdString();
    }
    ASSERT_TRUE(app.clickNamed("bulkLectureBack"));

    // 6. An assessment form with a text, a single-choice and an equipment question.
    ASSERT_TRUE(openWorkspaceItem(app, 7, failure)) << failure;
    ASSERT_TRUE(app.waitFor("coachingAutomationPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("createAssessmentButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("assessmentFormEditPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.find("assessmentTitleField"), "Intake Form"));
    const std::pair<const char *, const char *> questions[] = {
        {"text", "What is your main goal?"}, {"radio", "How often can you train?"}, {"equipment", "What equipment do you have?"}};
    for (const auto &[type, question] : questions) {
        ASSERT_TRUE(app.clickNamed("addQuestionButton")) << app.shownNames().toStdString();
        ASSERT_TRUE(app.clickNamed(QStringLiteral("addQuestion_") + type)) << app.shownNames().toStdString();
        QQuickItem *dialog = coachingRoadPopupOf(app.waitFor("questionDoneButton"));
        ASSERT_TRUE(dialog) << app.shownNames().toStdString();
        ASSERT_TRUE(app.type(app.findAll("questionField", dialog).value(0), question)) << type;
        if (QLatin1String(type) == QLatin1String("radio")) {
            while (app.findAll("optionField", dialog).size() < 2)
                ASSERT_TRUE(app.click(app.findAll("addOptionButton", dialog).value(0))) << app.shownNames().toStdString();
            const QStringList options = {"Twice a week", "Four times a week"};
            const QList<QQuickItem *> fields = app.findAll("optionField", dialog);
            for (int option = 0; option < fields.size(); ++option)
                ASSERT_TRUE(app.type(fields[option], options.value(option, QStringLiteral("Daily"))));
        }
        coachingRoadSettle(app, 300);
        app.screenshot(QStringLiteral("coaching-18-question-") + type);
        ASSERT_TRUE(app.clickNamed("questionDoneButton"));
        ASSERT_TRUE(app.waitUntil([&app] { return app.find("questionDoneButton") == nullptr; })) << type;
    }
    coachingRoadSettle(app);
    app.screenshot("coaching-19-form");
    ASSERT_TRUE(app.clickNamed("saveAssessmentButton"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("assessmentFormEditPage") == nullptr; }, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Intake Form")) << app.shownNames().toStdString();
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-20-automation");

    // 7. The landing page: public, an FAQ and a content section, reordered; the header's call to action and place.
    ASSERT_TRUE(openWorkspaceItem(app, 9, failure)) << failure;
    ASSERT_TRUE(app.waitFor("organizationLandingEditPage", {}, 20000)) << app.shownNames().toStdString();
    QQuickItem *publicSwitch = app.waitFor("publicLandingSwitch");
    ASSERT_TRUE(app.click(publicSwitch));
    ASSERT_TRUE(app.waitUntil([publicSwitch] { return publicSwitch->property("checked").toBool(); }));
    ASSERT_TRUE(app.clickNamed("sectionTile_faqs"));
    ASSERT_TRUE(app.waitFor("landingFaqsEditPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("addItemButton"));
    QQuickItem *faq = app.waitFor("faqCard0");
    ASSERT_TRUE(faq);
    ASSERT_TRUE(app.type(app.findAll("textField", faq).value(0), "Do you coach online?"));
    ASSERT_TRUE(app.type(app.findAll("textField", faq).value(1), "Yes, all over the world."));
    ASSERT_TRUE(app.clickNamed("landingEditorSave"));
    ASSERT_TRUE(app.waitFor("organizationLandingEditPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("addSectionButton"));
    ASSERT_TRUE(app.clickNamed("addSectionOption_content")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("landingContentEditPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.findAll("textField", app.find("contentTitleField")).value(0), "Our story"));
    ASSERT_TRUE(app.type(app.findAll("textField", app.find("contentBodyField")).value(0), "Founded in a garage in 2019."));
    coachingRoadSettle(app, 500);
    app.screenshot("coaching-21-content-section");
    ASSERT_TRUE(app.clickNamed("landingEditorSave"));
    ASSERT_TRUE(app.waitFor("sectionTileTitle", "Our story")) << app.shownNames().toStdString();
    const auto order = [] {
        QStringList keys;
        for (const auto &key : storedDocument("OrganizationLandingPages/ada-strength").value("sectionOrder", movara::backend::Json::array()))
            keys << QString::fromStdString(key.get<std::string>());
        return keys;
    };
    ASSERT_TRUE(app.waitUntil([&] { return order().size() == 5; })) << order().join(",").toStdString();
    ASSERT_TRUE(order().last().startsWith("content_")) << order().join(",").toStdString();
    // The content section is dragged one place up, above the questions.
    QQuickItem *contentTile = app.find("sectionSlot_" + order().last());
    ASSERT_TRUE(contentTile);
    QQuickItem *handle = app.findAll("dragHandle", contentTile).value(0);
    ASSERT_TRUE(app.waitStill(handle));
    coachingRoadDrag(app, handle, -int(contentTile->height()) - 8);
    ASSERT_TRUE(app.waitUntil([&] { return order().size() == 5 && order()[3].startsWith("content_") && order()[4] == "faqs"; }))
        << order().join(",").toStdString();
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-22-landing-sections");
    ASSERT_TRUE(app.clickNamed("headerTile"));
    ASSERT_TRUE(app.waitFor("landingHeaderEditPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("assessmentFormCard")) << app.shownNames().toStdString();
    // The new organisation's example intake form is offered beside the one the coach made: the coach's is picked.
    ASSERT_TRUE(app.waitFor("assessmentFormOption0")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(app.findText("Intake Form"))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("assessmentFormTitle", "Intake Form")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.waitFor("addressSearchField"), "Torstrasse 1"));
    ASSERT_TRUE(app.clickNamed("addressHit0")) << "the search asked " << geocoder.received().size() << " times; "
                                                << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] {
        QQuickItem *address = app.find("currentAddress");
        return address && address->property("text").toString().contains("Torstrasse 1");
    })) << app.shownNames().toStdString();
    coachingRoadSettle(app);
    app.screenshot("coaching-23-header");
    EXPECT_TRUE(app.find("mapOfflineNote")) << "the map says that it is offline";
    ASSERT_TRUE(app.type(app.find("headerEmailField"), "hello@ada-strength.example"));
    // The call to action is the landing page's; the place and the public switch are the organisation's.
    ASSERT_TRUE(app.clickNamed("landingEditorSave"));
    ASSERT_TRUE(app.waitFor("organizationLandingEditPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([] {
        return storedDocument("OrganizationLandingPages/ada-strength").value("assessmentFormId", movara::backend::Json()).is_string();
    })) << storedDocument("OrganizationLandingPages/ada-strength").dump();
    ASSERT_TRUE(app.waitUntil([] {
        const movara::backend::Json organization = storedDocument("Organizations/ada-strength");
        return organization.value("isPublicLandingPage", false) == true && organization.dump().find("Torstrasse 1") != std::string::npos;
    })) << storedDocument("Organizations/ada-strength").dump();

    // 8. A product of the organisation, offered among the landing page's services.
    ASSERT_TRUE(openWorkspaceItem(app, 8, failure)) << failure;
    ASSERT_TRUE(app.waitFor("organizationProductsPage")) << app.shownNames().toStdString();
    QQuickItem *firstProduct = app.waitFor("createFirstProduct", {}, 5000);
    ASSERT_TRUE(app.click(firstProduct ? firstProduct : app.waitFor("addProductButton"))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("editOrganizationProductPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.find("productNameField"), "Online Coaching"));
    ASSERT_TRUE(app.type(app.find("productPriceField"), "99"));
    // Offered to visitors: the product is made active.
    QQuickItem *active = app.find("productActiveSwitch");
    ASSERT_TRUE(active);
    if (!active->property("checked").toBool())
        ASSERT_TRUE(app.click(active));
    ASSERT_TRUE(app.waitUntil([active] { return active->property("checked").toBool(); }));
    coachingRoadSettle(app, 500);
    app.screenshot("coaching-24-product");
    ASSERT_TRUE(app.clickNamed("saveProductButton"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("editOrganizationProductPage") == nullptr; }, 20000))
        << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Online Coaching")) << app.shownNames().toStdString();
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-25-products");
    ASSERT_TRUE(openWorkspaceItem(app, 9, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("sectionTile_services")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("landingServicesEditPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("selectProducts"));
    ASSERT_TRUE(app.clickNamed("productRow0")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("confirmProducts"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("confirmProducts") == nullptr; }));
    ASSERT_TRUE(app.waitForText("Online Coaching")) << app.shownNames().toStdString();
    coachingRoadSettle(app);
    app.screenshot("coaching-26-services");
    ASSERT_TRUE(app.clickNamed("landingEditorSave"));
    ASSERT_TRUE(app.waitFor("organizationLandingEditPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([] { return storedDocument("OrganizationLandingPages/ada-strength").dump().find("Online Coaching") != std::string::npos
                                          || !storedDocument("OrganizationLandingPages/ada-strength").value("services", movara::backend::Json()).is_null(); }))
        << storedDocument("OrganizationLandingPages/ada-strength").dump();

    // 9. Signed out and in again, everything is where it was left.
    ASSERT_TRUE(signOut(app, failure, false)) << failure;
    ASSERT_TRUE(signIn(app, "ada@example.com", kRoadPassword, failure, "coachHomePage")) << failure;
    // The demo content's clients and the invited one.
    const QString clients = QString::number(movara::backend::catalogue::demoClientCount() + 1);
    ASSERT_TRUE(app.waitUntil([&app, clients] {
        QQuickItem *count = app.find("activeClients");
        return count && count->property("text").toString() == clients;
    })) << "the invited client counts";
    const std::pair<int, const char *> kept[] = {{2, "Anna Berg"}, {6, "Recovery Basics"}, {6, "Mobility Routine"},
                                                 {7, "Intake Form"}, {8, "Online Coaching"}};
    for (const auto &[item, text] : kept) {
        ASSERT_TRUE(openWorkspaceItem(app, item, failure)) << failure;
        EXPECT_TRUE(app.waitForText(text)) << text << "; " << app.shownNames().toStdString();
    }
    ASSERT_TRUE(openWorkspaceItem(app, 5, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("exerciseLibraryTab2"));
    EXPECT_TRUE(app.waitForText("Heavy Triples"));
    ASSERT_TRUE(openWorkspaceItem(app, 9, failure)) << failure;
    ASSERT_TRUE(app.waitFor("sectionTileTitle", "Our story"));
    EXPECT_TRUE(app.waitUntil([&app] { QQuickItem *on = app.find("publicLandingSwitch"); return on && on->property("checked").toBool(); }));
    coachingRoadSettle(app);
    workspaceScreenshots(app, "coaching-27-landing-after-sign-in");
}
