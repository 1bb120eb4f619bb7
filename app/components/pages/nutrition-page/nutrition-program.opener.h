#pragma once

#include "models/json.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

class QuestionnaireAnswerMap;

/// The answers a nutrition program page opens on (a copy of the opener's) and the way its editor's save reaches
/// the opener: the page takes the edited answers only once the opener has kept them, so that a save the opener
/// could not keep leaves the editor open on them instead of showing them as kept.
class NutritionProgramSave : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("blocs/questionnaire-answer-map.h")
    QML_ELEMENT
    QML_UNCREATABLE("The nutrition program's route makes its save.")
    Q_PROPERTY(movara::QuestionnaireAnswerMap *answers READ answers CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    /// Keeps the edited questionnaire where it belongs; fails (after saying why) when it could not.
    using Store = std::function<QFuture<void>(const Json &edited)>;

    NutritionProgramSave(const Json &answers, Store store, QObject *parent = nullptr);

    QuestionnaireAnswerMap *answers() const { return m_answers; }
    bool busy() const { return m_busy; }
    /// Hands the edited answers to the opener; once kept they become the page's answers and `kept` follows,
    /// else `failed`. A save while one runs is ignored.
    Q_INVOKABLE void save(movara::QuestionnaireAnswerMap *edited);

signals:
    void kept();
    void failed();
    void busyChanged();

private:
    void setBusy(bool busy);

    QuestionnaireAnswerMap *m_answers;
    Store m_store;
    bool m_busy = false;
};

} // namespace movara
