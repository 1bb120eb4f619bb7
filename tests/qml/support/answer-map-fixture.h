#pragma once

#include "blocs/questionnaire-answer-map.h"

#include <QObject>
#include <QString>

namespace movara::test_support {

/// One answer map as a flow hands it to its pages, with its stored JSON text for the test to read.
class AnswerMapFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(movara::QuestionnaireAnswerMap *answers READ answers CONSTANT)
public:
    explicit AnswerMapFixture(QObject *parent = nullptr)
        : QObject(parent), m_answers(stored(), this)
    {
    }

    QuestionnaireAnswerMap *answers() { return &m_answers; }
    /// The answers as a stored map loads them, with a section no page knows.
    Q_INVOKABLE void reset() { m_answers.setAnswers(stored()); }
    Q_INVOKABLE QString storedText() const { return QString::fromStdString(m_answers.toJsonText()); }
    Q_INVOKABLE QString storedTextOf(movara::QuestionnaireAnswerMap *answers) const
    {
        return answers ? QString::fromStdString(answers->toJsonText()) : QString();
    }

private:
    static Json stored() { return Json::parse(R"({"meta": {"age": 30}, "unknownSection": {"kept": true}})"); }

    QuestionnaireAnswerMap m_answers;
};

} // namespace movara::test_support
