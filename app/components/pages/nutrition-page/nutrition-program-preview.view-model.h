#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

class NutritionResults;
class QuestionnaireAnswerMap;

/// The nutrition card of a personal program: the plan computed anew from the questionnaire after every
/// change of it, and either the invitation to give the missing body data or the summary with its way to
/// the full page. The owner opens those pages (the data editor and the nutrition program page) on the
/// requests; this card only asks.
class NutritionProgramPreviewModel : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("blocs/questionnaire-answer-map.h")
    Q_MOC_INCLUDE("components/pages/nutrition-page/nutrition-results.view-model.h")
    QML_ELEMENT
    Q_PROPERTY(movara::QuestionnaireAnswerMap *questionnaire READ questionnaire WRITE setQuestionnaire NOTIFY questionnaireChanged)
    Q_PROPERTY(movara::NutritionResults *results READ results CONSTANT)
    /// No calorie figures without weight, age and height: the card invites to give them.
    Q_PROPERTY(bool showsPrompt READ showsPrompt NOTIFY resultsChanged)
public:
    explicit NutritionProgramPreviewModel(QObject *parent = nullptr);
    ~NutritionProgramPreviewModel() override;

    QuestionnaireAnswerMap *questionnaire() const;
    void setQuestionnaire(QuestionnaireAnswerMap *questionnaire);
    NutritionResults *results() const { return m_results.get(); }
    bool showsPrompt() const;

    Q_INVOKABLE void openEditor() { emit editRequested(); }
    Q_INVOKABLE void openDetails() { emit detailsRequested(); }
    /// Keeps the answers an editor saved: they replace the questionnaire's (the owner's own map, so the
    /// owner keeps them) and the plan is computed from them.
    Q_INVOKABLE void keep(movara::QuestionnaireAnswerMap *edited);

signals:
    void questionnaireChanged();
    void resultsChanged();
    /// The owner opens the nutrition data editor on the questionnaire.
    void editRequested();
    /// The owner opens the full nutrition program page with the plan.
    void detailsRequested();

private:
    void recalculate();

    QPointer<QuestionnaireAnswerMap> m_questionnaire;
    QMetaObject::Connection m_answersChanged;
    std::unique_ptr<NutritionResults> m_results;
};

} // namespace movara
