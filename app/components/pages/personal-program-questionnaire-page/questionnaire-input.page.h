#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "models/json.h"

namespace movara {

class QuestionnaireAnswerMap;
class QuestionnairePageActions;

/// The state of a question page: the flow's moves, the shared answer map, the page id and whether the page
/// shows its continue area. It holds no answer: the map is the only place answers live. A page is answered
/// when every path of `requiredAnswers` holds a value; a page with its own test overrides isAnswered().
/// Continue is offered (canContinue) only while the page is answered and the flow gave it a next move.
class QuestionnaireInputPage : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("components/pages/questionnaire-page/questionnaire-page-actions.h")
    Q_MOC_INCLUDE("blocs/questionnaire-answer-map.h")
    QML_ELEMENT
    Q_PROPERTY(movara::QuestionnairePageActions *actions READ actions WRITE setActions NOTIFY actionsChanged)
    Q_PROPERTY(movara::QuestionnaireAnswerMap *questionnaire READ questionnaire WRITE setQuestionnaire NOTIFY questionnaireChanged)
    /// The page id; empty for none, which raises no events.
    Q_PROPERTY(QString pageId READ pageId WRITE setPageId NOTIFY pageIdChanged)
    Q_PROPERTY(bool showBottomNavigation READ showBottomNavigation WRITE setShowBottomNavigation NOTIFY showBottomNavigationChanged)
    /// Dotted answer paths ("schedule.duration") that must hold a value before the page may continue.
    Q_PROPERTY(QStringList requiredAnswers READ requiredAnswers WRITE setRequiredAnswers NOTIFY answeredChanged)
    Q_PROPERTY(bool answered READ answered NOTIFY answeredChanged)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY answeredChanged)
public:
    explicit QuestionnaireInputPage(QObject *parent = nullptr);

    QuestionnairePageActions *actions() const;
    void setActions(QuestionnairePageActions *actions);
    QuestionnaireAnswerMap *questionnaire() const;
    void setQuestionnaire(QuestionnaireAnswerMap *questionnaire);
    QString pageId() const { return m_pageId; }
    void setPageId(const QString &pageId);
    bool showBottomNavigation() const { return m_showBottomNavigation; }
    void setShowBottomNavigation(bool show);
    QStringList requiredAnswers() const { return m_requiredAnswers; }
    void setRequiredAnswers(const QStringList &paths);

    bool answered() const { return m_answered; }
    bool canContinue() const;

    /// The page's answer: the answered event of its id, then the flow's next move; nothing at all without a
    /// next move.
    Q_INVOKABLE void handleAnswer() const;

signals:
    void actionsChanged();
    void questionnaireChanged();
    void pageIdChanged();
    void showBottomNavigationChanged();
    void answeredChanged();

protected:
    /// The page's answered test over the answer map; reading never writes.
    virtual bool isAnswered() const;
    /// Runs the answered test again, as after a write.
    void reevaluate();

private:
    QPointer<QuestionnairePageActions> m_actions;
    QPointer<QuestionnaireAnswerMap> m_questionnaire;
    QString m_pageId;
    bool m_showBottomNavigation = true;
    QStringList m_requiredAnswers;
    bool m_answered = true;
};

/// A stored option index for a question of `count` options, as the pages show it: -1 (nothing selected) for
/// no answer and for a value that is no whole number from 0 to count - 1, which stays in the map as it is.
int storedOptionIndex(const Json *value, int count);

} // namespace movara
