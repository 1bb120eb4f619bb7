#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"

#include <QStringList>

namespace movara::experience_questions_v4 {

/// The training experience: the level and recent training under "experience", and whether injuries or
/// limitations exist (top-level "hasInjuries", 0 yes, 1 no; "No" empties "injuries"). Continue needs the
/// first two; once all three are answered, every answer moves the page on. A map without "experience" gets
/// it on the first write, as every other section.
class ProgramUserExperiencePageState : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int experienceAssessment READ experienceAssessment NOTIFY changed)
    Q_PROPERTY(int recentTraining READ recentTraining NOTIFY changed)
    Q_PROPERTY(int hasInjuries READ hasInjuries NOTIFY changed)
    /// The descriptions under "No, starting from scratch" and "Yes, I have been working out recently".
    Q_PROPERTY(QStringList recentTrainingSubtitles READ recentTrainingSubtitles CONSTANT)
public:
    explicit ProgramUserExperiencePageState(QObject *parent = nullptr);

    // The stored option index; -1 for none and for a value no option shows.
    int experienceAssessment() const;
    int recentTraining() const;
    int hasInjuries() const;
    QStringList recentTrainingSubtitles() const;

    Q_INVOKABLE void answerExperience(int index);
    Q_INVOKABLE void answerRecentTraining(int index);
    Q_INVOKABLE void answerInjuries(int index);

signals:
    void changed();

protected:
    bool isAnswered() const override;

private:
    /// Moves on when all three questions are answered.
    void advanceWhenComplete();
};

} // namespace movara::experience_questions_v4
