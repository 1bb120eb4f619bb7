#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

class QuestionnaireAnswerMap;

/// The training philosophy answers under "philosophy", edited in the answers map at once. Opening the page
/// already stores an empty "philosophy" map when the answers have none.
class TrainingPhilosophyPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the program adjustments' philosophy tile.")
    /// "" (off), "strict" or "expanded".
    Q_PROPERTY(QString basicsOnly READ basicsOnly NOTIFY changed)
    Q_PROPERTY(bool supersetsWithReducedRest READ supersetsWithReducedRest NOTIFY changed)
public:
    explicit TrainingPhilosophyPageViewModel(QuestionnaireAnswerMap &questionnaire, QObject *parent = nullptr);

    QString basicsOnly() const;
    /// Only a stored true is on.
    bool supersetsWithReducedRest() const;

    /// "" stores a present null (off); "strict" and "expanded" store themselves.
    Q_INVOKABLE void setBasicsOnly(const QString &choice);
    Q_INVOKABLE void setSupersetsWithReducedRest(bool on);

signals:
    void changed();

private:
    QuestionnaireAnswerMap &m_questionnaire;
};

} // namespace movara
