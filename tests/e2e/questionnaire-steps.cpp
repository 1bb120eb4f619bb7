#include "questionnaire-steps.h"

#include "road-steps.h"

#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QQuickItem>
#include <QStandardPaths>

namespace movara::test_support {

namespace {

/// The workout generator's flow, null while its page is not shown.
QObject *workoutGeneratorFlow(RoadDriver &app)
{
    QQuickItem *page = app.find("workoutGeneratorPage");
    QObject *model = page ? page->property("model").value<QObject *>() : nullptr;
    return model ? model->property("flow").value<QObject *>() : nullptr;
}

/// Whether the questionnaire shown is the program's, which keeps its answers on the device at every step.
bool programQuestionnaireShown(RoadDriver &app)
{
    return app.find("programQuestionnairePage") != nullptr && app.find("workoutGeneratorPage") == nullptr;
}

} // namespace

QObject *workoutGeneratorPager(RoadDriver &app)
{
    QObject *flow = workoutGeneratorFlow(app);
    return flow ? flow->property("pager").value<QObject *>() : nullptr;
}

QObject *questionnairePager(RoadDriver &app)
{
    QQuickItem *page = app.find("programQuestionnairePage");
    return page ? page->property("pager").value<QObject *>() : workoutGeneratorPager(app);
}

RoadAnswers questionnaireAnswers(RoadDriver &app)
{
    QQuickItem *page = app.find("questionnairePage");
    QObject *flow = page ? page->property("flow").value<QObject *>() : workoutGeneratorFlow(app);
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

RoadAnswers storedLocalQuestionnaire()
{
    // The App's own folder under the install's configuration, named as the host names the App: so also before
    // the App has started in this program.
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Movara/Movara/preferences.json");
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const RoadAnswers preferences = RoadAnswers::parse(file.readAll().toStdString(), nullptr, false);
    if (!preferences.is_object() || !preferences.contains("LOCAL_QUESTIONNAIRE") || !preferences["LOCAL_QUESTIONNAIRE"].is_string())
        return nullptr;
    return RoadAnswers::parse(preferences["LOCAL_QUESTIONNAIRE"].get<std::string>(), nullptr, false);
}

RoadAnswers userDocumentQuestionnaire()
{
    auto &backend = host::BackendHost::instance();
    std::optional<RoadAnswers> found;
    backend.run<RoadAnswers>(
        [&backend] {
            const std::string uid = backend.callerUid();
            const auto user = uid.empty() ? std::nullopt : backend.documents().get(uid, "Users/" + uid);
            return user && user->data.contains("questionnaire") ? RoadAnswers(user->data["questionnaire"]) : RoadAnswers();
        },
        [&found](RoadAnswers answers) { found = std::move(answers); },
        [&found](const backend::BackendError &) { found = RoadAnswers(); });
    waitUntil([&found] { return found.has_value(); });
    return found.value_or(RoadAnswers());
}

QQuickItem *enabledContinue(RoadDriver &app, QQuickItem *page)
{
    if (!page)
        return nullptr;
    for (const char *name : {"continueButton", "floatingContinueButton", "explanationTapArea", "infoPageTapArea"})
        for (QQuickItem *found : app.findAll(QString::fromLatin1(name), page))
            if (found->isEnabled())
                return found;
    return nullptr;
}

bool continueQuestionnaire(RoadDriver &app, QQuickItem *page)
{
    QQuickItem *way = enabledContinue(app, page);
    return way && app.click(way);
}

namespace {

/// The first shown item under `item` whose text is `text`.
QQuickItem *questionnaireItemWithText(QQuickItem *item, const QString &text)
{
    if (!item->isVisible())
        return nullptr;
    if (item->property("text").toString() == text)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = questionnaireItemWithText(child, text))
            return found;
    return nullptr;
}

QQuickItem *firstNamed(RoadDriver &app, const char *name, QQuickItem *within)
{
    const QList<QQuickItem *> found = app.findAll(QString::fromUtf8(name), within);
    return found.isEmpty() ? nullptr : found.first();
}

/// The text the first number field under `within` shows.
QString fieldText(RoadDriver &app, QQuickItem *page, const char *within)
{
    QQuickItem *area = firstNamed(app, within, page);
    QQuickItem *field = area ? firstNamed(app, "numberField", area) : nullptr;
    return field ? field->property("text").toString() : QStringLiteral("<no field>");
}

bool doQuestionnaireStep(RoadDriver &app, QQuickItem *page, const QuestionnaireRoadStep &step, std::string &failure)
{
    if (step.action == QuestionnaireRoadStep::own)
        return step.run(app, page, failure);
    // A question that an answer before it opens grows in: it is waited for.
    QQuickItem *area = page;
    if (page && *step.within)
        app.waitUntil([&] { return (area = firstNamed(app, step.within, page)) != nullptr; }, 3000);
    const QString text = QString::fromUtf8(step.text);
    bool done = false;
    if (!area) {
        done = false;
    } else if (step.action == QuestionnaireRoadStep::type) {
        // A field in a section that is still growing open is clicked once it stands still.
        QQuickItem *field = firstNamed(app, "numberField", area);
        done = field && app.type(field, text);
    } else if (step.action == QuestionnaireRoadStep::press) {
        done = app.click(firstNamed(app, step.text, area));
    } else if (step.action == QuestionnaireRoadStep::choose) {
        // A drop-down opens its entries in a popup above the page.
        QQuickItem *dropdown = firstNamed(app, "dropdown", area);
        done = dropdown && app.click(dropdown) && app.click(app.waitForText(text, 3000))
               && app.waitUntil([&] { return dropdown->property("currentText").toString() == text; }, 3000);
    } else {
        done = app.click(questionnaireItemWithText(area, text));
    }
    if (!done && step.action == QuestionnaireRoadStep::type)
        failure = std::string("\"") + step.within + "\" took no \"" + step.text + "\": it shows \""
                  + fieldText(app, page, step.within).toStdString() + "\"";
    else if (!done)
        failure = std::string("no \"") + step.text + "\" in \"" + step.within + "\"";
    return done;
}

} // namespace

QuestionnaireRoadProgress answerQuestionnaire(RoadDriver &app, const QuestionnaireRoadPlan &plan, const QString &stopAfter,
                                              const QString &answeredUpTo)
{
    QuestionnaireRoadProgress progress;
    bool answered = !answeredUpTo.isEmpty();
    for (int step = 0; step < 60; ++step) {
        QQuickItem *page = shownQuestionnairePage(app);
        const QString id = questionnairePageId(app);
        if (!page) {
            progress.failure = "no questionnaire page shows after " + std::to_string(progress.passed.size())
                               + " pages; shown: " + app.shownNames().toStdString();
            return progress;
        }
        progress.passed.push_back(id);
        const int before = questionnaireIndex(app);
        const auto planned = plan.find(id);
        if (!answered && planned != plan.end())
            for (const QuestionnaireRoadStep &answer : planned->second) {
                std::string failure;
                if (!doQuestionnaireStep(app, shownQuestionnairePage(app), answer, failure)) {
                    app.screenshot("failed-on-" + id);
                    progress.failure = "on \"" + id.toStdString() + "\": " + failure + "; shown: " + app.shownNames().toStdString();
                    return progress;
                }
            }
        if (id == answeredUpTo)
            answered = false;
        // The page as answered, under its place in the questionnaire.
        app.screenshot(QStringLiteral("%1-%2-%3")
                           .arg(programQuestionnaireShown(app) ? "questionnaire" : "workout-generator")
                           .arg(before, 2, 10, QLatin1Char('0'))
                           .arg(id.isEmpty() ? QStringLiteral("page") : id));
        QObject *pager = questionnairePager(app);
        if (stopAfter.isEmpty() && pager && before == pager->property("pageCount").toInt() - 1)
            return progress;
        // A page whose last question is answered may go on by itself. An answer that adds or drops a later
        // page makes the pager's pages anew: the one shown is looked up again.
        QElapsedTimer clock;
        clock.start();
        bool wentOn = app.waitUntil([&] { return questionnaireIndex(app) != before; }, 700);
        // The step stores the answers as they stand when it goes on; the page that follows may add its own
        // defaults once it has loaded, so either state is what the device may keep.
        const RoadAnswers given = questionnaireAnswers(app);
        if (!wentOn) {
            QQuickItem *way = enabledContinue(app, shownQuestionnairePage(app));
            if (way && app.waitStill(way)) {
                clock.restart();
                app.clickNow(way);
                wentOn = true;
            }
        }
        if (!wentOn || !app.waitUntil([&] { return questionnaireIndex(app) == before + 1; })) {
            progress.failure = "\"" + id.toStdString() + "\" does not go on; shown: " + app.shownNames().toStdString();
            return progress;
        }
        shownQuestionnairePage(app);
        progress.stepMs.push_back(clock.elapsed());
        const RoadAnswers answers = questionnaireAnswers(app);
        if (programQuestionnaireShown(app) && !app.waitUntil([&] {
                const RoadAnswers stored = storedLocalQuestionnaire();
                return stored == given || stored == answers;
            })) {
            progress.failure = "after \"" + id.toStdString() + "\" the device keeps " + storedLocalQuestionnaire().dump()
                               + " instead of " + given.dump();
            return progress;
        }
        if (id == stopAfter)
            return progress;
    }
    progress.failure = "the questionnaire never reached its last page";
    return progress;
}

namespace {

using QuestionnairePlanStep = QuestionnaireRoadStep;

/// Letters are refused by the age field, and Continue waits for the age (height and weight are optional).
bool refuseLettersForTheAge(RoadDriver &app, QQuickItem *page, std::string &failure)
{
    QQuickItem *age = firstNamed(app, "ageInput", page);
    QQuickItem *field = age ? firstNamed(app, "numberField", age) : nullptr;
    if (!field) {
        failure = "no age field";
        return false;
    }
    app.type(field, "ab");
    if (!fieldText(app, page, "ageInput").isEmpty() || enabledContinue(app, page)) {
        failure = "letters typed for the age show \"" + fieldText(app, page, "ageInput").toStdString()
                  + "\", and Continue is " + (enabledContinue(app, page) ? "enabled" : "disabled");
        return false;
    }
    app.screenshot("questionnaire-01-body-data-age-missing");
    // The letter is refused as it is typed: the field keeps the digits.
    app.type(field, "3a4");
    if (fieldText(app, page, "ageInput") != "34") {
        failure = "the age field holds \"" + fieldText(app, page, "ageInput").toStdString() + "\" after \"3a4\" was typed";
        return false;
    }
    return true;
}

/// Switches the height to feet and back: the field shows the same body in both units.
bool switchTheHeightUnit(RoadDriver &app, QQuickItem *page, std::string &failure)
{
    std::string chosen;
    if (!doQuestionnaireStep(app, page, {QuestionnairePlanStep::choose, "heightUnitMenu", "Feet"}, chosen)) {
        failure = "the height's unit menu offers no Feet: " + chosen;
        return false;
    }
    // Whole inches, rounded: 182 cm is 6 ft 0 in, which is 183 cm again.
    const bool inFeet = app.waitUntil([&] {
        return fieldText(app, page, "heightInput") == "6" && fieldText(app, page, "heightInchInput") == "0";
    }, 3000);
    app.screenshot("questionnaire-01-body-data-in-feet");
    if (!inFeet) {
        failure = "182 cm shows as " + fieldText(app, page, "heightInput").toStdString() + " ft "
                  + fieldText(app, page, "heightInchInput").toStdString() + " in";
        return false;
    }
    if (!doQuestionnaireStep(app, page, {QuestionnairePlanStep::choose, "heightUnitMenu", "cm"}, chosen)) {
        failure = "the height's unit menu offers no cm: " + chosen;
        return false;
    }
    if (!app.waitUntil([&] { return fieldText(app, page, "heightInput") == "183"; }, 3000)) {
        failure = "back in cm, the height shows " + fieldText(app, page, "heightInput").toStdString();
        return false;
    }
    return doQuestionnaireStep(app, page, {QuestionnairePlanStep::type, "heightInput", "182"}, failure);
}

/// Drags the back's slider of the physique page towards its right end.
bool movePhysiqueSlider(RoadDriver &app, QQuickItem *page, std::string &failure)
{
    QQuickItem *slider = firstNamed(app, "prioritySlider_back", page);
    QQuickItem *percent = slider ? firstNamed(app, "sliderPercent", slider) : nullptr;
    if (!percent || !app.waitStill(slider)) {
        failure = "no slider";
        return false;
    }
    const QString before = percent->property("text").toString();
    const QPointF from(slider->width() * 0.5, slider->height() / 2);
    app.drag(slider, from, slider->mapToScene(QPointF(slider->width() * 0.95, slider->height() / 2)));
    if (!app.waitUntil([&] { return percent->property("text").toString() != before; }, 3000)) {
        failure = "the slider still shows " + before.toStdString() + " after the drag";
        return false;
    }
    return true;
}

/// A goal weight above the current weight, for a loss, shows the question-mark feedback; the walk then types one
/// below it.
bool goalWeightAboveTheWeight(RoadDriver &app, QQuickItem *page, std::string &failure)
{
    std::string typed;
    if (!doQuestionnaireStep(app, page, {QuestionnairePlanStep::type, "goalWeightInput", "90"}, typed)) {
        failure = typed;
        return false;
    }
    QQuickItem *feedback = app.waitFor("goalWeightFeedback", {}, 3000);
    if (!feedback || !feedback->property("text").toString().startsWith(QString::fromUtf8("\u2754"))) {
        failure = "a goal weight of 90 kg above 84 kg shows " + (feedback ? feedback->property("text").toString().toStdString() : "no feedback");
        return false;
    }
    app.screenshot("questionnaire-09-nutrition-goal-above");
    if (enabledContinue(app, page)) {
        failure = "Continue goes on while the goal weight is above the weight";
        return false;
    }
    if (!doQuestionnaireStep(app, page, {QuestionnairePlanStep::type, "goalWeightInput", "78"}, typed)) {
        failure = typed;
        return false;
    }
    if (!app.waitUntil([&] {
            QQuickItem *shown = app.find("goalWeightFeedback");
            return shown && !shown->property("text").toString().startsWith(QString::fromUtf8("\u2754"));
        }, 3000)) {
        failure = "78 kg keeps the question mark";
        return false;
    }
    return true;
}

/// How long an answer of the readiness page may take to find its choice and click it.
constexpr int kReadinessAnswerMs = 3000;

/// Answers the readiness page: every exercise can be done, 7 to 15 times in a row; step-ups too.
bool answerReadiness(RoadDriver &app, QQuickItem *page, std::string &failure)
{
    for (int exercise = 0;; ++exercise) {
        const QByteArray name = "readinessExercise" + QByteArray::number(exercise);
        QQuickItem *question = firstNamed(app, name.constData(), page);
        if (!question)
            break;
        // An answer makes the page's rows anew, at times after the next row was found: each answer looks its
        // row up again, and again when the row went away under the click.
        const auto answer = [&](const char *input, const QString &choice) {
            const auto option = [&]() -> QQuickItem * {
                QQuickItem *row = firstNamed(app, name.constData(), page);
                QQuickItem *field = row ? firstNamed(app, input, row) : nullptr;
                return field ? questionnaireItemWithText(field, choice) : nullptr;
            };
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < kReadinessAnswerMs) {
                if (app.waitUntil([&] { return option() != nullptr; }, kReadinessAnswerMs) && app.click(option()))
                    return true;
            }
            return false;
        };
        if (!answer("readinessGate", "Yes") || !answer("readinessCount", "7-15")) {
            failure = "exercise " + std::to_string(exercise) + " of the readiness page takes no answer";
            return false;
        }
    }
    if (QQuickItem *stepUp = firstNamed(app, "stepUpInput", page); stepUp && !app.click(questionnaireItemWithText(stepUp, "Yes"))) {
        failure = "the step-up question takes no answer";
        return false;
    }
    return true;
}

/// How long the split builder of the last walk took to open.
qint64 g_splitBuilderOpenedInMs = -1;

bool buildTheSplit(RoadDriver &app, QQuickItem *page, std::string &failure)
{
    return buildCustomSplit(app, page, failure, &g_splitBuilderOpenedInMs);
}

} // namespace

const QuestionnaireRoadPlan &athleteQuestionnairePlan()
{
    static const QuestionnaireRoadPlan plan{
        {"meta",
         {{QuestionnairePlanStep::tap, "genderInput", "Male"},
          {QuestionnairePlanStep::own, "", "", refuseLettersForTheAge},
          {QuestionnairePlanStep::type, "heightInput", "182"},
          {QuestionnairePlanStep::own, "", "", switchTheHeightUnit},
          {QuestionnairePlanStep::type, "weightInput", "84"}}},
        {"experience",
         {{QuestionnairePlanStep::tap, "experienceAssessmentInput", "Intermediate"},
          {QuestionnairePlanStep::tap, "recentTrainingInput", "Yes, I have been working out recently"},
          {QuestionnairePlanStep::tap, "hasInjuriesInput", "Yes, I have injuries or limitations"}}},
        {"injury-locations", {{QuestionnairePlanStep::tap, "injurySelection", "Overhead Pushing"},
                                 {QuestionnairePlanStep::tap, "injurySelection", "Knee Extension"}}},
        {"goals",
         {{QuestionnairePlanStep::tap, "", "Build Muscle"}, {QuestionnairePlanStep::tap, "", "Improve Mobility"}}},
        {"physique-goals", {{QuestionnairePlanStep::own, "", "", movePhysiqueSlider}}},
        {"nutrition-info", {{QuestionnairePlanStep::tap, "includeInput", "Yes, include Nutrition program"}}},
        {"nutrition",
         {{QuestionnairePlanStep::tap, "goalInput", "Lose Weight"},
          {QuestionnairePlanStep::tap, "hasGoalWeightInput", "Yes"},
          {QuestionnairePlanStep::own, "", "", goalWeightAboveTheWeight},
          {QuestionnairePlanStep::tap, "speedInput", "steady & consistent weight loss (Recommended)"},
          {QuestionnairePlanStep::tap, "activityInput", "Light"}}},
        {"equipment", {{QuestionnairePlanStep::tap, "presetSelection", "Calisthenics Park"}}},
        {"equipment-followup", {{QuestionnairePlanStep::tap, "", "Gymnastic Rings"}}},
        {"exercise-readiness", {{QuestionnairePlanStep::own, "", "", answerReadiness}}},
        {"schedule-frequency",
         {{QuestionnairePlanStep::press, "weekdayQuestion", "weekdayTile0"},
          {QuestionnairePlanStep::press, "weekdayQuestion", "weekdayTile1"},
          {QuestionnairePlanStep::press, "weekdayQuestion", "weekdayTile3"},
          {QuestionnairePlanStep::press, "weekdayQuestion", "weekdayTile4"},
          {QuestionnairePlanStep::press, "splitPreference", "radioOption1"},
          {QuestionnairePlanStep::own, "", "", buildTheSplit}}},
        {"schedule-duration", {{QuestionnairePlanStep::tap, "", "Choose optimal workout duration for me"}}},
        {"mobility", {{QuestionnairePlanStep::tap, "", "After each Workout"}, {QuestionnairePlanStep::tap, "", "Choose optimal duration for me"}}},
    };
    return plan;
}

qint64 lastSplitBuilderOpeningMs()
{
    return g_splitBuilderOpenedInMs;
}

bool buildCustomSplit(RoadDriver &app, QQuickItem *page, std::string &failure, qint64 *openedInMs)
{
    QQuickItem *build = firstNamed(app, "buildCustomSplit", page);
    if (!build)
        build = firstNamed(app, "editCustomSplit", page);
    if (!build || !app.waitStill(build)) {
        failure = "the split question offers no builder";
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    app.clickNow(build);
    QQuickItem *builder = app.waitFor("scheduleSplitBuilderPage", {}, 10000);
    if (!builder || !app.waitUntil([&] { return !app.find("builderLoading"); }, 10000)) {
        failure = "the split builder did not open";
        return false;
    }
    if (openedInMs)
        *openedInMs = clock.elapsed();
    app.screenshot("questionnaire-15-schedule-frequency-split-builder-1-opened");
    // The mobility of the first training day goes to the first rest day: the training days stay as they are.
    const auto chipsOf = [&](int day) {
        QList<QQuickItem *> chips;
        const QString prefix = "chip_" + QString::number(day) + "_";
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (item->isVisible() && item->objectName().startsWith(prefix))
                chips << item;
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        if (QQuickItem *row = app.find("splitDay" + QString::number(day)))
            collect(row);
        return chips;
    };
    QQuickItem *chip = nullptr;
    QQuickItem *to = nullptr;
    int toDay = -1;
    for (int day = 0; day < 7; ++day) {
        const QList<QQuickItem *> chips = chipsOf(day);
        if (!chip)
            for (QQuickItem *shown : chips)
                if (shown->objectName() == "chip_" + QString::number(day) + "_mobility")
                    chip = shown;
        if (chips.isEmpty() && toDay < 0 && (to = app.find("splitDay" + QString::number(day))))
            toDay = day;
    }
    if (!chip || !to || !app.waitStill(chip)) {
        failure = "the builder shows no mobility chip and a rest day";
        return false;
    }
    app.drag(chip, QPointF(chip->width() / 2, chip->height() / 2), to->mapToScene(QPointF(to->width() / 2, to->height() / 2)), 20);
    if (!app.waitFor("chip_" + QString::number(toDay) + "_mobility", {}, 3000)) {
        failure = "the dragged mobility chip did not land on day " + std::to_string(toDay);
        return false;
    }
    app.screenshot("questionnaire-15-schedule-frequency-split-builder-2-dragged");
    if (!app.clickNamed("builderDone", {}, 5000) || !app.waitUntil([&] { return !app.find("scheduleSplitBuilderPage"); })) {
        failure = "the builder did not close";
        return false;
    }
    return true;
}

bool openWorkoutGenerator(RoadDriver &app, std::string &failure)
{
    // The actions offer the generator only off the coaching platform; on it, the generator is reached by its
    // location, as a link into the App opens it.
    if (!app.waitFor("homeWorkoutActions", {}, 20000)) {
        failure = "the home tab shows no workout actions; shown: " + app.shownNames().toStdString();
        return false;
    }
    const bool opened = app.find("workoutAction_generate") ? app.clickNamed("workoutAction_generate")
                                                           : openLocation(app, "/workout-generator");
    if (!opened) {
        failure = "the generator did not open; shown: " + app.shownNames().toStdString();
        return false;
    }
    if (!app.waitFor("workoutGeneratorExplanationPage", {}, 20000)) {
        failure = "the generator's explanation did not show; shown: " + app.shownNames().toStdString();
        return false;
    }
    return true;
}

const QuestionnaireRoadPlan &workoutGeneratorPlan()
{
    static const QuestionnaireRoadPlan plan{
        {"goals", {{QuestionnairePlanStep::tap, "", "Build Muscle"}}},
        {"equipment", {{QuestionnairePlanStep::tap, "presetSelection", "Gym"}}},
        {"exercise-readiness", {{QuestionnairePlanStep::own, "", "", answerReadiness}}},
        {"calisthenics-weighted-exercise-preferences",
         {{QuestionnairePlanStep::tap, "lowerEquipmentQuestion", "Weighted Exercises"},
          {QuestionnairePlanStep::tap, "", "Yes, I can perform advanced compound movements"}}},
    };
    return plan;
}

bool answerWorkoutGenerator(RoadDriver &app, std::string &failure)
{
    if (!app.clickNamed("explanationTapArea")) {
        failure = "the explanation does not go on; shown: " + app.shownNames().toStdString();
        return false;
    }
    if (!app.waitUntil([&] { return questionnaireIndex(app) == 1; })) {
        failure = "the generator's first question did not show; shown: " + app.shownNames().toStdString();
        return false;
    }
    const QuestionnaireRoadProgress progress = answerQuestionnaire(app, workoutGeneratorPlan());
    failure = progress.failure;
    return progress.ok();
}

} // namespace movara::test_support
