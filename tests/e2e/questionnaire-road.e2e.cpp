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
/// Answers compared as values: the device and the page each keep their own key order.
using RoadAnswers = nlohmann::json;

namespace {

/// The questionnaire's pager as the page shows it, and the flow's answer map.
QObject *questionnairePager(RoadDriver &app)
{
    QQuickItem *page = app.find("programQuestionnairePage");
    return page ? page->property("pager").value<QObject *>() : nullptr;
}

RoadAnswers questionnaireAnswers(RoadDriver &app)
{
    QQuickItem *page = app.find("questionnairePage");
    QObject *flow = page ? page->property("flow").value<QObject *>() : nullptr;
    QObject *answers = flow ? flow->property("questionnaire").value<QObject *>() : nullptr;
    QVariant all;
    if (!answers || !QMetaObject::invokeMethod(answers, "value", Q_RETURN_ARG(QVariant, all), Q_ARG(QString, QString())))
        return nullptr;
    return RoadAnswers::parse(QJsonDocument::fromVariant(all).toJson().toStdString());
}

int questionnaireIndex(RoadDriver &app)
{
    QObject *pager = questionnairePager(app);
    return pager ? pager->property("currentIndex").toInt() : -1;
}

QString questionnairePageId(RoadDriver &app)
{
    QObject *pager = questionnairePager(app);
    QVariantMap properties;
    if (!pager
        || !QMetaObject::invokeMethod(pager, "pagePropertiesAt", Q_RETURN_ARG(QVariantMap, properties),
                                      Q_ARG(int, questionnaireIndex(app))))
        return {};
    return properties.value("pageId").toString();
}

/// The page the pager shows, once it has faded in.
QQuickItem *shownQuestionnairePage(RoadDriver &app)
{
    QQuickItem *shown = nullptr;
    app.waitUntil([&] {
        const int index = questionnaireIndex(app);
        QQuickItem *loader = index < 0 ? nullptr : app.find("questionnairePage" + QString::number(index));
        shown = loader && loader->opacity() == 1 && loader->property("item").value<QQuickItem *>() ? loader : nullptr;
        return shown != nullptr;
    });
    return shown;
}

/// The answers kept on the device, as the preferences file holds them.
RoadAnswers storedLocalQuestionnaire(const FreshInstall &install)
{
    QFile file(install.filePath("config/Movara/Movara/preferences.json"));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const RoadAnswers preferences = RoadAnswers::parse(file.readAll().toStdString(), nullptr, false);
    if (!preferences.is_object() || !preferences.contains("LOCAL_QUESTIONNAIRE") || !preferences["LOCAL_QUESTIONNAIRE"].is_string())
        return nullptr;
    return RoadAnswers::parse(preferences["LOCAL_QUESTIONNAIRE"].get<std::string>(), nullptr, false);
}

/// What the athlete does on a page before going on, inside the item named `within` (the whole page when
/// empty): taps the item showing `text`, or the item named `text`, or types `text` into the field.
struct QuestionnaireRoadStep {
    enum { tap, press, type } action;
    const char *within;
    const char *text;
};

bool doQuestionnaireStep(RoadDriver &app, QQuickItem *page, const QuestionnaireRoadStep &step)
{
    QQuickItem *area = page;
    if (area && *step.within) {
        const QList<QQuickItem *> found = app.findAll(QString::fromLatin1(step.within), page);
        area = found.isEmpty() ? nullptr : found.first();
    }
    if (!area)
        return false;
    if (step.action == QuestionnaireRoadStep::type) {
        const QList<QQuickItem *> fields = app.findAll("numberField", area);
        return !fields.isEmpty() && app.type(fields.first(), QString::fromUtf8(step.text));
    }
    if (step.action == QuestionnaireRoadStep::press) {
        const QList<QQuickItem *> named = app.findAll(QString::fromUtf8(step.text), area);
        return !named.isEmpty() && app.click(named.first());
    }
    const std::function<QQuickItem *(QQuickItem *)> withText = [&](QQuickItem *item) -> QQuickItem * {
        if (item->isVisible() && item->property("text").toString() == QString::fromUtf8(step.text))
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = withText(child))
                return found;
        return nullptr;
    };
    return app.click(withText(area));
}

/// Goes on from the page shown as its user would: its Continue, or a tap on a page that says "Tap to continue".
bool continueQuestionnaire(RoadDriver &app, QQuickItem *page)
{
    if (!page)
        return false;
    for (const char *name : {"continueButton", "floatingContinueButton", "explanationTapArea", "infoPageTapArea"}) {
        for (QQuickItem *found : app.findAll(QString::fromLatin1(name), page))
            if (found->isEnabled())
                return app.click(found);
    }
    return false;
}

/// The answers of the walk, page by page: a man of 34, 182 cm and 84 kg, some training, no injuries, who
/// wants muscle, no nutrition plan, and trains in a gym three days a week for as
/// long as is best, time-efficiently.
const std::map<QString, std::vector<QuestionnaireRoadStep>> &questionnaireRoadAnswers()
{
    using Step = QuestionnaireRoadStep;
    static const std::map<QString, std::vector<QuestionnaireRoadStep>> answers{
        {"meta",
         {{Step::tap, "genderInput", "Male"},
          {Step::type, "ageInput", "34"},
          {Step::type, "heightInput", "182"},
          {Step::type, "weightInput", "84"}}},
        {"experience",
         {{Step::tap, "experienceAssessmentInput", "Intermediate"},
          {Step::tap, "recentTrainingInput", "Yes, I have been working out recently"},
          {Step::tap, "hasInjuriesInput", "No, I'm injury-free"}}},
        {"goals", {{Step::tap, "", "Build Muscle"}}},
        {"nutrition-info", {{Step::tap, "includeInput", "No, skip Nutrition questions"}}},
        {"equipment", {{Step::tap, "presetSelection", "Gym"}}},
        {"exercise-preference",
         {{Step::tap, "compoundMovementQuestion", "Yes, I can perform advanced compound movements"},
          {Step::press, "horizontalPushQuestion", "abilityOption_benchPress"},
          {Step::press, "verticalPullQuestion", "abilityOption_cablePulldowns"}}},
        {"schedule-frequency",
         {{Step::press, "weekdayQuestion", "weekdayTile0"},
          {Step::press, "weekdayQuestion", "weekdayTile2"},
          {Step::press, "weekdayQuestion", "weekdayTile4"},
          {Step::press, "splitPreference", "radioOption0"}}},
        {"schedule-duration",
         {{Step::tap, "", "Choose optimal workout duration for me"}, {Step::tap, "", "Balanced Time Efficiency"}}},
    };
    return answers;
}

/// Answers every page up to the last one, checking after each step that the device keeps the answers as
/// they stand; gives the ids of the pages passed, the last one included, or the failure in `failure`.
std::vector<QString> answerToTheLastPage(RoadDriver &app, const FreshInstall &install, std::string &failure)
{
    std::vector<QString> passed;
    for (int step = 0; step < 40; ++step) {
        QQuickItem *page = shownQuestionnairePage(app);
        const QString id = questionnairePageId(app);
        if (!page) {
            failure = "no questionnaire page shows after " + std::to_string(passed.size()) + "; shown: " + app.shownNames().toStdString();
            return passed;
        }
        passed.push_back(id);
        app.screenshot("questionnaire-page-" + id);
        const int before = questionnaireIndex(app);
        const auto planned = questionnaireRoadAnswers().find(id);
        if (planned != questionnaireRoadAnswers().end())
            for (const QuestionnaireRoadStep &answer : planned->second)
                if (!doQuestionnaireStep(app, shownQuestionnairePage(app), answer)) {
                    failure = "on \"" + id.toStdString() + "\" there is no \"" + answer.text + "\"; shown: "
                              + app.shownNames().toStdString();
                    return passed;
                }
        QObject *pager = questionnairePager(app);
        if (pager && before == pager->property("pageCount").toInt() - 1)
            return passed;
        // A page whose last question is answered may go on by itself. An answer that adds or drops a
        // later page makes the pager's pages anew: the one shown is looked up again.
        const bool wentOn = app.waitUntil([&] { return questionnaireIndex(app) != before; }, 700);
        // The step stores the answers as they stand when it goes on; the page that follows may add its
        // own defaults once it has loaded, so either state is what the device may keep.
        const RoadAnswers answered = questionnaireAnswers(app);
        if ((!wentOn && !continueQuestionnaire(app, shownQuestionnairePage(app)))
            || !app.waitUntil([&] { return questionnaireIndex(app) == before + 1; })) {
            failure = "\"" + id.toStdString() + "\" does not go on; shown: " + app.shownNames().toStdString();
            return passed;
        }
        const RoadAnswers answers = questionnaireAnswers(app);
        if (!app.waitUntil([&] {
                const RoadAnswers stored = storedLocalQuestionnaire(install);
                return stored == answered || stored == answers;
            })) {
            failure = "after \"" + id.toStdString() + "\" the device keeps " + storedLocalQuestionnaire(install).dump()
                      + " instead of " + answered.dump();
            return passed;
        }
    }
    failure = "the questionnaire never reached its last page";
    return passed;
}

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
