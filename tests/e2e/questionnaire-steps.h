#pragma once

#include "road-driver.h"

#include "backend/json.h"

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

// The program questionnaire and the workout generator as a user answers them, shared by their walks and by the
// benchmark that times the same steps.
namespace movara::test_support {

/// Answers compared as values: the device and the page each keep their own key order.
using RoadAnswers = nlohmann::json;

/// The program questionnaire's pager as its page shows it; null while no questionnaire is shown.
QObject *questionnairePager(RoadDriver &app);
/// The answer map of the questionnaire shown, as a whole; null while none is shown.
RoadAnswers questionnaireAnswers(RoadDriver &app);
int questionnaireIndex(RoadDriver &app);
/// The id of the page the pager shows.
QString questionnairePageId(RoadDriver &app);
/// The page the pager shows, once it has faded in; null when none does in time.
QQuickItem *shownQuestionnairePage(RoadDriver &app);
/// The answers kept on the device, as the preferences file of the running install holds them.
RoadAnswers storedLocalQuestionnaire();
/// The questionnaire the signed-in account's user document holds, as the back end keeps it.
RoadAnswers userDocumentQuestionnaire();
/// Goes on from the page shown as its user would: its Continue, or a tap on a page that says "Tap to continue";
/// false when the page offers no enabled way on.
bool continueQuestionnaire(RoadDriver &app, QQuickItem *page);
/// The enabled Continue of the page, null while the page's answers are missing.
QQuickItem *enabledContinue(RoadDriver &app, QQuickItem *page);

/// What the athlete does on a page before going on, inside the first item named `within` (the whole page when
/// empty): taps the item showing `text`, presses the item named `text`, types `text` into the field, chooses
/// the entry `text` in the drop-down, or runs a step of the page's own (which says in `failure` what went wrong).
struct QuestionnaireRoadStep {
    enum { tap, press, type, choose, own } action;
    const char *within;
    const char *text;
    std::function<bool(RoadDriver &app, QQuickItem *page, std::string &failure)> run = {};
};
using QuestionnaireRoadPlan = std::map<QString, std::vector<QuestionnaireRoadStep>>;

/// The answers of the walk, page by page: a man of 34, 182 cm (looked at in feet on the way) and 84 kg, some
/// training, overhead pushing and knee extension hurt, who wants muscle (more back) and mobility, a nutrition plan
/// to lose weight down to 78 kg, trains in a calisthenics park with his own rings on four weekdays in a split of
/// his own, for as long as is best. Its own steps check the bad input refused on the way.
const QuestionnaireRoadPlan &athleteQuestionnairePlan();

/// How far a walk through the questionnaire came: the ids of the pages passed (the last one shown included), the
/// milliseconds from each Continue to the next page shown, and what failed.
struct QuestionnaireRoadProgress {
    std::vector<QString> passed;
    std::vector<qint64> stepMs;
    std::string failure;
    bool ok() const { return failure.empty(); }
};

/// Answers the pages from the one shown by `plan`, checking after each step forward that the device keeps the
/// answers as they stand, until the page `stopAfter` has gone forward (or, when it is empty, up to the last page,
/// which is left for its caller). A page in `keep` (and every page before the one named by it) is only gone on
/// from: its answers are given already.
QuestionnaireRoadProgress answerQuestionnaire(RoadDriver &app, const QuestionnaireRoadPlan &plan, const QString &stopAfter = {},
                                              const QString &answeredUpTo = {});

/// The custom split the walk builds: the builder opened on the split it recommends, the first mobility chip dragged
/// from its training day to the first rest day, and the builder closed; the time the builder took to show, in
/// `openedInMs`.
bool buildCustomSplit(RoadDriver &app, QQuickItem *page, std::string &failure, qint64 *openedInMs = nullptr);

/// How long the split builder took to open when the walk's plan last built its split; -1 before.
qint64 lastSplitBuilderOpeningMs();

/// From the home tab: the workout actions' generator (on the coaching platform, which offers none there, its
/// location), up to its explanation.
bool openWorkoutGenerator(RoadDriver &app, std::string &failure);
/// The workout generator's pager, null while its page shows none.
QObject *workoutGeneratorPager(RoadDriver &app);
/// The generator's answers, page by page: a gym workout to build muscle.
const QuestionnaireRoadPlan &workoutGeneratorPlan();
/// From its explanation, answers the generator's pages up to its options page (left for its caller): goals,
/// equipment, readiness.
bool answerWorkoutGenerator(RoadDriver &app, std::string &failure);

} // namespace movara::test_support
