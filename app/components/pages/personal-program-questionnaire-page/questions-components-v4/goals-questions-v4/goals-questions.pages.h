#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-list-answer.page.h"

namespace movara::goals_questions_v4 {

/// One goal the goal page offers: the stored value, its title and subtitle keys and its icon.
struct GoalOption {
    const char *value;
    const char *subtitleKey; // empty for none
    const char *icon;
};

/// The five goals in the order shown; their titles come from the general goals' title table.
const std::vector<GoalOption> &quillonGoals();

/// One main lift: the stored value and its preview picture, a path under the preview host.
struct MainLiftOption {
    const char *value;
    std::string picture;
};

/// The six main lifts in the order shown; their titles come from the main lifts' title table.
const std::vector<MainLiftOption> &quillonMainLifts();

/// The general goals question: a multiple choice stored as "priorities.goals", answered while that list holds
/// anything at all (also a goal that no option shows).
class ProgramGoalSelectionPageState : public QuestionnaireListAnswerPage {
    Q_OBJECT
    QML_ELEMENT
    /// The question asked instead of the general one; empty for the general one.
    Q_PROPERTY(QString questionTitle READ questionTitle WRITE setQuestionTitle NOTIFY questionTitleChanged)
    Q_PROPERTY(QString title READ title NOTIFY questionTitleChanged)
public:
    explicit ProgramGoalSelectionPageState(QObject *parent = nullptr);

    QString questionTitle() const { return m_questionTitle; }
    void setQuestionTitle(const QString &title);
    QString title() const;
    /// {key, title, subtitle, icon} rows.
    QVariantList options() const override;

signals:
    void questionTitleChanged();

private:
    QString m_questionTitle;
};

/// The main lifts question, stored as "priorities.strengthPriorities.mainLifts"; no lift at all is an answer
/// too, so Continue is always offered.
class ProgramMainLiftSelectionPageV4State : public QuestionnaireListAnswerPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProgramMainLiftSelectionPageV4State(QObject *parent = nullptr);

    /// {key, title, imageUrl} rows; imageUrl is a path under the preview host.
    QVariantList options() const override;
};

} // namespace movara::goals_questions_v4
