// The program questionnaire as a new athlete answers it: the home tab offers it while there is no personal
// program, and its pages are answered one after the other as the athlete would, bad input on the way
// included. The App is killed right after the equipment's follow-up and started again: the card opens the
// questionnaire with every answer given so far, and the walk goes on from there to the program. A failing
// generator shows its error and keeps the answers; a second try opens the program for review, and once it is
// saved the home tab lists it. The answers stay whole on the device and on the user's document, the keys
// that no page writes included.

#include "questionnaire-steps.h"
#include "road-steps.h"

#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <vector>

using namespace movara::test_support;

namespace {

/// Where the first run says that it has gone on from the equipment's follow-up.
constexpr const char *kEquipmentAnsweredMarker = "MOVARA_ROAD_EQUIPMENT_ANSWERED_MARKER";
const QString kKilledAfterPage = QStringLiteral("equipment-followup");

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

/// Whether `answers` hold what the walk answered, and the keys of the starting answers that no page of the walk
/// writes.
testing::AssertionResult holdTheWalksAnswers(const RoadAnswers &answers)
{
    const auto at = [&](const char *pointer) {
        const RoadAnswers::json_pointer where(pointer);
        return answers.is_object() && answers.contains(where) ? answers.at(where) : RoadAnswers();
    };
    const std::vector<std::pair<const char *, RoadAnswers>> expected{
        {"/meta/age", 34}, {"/meta/height", 182}, {"/meta/weight", 84}, {"/hasInjuries", 0}, {"/nutrition/goalWeight", 78},
        {"/isAdjustable", true}, {"/skillStatus/handstandStatus/freestanding10Sec", nullptr}};
    for (const auto &[pointer, value] : expected)
        if (at(pointer) != value)
            return testing::AssertionFailure() << pointer << " is " << at(pointer).dump() << ", not " << value.dump() << " in "
                                               << answers.dump();
    const std::string all = answers.dump();
    for (const char *answered : {"Build Muscle", "Improve Mobility", "overheadPushing", "rings", "mobilityMuscleGroupPriorities"})
        if (all.find(answered) == std::string::npos)
            return testing::AssertionFailure() << "no \"" << answered << "\" in " << all;
    return testing::AssertionSuccess();
}

/// From the home tab: the card opens the questionnaire on its first page.
testing::AssertionResult startTheQuestionnaire(RoadDriver &app)
{
    if (!app.waitFor("startQuestionnaireCard", {}, 30000))
        return testing::AssertionFailure() << "no card on the home tab: " << app.shownNames().toStdString();
    app.screenshot("questionnaire-0-home-card");
    if (!app.clickNamed("startQuestionnaireCard") || !app.waitFor("questionnaireExplanationInfoPage"))
        return testing::AssertionFailure() << "the card opens no questionnaire: " << app.shownNames().toStdString();
    if (!app.waitFor("questionnaireTitle", "Creating Individual Program"))
        return testing::AssertionFailure() << "the questionnaire's title is missing";
    return testing::AssertionSuccess();
}

} // namespace

// The first half of the killed walk, run as a program of its own by the walk below (skipped otherwise): signs
// up, answers the questionnaire up to the equipment's follow-up, goes on from it, says so, and waits to be killed.
TEST(RoadKilled, AnswersTheQuestionnaireToTheEquipmentAndWaitsToBeKilled)
{
    const QString marker = qEnvironmentVariable(kEquipmentAnsweredMarker);
    if (marker.isEmpty())
        GTEST_SKIP() << "run by Road.AnAthleteAnswersTheQuestionnaireToTheirProgram";
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "athlete@example.com", failure)) << failure;
    ASSERT_TRUE(startTheQuestionnaire(app));
    const QuestionnaireRoadProgress progress = answerQuestionnaire(app, athleteQuestionnairePlan(), kKilledAfterPage);
    ASSERT_TRUE(progress.ok()) << progress.failure;
    writeFirstHalfMarker(kEquipmentAnsweredMarker);
    app.waitUntil([] { return false; }, 120000);
    FAIL() << "was not killed";
}

TEST(Road, AnAthleteAnswersTheQuestionnaireToTheirProgram)
{
    FreshInstall install;
    ASSERT_TRUE(runUntilMarkedThenKill(install, kEquipmentAnsweredMarker,
                                       "RoadKilled.AnswersTheQuestionnaireToTheEquipmentAndWaitsToBeKilled"));
    const RoadAnswers keptWhenKilled = storedLocalQuestionnaire();
    ASSERT_TRUE(keptWhenKilled.is_object());
    EXPECT_NE(keptWhenKilled.dump().find("rings"), std::string::npos) << keptWhenKilled.dump();

    // Started again, still signed in: the card opens the questionnaire with every answer given before the kill.
    RoadDriver app;
    ASSERT_TRUE(app.waitFor("homePage", {}, 60000)) << app.shownNames().toStdString();
    ASSERT_TRUE(startTheQuestionnaire(app));
    EXPECT_EQ(questionnaireAnswers(app), keptWhenKilled);

    const QuestionnaireRoadProgress progress = answerQuestionnaire(app, athleteQuestionnairePlan(), {}, kKilledAfterPage);
    ASSERT_TRUE(progress.ok()) << progress.failure;
    std::string ids;
    for (const QString &id : progress.passed)
        ids += id.toStdString() + " ";
    EXPECT_EQ(progress.passed.front(), "start-info") << ids;
    const RoadAnswers answers = questionnaireAnswers(app);
    EXPECT_TRUE(holdTheWalksAnswers(answers));

    // The generator fails: its error shows, nothing of the body reaches an error record, the answers stay.
    QQuickItem *last = shownQuestionnairePage(app);
    ASSERT_TRUE(last);
    movara::host::BackendHost::instance().setProgramGeneratorFails(true);
    ASSERT_TRUE(continueQuestionnaire(app, last));
    ASSERT_TRUE(app.waitFor("dialogTitle", "An Error occurred", 30000)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.find("dialogMessage", "Something went wrong. Please try again or contact the support if the error remains."))
        << app.shownNames().toStdString();
    app.screenshot("questionnaire-20-generator-error");
    EXPECT_FALSE(anErrorRecordHoldsHealthData());
    // The dialog's own Okay closes it; the button may be replaced under the pointer as the dialog goes.
    app.clickNamed("dialogButton_Okay", {}, 5000);
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("dialogTitle") == nullptr; })) << app.shownNames().toStdString();
    EXPECT_EQ(questionnaireAnswers(app), answers);
    EXPECT_EQ(storedLocalQuestionnaire(), answers);
    EXPECT_EQ(questionnairePageId(app), progress.passed.back());

    // A second Continue makes the program under a spinner and opens it for review, with no spinner left over
    // it; saving it leads home, where the card is gone and the program is listed.
    movara::host::BackendHost::instance().setProgramGeneratorFails(false);
    last = shownQuestionnairePage(app);
    ASSERT_TRUE(last);
    ASSERT_TRUE(continueQuestionnaire(app, last));
    if (app.waitFor("dialogSpinner", {}, 5000))
        app.screenshot("questionnaire-21-creating-the-program", 0);
    ASSERT_TRUE(app.waitFor("personalProgramPage", {}, 60000)) << app.shownNames().toStdString();
    QQuickItem *title = app.waitFor("programTitle");
    ASSERT_TRUE(title);
    const QString programTitle = title->property("text").toString();
    EXPECT_FALSE(programTitle.isEmpty());
    EXPECT_TRUE(app.waitUntil([&app] { return app.find("dialogSpinner") == nullptr; })) << "the spinner covers the program under review";
    app.screenshot("questionnaire-22-generated-program");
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
    app.screenshot("questionnaire-23-home-after-saving");

    // What was answered is kept whole on the device and on the user's document.
    EXPECT_TRUE(holdTheWalksAnswers(storedLocalQuestionnaire()));
    EXPECT_TRUE(holdTheWalksAnswers(userDocumentQuestionnaire()));

    // The saved program is the athlete's personal program: its page reads it anew from the store.
    ASSERT_TRUE(openLocation(app, "/schedule/ACADEMY_SCHEDULE_BUILDER_ID"));
    ASSERT_TRUE(app.waitFor("personalProgramPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("programTitle", programTitle)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("dayRoutineName")) << app.shownNames().toStdString();
    EXPECT_EQ(app.find("programNotFound"), nullptr);
    app.screenshot("questionnaire-24-saved-program");
}

TEST(Road, TheHomeTabStartsTheQuestionnaireUntilThereIsAPersonalProgram)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "athlete@example.com", failure)) << failure;

    ASSERT_TRUE(app.waitFor("startQuestionnaireCard")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("startQuestionnaireCard"));
    QQuickItem *intro = app.waitFor("questionnaireExplanationInfoPage");
    ASSERT_TRUE(intro) << app.shownNames().toStdString();
    app.screenshot("questionnaire-card-1-start-info");

    ASSERT_TRUE(app.clickNamed("explanationTapArea"));
    ASSERT_TRUE(app.waitFor("programUserDataPage")) << app.shownNames().toStdString();
    app.screenshot("questionnaire-card-2-body-data");
    ASSERT_TRUE(app.clickNamed("questionnaireBack"));
    ASSERT_TRUE(app.waitFor("questionnaireExplanationInfoPage")) << app.shownNames().toStdString();

    // The program lives in the relational store only: the card goes, and the questionnaire opened again
    // starts from the program's answers.
    ASSERT_TRUE(storePersonalProgram({{"meta", {{"gender", 0}, {"age", 41}, {"height", 180}, {"weight", 80}}}}));
    ASSERT_TRUE(openLocation(app, "/"));
    ASSERT_TRUE(app.waitFor("homePage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] { return app.find("startQuestionnaireCard") == nullptr; }))
        << "the card stays beside a personal program";
    app.screenshot("questionnaire-card-3-home-with-program");

    ASSERT_TRUE(openLocation(app, "/questionnaire"));
    ASSERT_TRUE(app.clickNamed("explanationTapArea")) << app.shownNames().toStdString();
    QQuickItem *age = app.waitFor("ageInput");
    ASSERT_TRUE(age) << app.shownNames().toStdString();
    const QList<QQuickItem *> field = app.findAll("numberField", age);
    ASSERT_FALSE(field.isEmpty());
    EXPECT_TRUE(app.waitUntil([&field] { return field.first()->property("text").toString() == "41"; }))
        << field.first()->property("text").toString().toStdString();
}

// The mobility edition's questionnaire walks through its choice pages to the skills, whose choice is kept among
// the priorities.
TEST(Road, TheMobilityQuestionnaireKeepsTheChosenSkills)
{
    FreshInstall install;
    qputenv("MOVARA_EDITION", "TOLVERN");
    RoadDriver app;
    // The edition's landing page starts the questionnaire before any account.
    ASSERT_TRUE(app.clickNamed("personalizedProgramButton", {}, 60000)) << app.shownNames().toStdString();
    using Step = QuestionnaireRoadStep;
    const QuestionnaireRoadPlan plan{
        {"gender", {{Step::tap, "", "Female"}}},
        {"goals", {{Step::press, "mobilityGoalInput", "itemOption0"}}},
        {"skills", {{Step::press, "mobilitySkillSelection", "mobilitySkillOption0"}}},
    };
    const QuestionnaireRoadProgress progress = answerQuestionnaire(app, plan, QStringLiteral("skills"));
    qunsetenv("MOVARA_EDITION");
    ASSERT_TRUE(progress.ok()) << progress.failure;
    std::string ids;
    for (const QString &id : progress.passed)
        ids += id.toStdString() + " ";
    EXPECT_NE(std::find(progress.passed.begin(), progress.passed.end(), QStringLiteral("skills")), progress.passed.end()) << ids;
    const RoadAnswers answers = questionnaireAnswers(app);
    const RoadAnswers skills = answers["priorities"].value("mobilitySkills", RoadAnswers::array());
    EXPECT_TRUE(skills.is_array() && skills.size() == 1) << answers.dump();
}
