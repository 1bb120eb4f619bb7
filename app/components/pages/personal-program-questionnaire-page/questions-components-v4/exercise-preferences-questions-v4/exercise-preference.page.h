#pragma once

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences-section.page.h"

#include <QVariantList>

namespace movara::exercise_preferences_v4 {

/// The exercise preferences of a user with weights: advanced compound lifts (with barbells), the horizontal
/// push and the vertical pull, each asked only when the chosen equipment leaves a choice. What the equipment
/// settles is stored when the page opens; the answer that completes the page, and any later one while it is
/// complete, moves it on.
class ExercisePreferencePageState : public ExercisePreferencesSectionPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsCompoundQuestion READ showsCompoundQuestion NOTIFY changed)
    Q_PROPERTY(int compoundSelected READ compoundSelected NOTIFY changed)
    /// Image-card rows (see exerciseAbilityOption); empty while fewer than two values apply.
    Q_PROPERTY(QVariantList pushOptions READ pushOptions NOTIFY changed)
    Q_PROPERTY(QVariantList pullOptions READ pullOptions NOTIFY changed)
    Q_PROPERTY(QString pushSelected READ pushSelected NOTIFY changed)
    Q_PROPERTY(QString pullSelected READ pullSelected NOTIFY changed)
public:
    explicit ExercisePreferencePageState(QObject *parent = nullptr);

    bool showsCompoundQuestion() const;
    int compoundSelected() const;
    QVariantList pushOptions() const;
    QVariantList pullOptions() const;
    QString pushSelected() const;
    QString pullSelected() const;

    Q_INVOKABLE void chooseCompound(int index);
    Q_INVOKABLE void choosePush(const QString &value);
    Q_INVOKABLE void choosePull(const QString &value);

protected:
    void onOpened() override;
    bool isAnswered() const override;
};

} // namespace movara::exercise_preferences_v4
