#pragma once

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences-section.page.h"

#include <QVariantList>

namespace movara::exercise_preferences_v4 {

/// Whether a calisthenics user with weights trains the lower body with weights or bodyweight, then the one
/// follow-up that fits: the compound lifts after "weights", the step-ups otherwise (also while nothing is
/// chosen). Choosing the lower-body option never moves on; the follow-up answer that completes the page does.
class ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState : public ExercisePreferencesSectionPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool asksLowerEquipmentPreference READ asksLowerEquipmentPreference NOTIFY changed)
    /// Image-card rows (see exerciseAbilityOption): weighted, then bodyweight exercises.
    Q_PROPERTY(QVariantList lowerOptions READ lowerOptions CONSTANT)
    Q_PROPERTY(QString lowerSelected READ lowerSelected NOTIFY changed)
    Q_PROPERTY(bool showsCompoundQuestion READ showsCompoundQuestion NOTIFY changed)
    Q_PROPERTY(int compoundSelected READ compoundSelected NOTIFY changed)
    Q_PROPERTY(int stepUpSelected READ stepUpSelected NOTIFY changed)
public:
    explicit ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState(QObject *parent = nullptr);

    bool asksLowerEquipmentPreference() const;
    QVariantList lowerOptions() const;
    QString lowerSelected() const;
    bool showsCompoundQuestion() const;
    int compoundSelected() const;
    int stepUpSelected() const;

    Q_INVOKABLE void chooseLower(const QString &value);
    Q_INVOKABLE void chooseCompound(int index);
    Q_INVOKABLE void answerStepUp(int index);

protected:
    void onDrawn() override;
    bool isAnswered() const override;
};

} // namespace movara::exercise_preferences_v4
