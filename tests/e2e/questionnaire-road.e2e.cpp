// The program questionnaire as an athlete reaches it: the home tab offers it while there is no personal
// program, the card opens the questionnaire's first page, and answering page after page keeps the answers
// on the device at every step. The last page makes the program: a failing generator shows its error and
// keeps the answers, a second try opens the program for review, and once it is saved the home tab no
// longer offers the questionnaire and the program's own page reads it back. A stored program's answers
// are where the questionnaire starts from again.

#include "road-steps.h"

#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"

#include <QFile>
#include <QJsonDocument>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace movara::test_support;

namespace {

/// Whether any error record holds what the athlete told about the body: the age, height or weight
/// typed, or an answer block of the questionnaire.
bool anErrorRecordHoldsHealthData()
{
    auto &backend = movara::host::BackendHost::instance();
    bool holds = true;
    bool done = false;
    backend.run<bool>(
        [&backend] {
            for (const auto &record : backend.documents().collectionAsServer("Errors")) {
                const std::string text = record.data.dump();
                for (const char *health : {"\"meta\"", "\"weight\"", "\"height\"", "\"hasInjuries\"", "182", "84"})
                    if (text.find(health) != std::string::npos)
                        return true;
            }
            return false;
        },
        [&](bool found) {
            holds = found;
            done = true;
        },
        [&done](const movara::backend::BackendError &) { done = true; });
    waitUntil([&done] { return done; });
    return holds;
}

} // namespace

TEST(Road, AnAthleteAnswersTheQuestionnaireToTheirProgram)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    app.window().resize(1280, 800);
    ASSERT_TRUE(signUpAndJoin(app, "athlete@example.com", failure)) << failure;

    ASSERT_TRUE(app.waitFor("startQuestionnaireCard")) << app.shownNames().toStdString();
    app.screenshot("questionnaire-01-home-card");
    ASSERT_TRUE(app.clickNamed("startQuestionnaireCard"));
    ASSERT_TRUE(app.waitFor("questionnaireExplanationInfoPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("questionnaireTitle", "Creating Individual Program"));

    const std::vector<QString> passed = answerToTheLastPage(app, install, failure);
    ASSERT_TRUE(failure.empty()) << failure;
    std::string ids;
    for (const QString &id : passed)
        ids += id.toStdString() + " ";
    ASSERT_GE(passed.size(), 10u) << ids;
    EXPECT_EQ(passed.front(), "start-info") << ids;
    EXPECT_EQ(passed.at(1), "meta") << ids;
    const RoadAnswers answers = questionnaireAnswers(app);
    EXPECT_EQ(answers["meta"]["age"], 34) << answers.dump();
    EXPECT_EQ(answers["meta"]["weight"], 84) << answers.dump();

    // The generator fails: its error shows, nothing of the body reaches an error record, the answers stay.
    QQuickItem *last = shownQuestionnairePage(app);
    ASSERT_TRUE(last);
    movara::host::BackendHost::instance().setProgramGeneratorFails(true);
    ASSERT_TRUE(continueQuestionnaire(app, last));
    ASSERT_TRUE(app.waitFor("dialogTitle", "An Error occurred", 30000)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.find("dialogMessage", "Something went wrong. Please try again or contact the support if the error remains."))
        << app.shownNames().toStdString();
    app.screenshot("questionnaire-05-generator-error");
    EXPECT_FALSE(anErrorRecordHoldsHealthData());
    // The dialog's own Okay closes it; the button may be replaced under the pointer as the dialog goes.
    app.clickNamed("dialogButton_Okay", {}, 5000);
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("dialogTitle") == nullptr; })) << app.shownNames().toStdString();
    EXPECT_EQ(questionnaireAnswers(app), answers);
    EXPECT_EQ(storedLocalQuestionnaire(install), answers);
    EXPECT_EQ(questionnairePageId(app), passed.back());

    // A second Continue makes the program and opens it for review, with no spinner left over it; saving it
    // leads home, where the card is gone and the program is listed.
    movara::host::BackendHost::instance().setProgramGeneratorFails(false);
    last = shownQuestionnairePage(app);
    ASSERT_TRUE(last);
    ASSERT_TRUE(continueQuestionnaire(app, last));
    ASSERT_TRUE(app.waitFor("personalProgramPage", {}, 60000)) << app.shownNames().toStdString();
    QQuickItem *title = app.waitFor("programTitle");
    ASSERT_TRUE(title);
    const QString programTitle = title->property("text").toString();
    EXPECT_FALSE(programTitle.isEmpty());
    EXPECT_EQ(app.find("dialogSpinner"), nullptr) << "the spinner covers the program under review";
    app.screenshot("questionnaire-06-generated-program");
    ASSERT_TRUE(app.clickNamed("saveProgramAction")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("dialogButton_Confirm")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("homePage", {}, 30000)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] { return app.find("startQuestionnaireCard") == nullptr; }))
        << "the card stays beside the saved program";
    // "Your Programs" lists it in the same session: the account joined its organisation after signing in,
    // and the schedule cache must hear the organisation's schedules from then on.
    QQuickItem *programs = app.waitFor("programCards", {}, 30000);
    ASSERT_TRUE(programs) << "the home tab does not list the saved program: " << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app, programs, &programTitle] {
        for (QQuickItem *tile : app.findAll("scheduleTileTitle", programs))
            if (tile->property("text").toString() == programTitle)
                return true;
        return false;
    })) << app.shownNames().toStdString();
    app.screenshot("questionnaire-07-home-after-saving");

    // The saved program is the athlete's personal program: its page reads it anew from the store.
    ASSERT_TRUE(openLocation(app, "/schedule/ACADEMY_SCHEDULE_BUILDER_ID"));
    ASSERT_TRUE(app.waitFor("personalProgramPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("programTitle", programTitle)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("dayRoutineName")) << app.shownNames().toStdString();
    EXPECT_EQ(app.find("programNotFound"), nullptr);
    app.screenshot("questionnaire-08-saved-program");
}

TEST(Road, TheHomeTabStartsTheQuestionnaireUntilThereIsAPersonalProgram)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    app.window().resize(1280, 800);
    ASSERT_TRUE(signUpAndJoin(app, "athlete@example.com", failure)) << failure;

    ASSERT_TRUE(app.waitFor("startQuestionnaireCard")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("startQuestionnaireCard"));
    QQuickItem *intro = app.waitFor("questionnaireExplanationInfoPage");
    ASSERT_TRUE(intro) << app.shownNames().toStdString();
    app.screenshot("questionnaire-02-start-info");

    ASSERT_TRUE(app.clickNamed("explanationTapArea"));
    ASSERT_TRUE(app.waitFor("programUserDataPage")) << app.shownNames().toStdString();
    app.screenshot("questionnaire-03-body-data");
    ASSERT_TRUE(app.clickNamed("questionnaireBack"));
    ASSERT_TRUE(app.waitFor("questionnaireExplanationInfoPage")) << app.shownNames().toStdString();

    // The program lives in the relational store only: the card goes, and the questionnaire opened again
    // starts from the program's answers.
    ASSERT_TRUE(storePersonalProgram({{"meta", {{"gender", 0}, {"age", 41}, {"height", 180}, {"weight", 80}}}}));
    ASSERT_TRUE(openLocation(app, "/"));
    ASSERT_TRUE(app.waitFor("homePage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] { return app.find("startQuestionnaireCard") == nullptr; }))
        << "the card stays beside a personal program";
    app.screenshot("questionnaire-04-home-with-program");

    ASSERT_TRUE(openLocation(app, "/questionnaire"));
    ASSERT_TRUE(app.clickNamed("explanationTapArea")) << app.shownNames().toStdString();
    QQuickItem *age = app.waitFor("ageInput");
    ASSERT_TRUE(age) << app.shownNames().toStdString();
    const QList<QQuickItem *> field = app.findAll("numberField", age);
    ASSERT_FALSE(field.isEmpty());
    EXPECT_TRUE(app.waitUntil([&field] { return field.first()->property("text").toString() == "41"; }))
        << field.first()->property("text").toString().toStdString();
}
