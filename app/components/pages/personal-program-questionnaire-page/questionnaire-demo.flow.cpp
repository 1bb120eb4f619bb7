#include "components/pages/personal-program-questionnaire-page/questionnaire-demo.flow.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/holmgard-questionnaire/holmgard-questionnaire.pages.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-questions/equipment-answers.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences-questions.pages.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/experience-questions-v4/experience-questions.pages.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/goal-follow-up.pages.h"
#include "components/pages/personal-program-questionnaire-page/brisade-questionnaire-page/brisade-questionnaire.page.h"
#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-questionnaire-v4.pages.h"
#include "components/pages/personal-program-questionnaire-page/ravelin-questionnaire-v4/ravelin-questionnaire-v4.pages.h"
#include "components/pages/questionnaire-page/program-questionnaire.page-rework.h"
#include "components/pages/questionnaire-page/questionnaire-program-creation.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-utils.h"
#include "utils/app-themes.h"

#include <algorithm>
#include <map>

namespace movara {

namespace {

QUrl pageUrl(const char *file, const char *module = "PersonalProgramQuestionnairePage")
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/%1/%2").arg(QLatin1String(module), QLatin1String(file)));
}

QuestionnairePageEntry questionPage(const char *id, QUrl source)
{
    return QuestionnairePageEntry{.kind = QuestionnairePageKind::QuestionnaireInputPage, .id = id, .source = std::move(source)};
}

std::vector<QuestionnairePageEntry> mobilityPages()
{
    const char *module = "TolvernQuestionnaire";
    return {
        QuestionnairePageEntry{.kind = QuestionnairePageKind::SingleQuestionPage,
                              .id = "gender",
                              .source = pageUrl("mobility-questions/GenderSelection.qml", module)},
        questionPage("goals", pageUrl("mobility-questions/MobilityProgramGoalSelection.qml", module)),
        questionPage("conditions", pageUrl("mobility-questions/MobilityProgramConditionsSelection.qml", module)),
        questionPage("sports", pageUrl("mobility-questions/MobilityProgramSportsSelectionPage.qml", module)),
        questionPage("skills", pageUrl("mobility-questions/MobilityProgramSkillSelectionPage.qml", module)),
    };
}

/// The body data and nutrition questions: the nutrition question only once the user asked for a plan.
std::vector<QuestionnairePageEntry> nutritionPages(const QuestionnaireAnswerMap &answers)
{
    std::vector<QuestionnairePageEntry> pages{
        questionPage("meta", pageUrl("questions-components/user-data-questions/ProgramUserDataPage.qml")),
        QuestionnairePageEntry{
            .kind = QuestionnairePageKind::SingleQuestionPage,
            .id = "nutrition-info",
            .source = pageUrl("questions-components/nutrition-questions/IncludeNutritionProgramOptionPage.qml")},
    };
    const Json *include = answers.get({"nutrition", "include"});
    if (include && include->is_number_integer() && include->get<int64_t>() == 0)
        pages.push_back(questionPage("nutrition", pageUrl("questions-components/nutrition-questions/NutritionInputPage.qml")));
    return pages;
}

/// The schedule questions of the program questionnaire, then the mobility scheduling page.
std::vector<QuestionnairePageEntry> schedulePages()
{
    return {
        questionPage("schedule-frequency",
                     pageUrl("questions-components-v4/schedule-questions-v4/ProgramScheduleFrequencyPage.qml")),
        questionPage("schedule-duration",
                     pageUrl("questions-components-v4/schedule-questions-v4/ProgramScheduleDurationPage.qml")),
        questionPage("mobility",
                     pageUrl("questions-components-v4/mobility-questions-v4/ProgramMobilitySchedulingPageV4.qml")),
    };
}

/// The equipment preset, its follow-up questions and, while the chosen equipment holds no weights for the
/// chosen main lifts, the warning; then the exercise preference questions the equipment calls for, those of
/// the calisthenics questionnaire when `calisthenics`.
std::vector<QuestionnairePageEntry> equipmentPages(const QuestionnaireAnswerMap &answers, bool calisthenics)
{
    std::vector<QuestionnairePageEntry> pages{
        questionPage("equipment", pageUrl("questions-components-v4/equipment-questions/ProgramEquipmentSelectionPage.qml")),
        questionPage("equipment-followup",
                     pageUrl("questions-components-v4/equipment-specific-questions/ProgramEquipmentFollowupPage.qml")),
    };
    if (equipment_questions::showNoWeightsForMainLiftsWarning(answers.answers()))
        pages.push_back(QuestionnairePageEntry{
            .kind = QuestionnairePageKind::InfoPage,
            .id = "no-weights-for-main-lifts",
            .source = pageUrl("questions-components-v4/equipment-specific-questions/NoWeightsForMainLiftsWarningPage.qml")});
    std::vector<QuestionnairePageEntry> preferences =
        calisthenics ? exercise_preferences_v4::calisthenicsExercisePreferenceQuestions(answers.answers())
                     : exercise_preferences_v4::exercisePreferenceQuestionsV4(answers.answers());
    pages.insert(pages.end(), std::make_move_iterator(preferences.begin()), std::make_move_iterator(preferences.end()));
    return pages;
}

/// The older schedule questions: the three pages of the Holmgard questionnaire, then the page of all three.
std::vector<QuestionnairePageEntry> olderSchedulePages()
{
    const char *module = "QuestionsComponents";
    return {
        questionPage("schedule-frequency", pageUrl("schedule-questions/ProgramScheduleFrequencyPage.qml", module)),
        questionPage("schedule-split", pageUrl("schedule-questions/ProgramScheduleSplitPage.qml", module)),
        questionPage("schedule-duration", pageUrl("schedule-questions/ProgramScheduleDurationPage.qml", module)),
        questionPage("schedule", pageUrl("schedule-questions/ProgramSchedulePage.qml", module)),
    };
}

/// The schedule page of the handstand or of the mobility questionnaire, alone.
std::vector<QuestionnairePageEntry> scheduleDefinitionPage(bool handstand)
{
    return {handstand ? questionPage("schedule-frequency", pageUrl("HandstandProgramScheduleFrequencyPage.qml",
                                                                   "HandstandScheduleDefinition"))
                      : questionPage("schedule-frequency",
                                     pageUrl("mobility-questions/mobility-schedule-definition/ProgramScheduleFrequencyPage.qml",
                                             "TolvernQuestionnaire"))};
}

/// The goal page and what the chosen goals and skills call for: the goals' follow-up pages (of a single
/// workout when `singleWorkout`), the skill level pages and, with handstand practice, its schedule page.
std::vector<QuestionnairePageEntry> goalFollowUpPages(const QuestionnaireAnswerMap &answers, bool singleWorkout)
{
    std::vector<QuestionnairePageEntry> pages{
        questionPage("goals", pageUrl("questions-components-v4/goals-questions-v4/ProgramGoalSelectionPageV4.qml"))};
    const auto append = [&pages](std::vector<QuestionnairePageEntry> more) {
        pages.insert(pages.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    };
    append(goals_questions_v4::buildProgramGoalQuestions(singleWorkout, answers.answers()));
    append(goals_questions_v4::calisthenicsSkillStatusQuestionsV4(answers.answers()));
    if (!singleWorkout && questionnaire::hasHandstand(answers.answers()))
        pages.push_back(questionPage(
            "handstand", pageUrl("questions-components-v4/handstand-status-questions/ProgramHandstandSchedulePage.qml")));
    return pages;
}

using DemoPageSet = std::function<std::vector<QuestionnairePageEntry>(const Json &answers)>;

std::map<QString, DemoPageSet> &addedDemoPageSets()
{
    static std::map<QString, DemoPageSet> sets;
    return sets;
}

QString demoText(const char *key)
{
    return QString::fromStdString(services::text(key));
}

std::vector<QuestionnairePageEntry> demoPages(QuestionnairePageActions &)
{
    return {
        QuestionnairePageEntry{
            .kind = QuestionnairePageKind::InfoPage,
            .id = "goals-info",
            .source = pageUrl("QuestionnaireGoalInfoPage.qml"),
            .properties = {{"items", QStringList{demoText("questionnaire.goals.improvePhysique"),
                                                 demoText("questionnaire.goals.getStrong"),
                                                 demoText("questionnaire.goals.increaseMobility")}}}},
        questionPage("goals", pageUrl("questions-components-v4/goals-questions-v4/ProgramGoalSelectionPageV4.qml")),
        questionPage("weighted-calisthenics",
                     pageUrl("questions-components-v4/goals-questions-v4/ProgramMainLiftSelectionPageV4.qml")),
        questionPage("calisthenics-skills",
                     pageUrl("ProgramCalisthenicsSkillSelectionPage.qml", "CalisthenicsSkillsSelection")),
        QuestionnairePageEntry{.kind = QuestionnairePageKind::QuestionnaireInputPage,
                              .id = "experience",
                              .source = pageUrl("parts/DemoExperiencePage.qml")},
        QuestionnairePageEntry{.kind = QuestionnairePageKind::SingleQuestionPage,
                              .id = "schedule-frequency",
                              .source = pageUrl("parts/DemoFrequencyPage.qml")},
    };
}

} // namespace

QuestionnaireDemoFlow::QuestionnaireDemoFlow(QObject *parent)
    : QObject(parent), m_answers(std::make_unique<QuestionnaireAnswerMap>()), m_stack(std::make_unique<DialogStack>()),
      m_dialogs(std::make_unique<CommonDialogs>(*m_stack, Texts::instance(), DialogRoutes{})),
      m_creation(std::make_unique<UnavailableQuestionnaireProgramCreation>())
{
    // Outside the App nobody names the edition; the default theme's name stands in.
    if (QuestionnaireServices &questionnaire = QuestionnaireServices::current(); questionnaire.appName().isEmpty())
        questionnaire.setAppName(QString::fromStdString(themes::movara().displayName));
    // Outside the App the questions ask through the demo's own dialog layer.
    if (!QuestionnaireServices::current().dialogs())
        QuestionnaireServices::current().setDialogs(m_dialogs.get());
    ProgramQuestionnaireServices services;
    services.creation = m_creation.get();
    services.dialogs = m_dialogs.get();
    m_pager = std::make_unique<ProgramQuestionnairePageState>(
        ProgramQuestionnairePageRework{.questionnaire = m_answers.get(),
                                       .buildPages =
                                           [this](QuestionnairePageActions &actions) {
                                               if (m_pageSet == QLatin1String("mobility"))
                                                   return mobilityPages();
                                               if (m_pageSet == QLatin1String("ravelin"))
                                                   return ravelin_questionnaire_v4::ravelinQuestionnairePages(
                                                       m_answers->answers());
                                               if (m_pageSet == QLatin1String("brisade"))
                                                   return brisade_questionnaire::brisadeQuestionnairePages(
                                                       m_answers->answers());
                                               if (const auto added = addedDemoPageSets().find(m_pageSet);
                                                   added != addedDemoPageSets().end())
                                                   return added->second(m_answers->answers());
                                               if (m_pageSet == QLatin1String("program"))
                                                   return quillon_questionnaire_v4::quillonQuestionnairePages(
                                                       m_answers->answers());
                                               if (m_pageSet == QLatin1String("nutrition"))
                                                   return nutritionPages(*m_answers);
                                               if (m_pageSet == QLatin1String("schedule"))
                                                   return schedulePages();
                                               if (m_pageSet == QLatin1String("older-schedule"))
                                                   return olderSchedulePages();
                                               if (m_pageSet == QLatin1String("holmgard"))
                                                   return holmgard_questionnaire::holmgardQuestionnairePages(m_answers->answers());
                                               if (m_pageSet == QLatin1String("equipment") ||
                                                   m_pageSet == QLatin1String("calisthenics-equipment"))
                                                   return equipmentPages(*m_answers, m_pageSet.startsWith('c'));
                                               if (m_pageSet == QLatin1String("experience"))
                                                   return experience_questions_v4::experienceQuestionsV4(
                                                       m_answers->answers());
                                               if (m_pageSet == QLatin1String("goal-follow-ups") ||
                                                   m_pageSet == QLatin1String("workout-goal-follow-ups"))
                                                   return goalFollowUpPages(*m_answers, m_pageSet.startsWith('w'));
                                               if (m_pageSet == QLatin1String("handstand-schedule") ||
                                                   m_pageSet == QLatin1String("mobility-schedule"))
                                                   return scheduleDefinitionPage(m_pageSet.startsWith('h'));
                                               return demoPages(actions);
                                           }}, std::move(services));
}

QuestionnaireDemoFlow::~QuestionnaireDemoFlow()
{
    if (QuestionnaireServices::current().dialogs() == m_dialogs.get())
        QuestionnaireServices::current().setDialogs(nullptr);
}

void QuestionnaireDemoFlow::addPageSet(const QString &name, DemoPageSet pages)
{
    addedDemoPageSets()[name] = std::move(pages);
}

void QuestionnaireDemoFlow::setPageSet(const QString &pageSet)
{
    if (pageSet == m_pageSet)
        return;
    m_pageSet = pageSet;
    m_pager->rebuild();
    emit pageSetChanged();
}

void QuestionnaireDemoFlow::setStartAnswers(const QString &answers)
{
    m_startAnswers = answers;
    m_answers->setAnswers(Json::parse(answers.toStdString(), nullptr, false));
    m_pager->rebuild();
    emit pageSetChanged();
}

void QuestionnaireDemoFlow::setStartPage(int page)
{
    if (page == m_startPage)
        return;
    m_startPage = page;
    while (m_pager->currentIndex() < std::min(page, m_pager->pageCount() - 1))
        m_pager->nextPage();
    emit startPageChanged();
}

} // namespace movara
