#pragma once

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences-section.page.h"

#include <QStringList>
#include <QVariantList>

namespace movara::exercise_preferences_v4 {

/// How strong the user is at pull-ups, dips and push-ups (whether, and after a "Yes" how many), and without
/// weights at step-ups. A stored count of one or more without its gate reads as a "Yes". The page never
/// moves on by itself; whenever it is drawn without weights, a "weights" preference becomes "bodyweight".
class ProgramExerciseReadinessQuestionsPageState : public ExercisePreferencesSectionPage {
    Q_OBJECT
    QML_ELEMENT
    /// One row per exercise: {question, countQuestion, note, picture, gate (-1 for none), showsNote,
    /// showsCount, count (-1 for none)}.
    Q_PROPERTY(QVariantList exercises READ exercises NOTIFY changed)
    Q_PROPERTY(bool asksStepUp READ asksStepUp NOTIFY changed)
    Q_PROPERTY(int stepUpSelected READ stepUpSelected NOTIFY changed)
    /// The repetition buckets' buttons, the same in every language.
    Q_PROPERTY(QStringList countOptions READ countOptions CONSTANT)
public:
    explicit ProgramExerciseReadinessQuestionsPageState(QObject *parent = nullptr);

    QVariantList exercises() const;
    bool asksStepUp() const;
    int stepUpSelected() const;
    QStringList countOptions() const;

    Q_INVOKABLE void answerGate(int exercise, int index);
    Q_INVOKABLE void answerCount(int exercise, int index);
    Q_INVOKABLE void answerStepUp(int index);

protected:
    void onDrawn() override;
    bool isAnswered() const override;
};

/// The step-up answer (0 Yes, 1 No, 2 Unsure) as the readiness and the lower-body pages store it.
void storeStepUp(Json &answers, int index);

} // namespace movara::exercise_preferences_v4
