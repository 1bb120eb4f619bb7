#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

#include "components/pages/questionnaire-page/questionnaire-page-entry.h"
#include "models/json.h"

namespace movara {

class CommonDialogs;
class DialogStack;
class IQuestionnaireProgramCreation;
class ProgramQuestionnairePageState;
class QuestionnaireAnswerMap;
class QuestionnairePageActions;

/// A short questionnaire for looking at the kit, the pager and the question pages outside the App: the goal
/// explanation, the goal, main lift and skill questions, a current question page and an older one; the body
/// data and nutrition questions; or the mobility questionnaire's choice pages. It keeps its answers in memory and ends in program creation,
/// which fails as it does wherever no generator is reachable.
class QuestionnaireDemoFlow : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("components/pages/questionnaire-page/program-questionnaire.page-rework.h")
    Q_MOC_INCLUDE("components/shared/dialogs/dialog-stack.h")
    Q_MOC_INCLUDE("blocs/questionnaire-answer-map.h")
    QML_ELEMENT
    Q_PROPERTY(movara::ProgramQuestionnairePageState *pager READ pager CONSTANT)
    Q_PROPERTY(movara::DialogStack *dialogs READ dialogs CONSTANT)
    Q_PROPERTY(movara::QuestionnaireAnswerMap *answers READ answers CONSTANT)
    /// Moves the pager on to this page, for a look at a later page.
    Q_PROPERTY(int startPage READ startPage WRITE setStartPage NOTIFY startPageChanged)
    /// "program" for the whole main program questionnaire, "mobility" for the mobility questionnaire's choice pages, "nutrition" for the body data and nutrition
    /// questions, "schedule" for the training days, split and duration pages, "older-schedule" for the older
    /// ones, "holmgard" for the Holmgard edition's questionnaire, "handstand-schedule" and
    /// "mobility-schedule" for those questionnaires' schedule page, "equipment" for the equipment preset, its
    /// follow-up questions, the no-weights warning and the exercise preference or readiness questions the
    /// equipment calls for ("calisthenics-equipment" for the calisthenics questionnaire's), "experience" for
    /// the training experience and, with injuries, their locations, "goal-follow-ups" (or, for a single
    /// workout, "workout-goal-follow-ups") for the goal page with the pages its goals and skills call for,
    /// instead of the program questionnaire's; "ravelin" and "brisade" for those editions' questionnaires, and
    /// any page set a flow of a later family added; set it before startPage.
    Q_PROPERTY(QString pageSet READ pageSet WRITE setPageSet NOTIFY pageSetChanged)
    /// Starts from these answers (JSON text), for a look at a page with answers given; not JSON starts empty.
    Q_PROPERTY(QString startAnswers READ startAnswers WRITE setStartAnswers NOTIFY pageSetChanged)
public:
    explicit QuestionnaireDemoFlow(QObject *parent = nullptr);
    ~QuestionnaireDemoFlow() override;

    /// Lets the demo show a flow that a family above this one builds: its page list for the answers.
    static void addPageSet(const QString &name, std::function<std::vector<QuestionnairePageEntry>(const Json &answers)> pages);

    ProgramQuestionnairePageState *pager() const { return m_pager.get(); }
    DialogStack *dialogs() const { return m_stack.get(); }
    QuestionnaireAnswerMap *answers() const { return m_answers.get(); }
    int startPage() const { return m_startPage; }
    void setStartPage(int page);
    QString pageSet() const { return m_pageSet; }
    void setPageSet(const QString &pageSet);
    QString startAnswers() const { return m_startAnswers; }
    void setStartAnswers(const QString &answers);

signals:
    void startPageChanged();
    void pageSetChanged();

private:
    std::unique_ptr<QuestionnaireAnswerMap> m_answers;
    std::unique_ptr<DialogStack> m_stack;
    std::unique_ptr<CommonDialogs> m_dialogs;
    std::unique_ptr<IQuestionnaireProgramCreation> m_creation;
    std::unique_ptr<ProgramQuestionnairePageState> m_pager;
    int m_startPage = 0;
    QString m_pageSet;
    QString m_startAnswers;
};

} // namespace movara
