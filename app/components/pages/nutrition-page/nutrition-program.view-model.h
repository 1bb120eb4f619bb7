#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

class QuestionnaireAnswerMap;

/// The nutrition data editor: the body data and nutrition answers edited on a copy of the questionnaire it
/// was given, so nothing reaches the opener but through a save. Leaving asks first only when the copy
/// differs from what the editor was given (not from some stored program: an opener may hand answers it has
/// not stored yet).
class NutritionDataEditorModel : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("blocs/questionnaire-answer-map.h")
    QML_ELEMENT
    /// The opener's answers; the copy is made once, on the first one given.
    Q_PROPERTY(movara::QuestionnaireAnswerMap *given READ given WRITE setGiven NOTIFY dataChanged)
    /// The copy all edits go into.
    Q_PROPERTY(movara::QuestionnaireAnswerMap *data READ data NOTIFY dataChanged)
    /// Off until a save was tried with body data missing; then the body data questions mark what is missing.
    Q_PROPERTY(bool showValidationErrors READ showValidationErrors NOTIFY showValidationErrorsChanged)
public:
    explicit NutritionDataEditorModel(QObject *parent = nullptr);
    ~NutritionDataEditorModel() override;

    QuestionnaireAnswerMap *given() const;
    void setGiven(QuestionnaireAnswerMap *given);
    QuestionnaireAnswerMap *data() const { return m_data.get(); }
    bool showValidationErrors() const { return m_showValidationErrors; }

    /// Gender, age, height and weight all answered.
    Q_INVOKABLE bool isUserDataValid() const;
    /// The copy differs from the answers the editor was given.
    Q_INVOKABLE bool hasChanges() const;
    /// Hands the copy to the opener when the body data are complete, else turns the validation on. The
    /// editor never closes itself: the opener does, once it has kept the answers.
    Q_INVOKABLE void save();

signals:
    void dataChanged();
    void showValidationErrorsChanged();
    void saveRequested(movara::QuestionnaireAnswerMap *answers);

private:
    QPointer<QuestionnaireAnswerMap> m_given;
    std::unique_ptr<QuestionnaireAnswerMap> m_data;
    bool m_showValidationErrors = false;
};

} // namespace movara
