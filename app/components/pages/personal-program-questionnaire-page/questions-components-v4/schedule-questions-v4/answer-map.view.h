#pragma once

#include "models/json.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

class QuestionnaireAnswerMap;

/// The base of the schedule questions' states: the questionnaire's answer map, held weakly, whose every
/// write is reported as changed() so that everything read from the map is read again.
class AnswerMapView : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("blocs/questionnaire-answer-map.h")
    QML_ANONYMOUS
    Q_PROPERTY(movara::QuestionnaireAnswerMap *questionnaire READ questionnaire WRITE setQuestionnaire NOTIFY questionnaireChanged)
public:
    explicit AnswerMapView(QObject *parent = nullptr);

    QuestionnaireAnswerMap *questionnaire() const;
    void setQuestionnaire(QuestionnaireAnswerMap *questionnaire);

signals:
    void questionnaireChanged();
    void changed();

protected:
    /// The answers; an empty map while none is set.
    const Json &map() const;
    /// One write of the map; nothing while none is set.
    void change(const std::function<void(Json &)> &mutation);

private:
    QPointer<QuestionnaireAnswerMap> m_questionnaire;
};

} // namespace movara
