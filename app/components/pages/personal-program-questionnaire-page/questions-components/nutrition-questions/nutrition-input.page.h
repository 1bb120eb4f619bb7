#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"
#include "models/json.h"

#include <QRegularExpression>

namespace movara {

/// The nutrition question: the body composition goal, an optional goal weight with a comment on it, the
/// speed of the change, the everyday activity and, while it is missing, the body weight. Every choice is
/// written into the "nutrition" section at once and none clears another. Answered with a goal and an
/// activity, and for a loss or gain goal also a speed or a goal weight.
class NutritionInputPageState : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int goal READ goal NOTIFY stateChanged)
    Q_PROPERTY(int hasGoalWeight READ hasGoalWeight NOTIFY stateChanged)
    Q_PROPERTY(int dietIntensity READ dietIntensity NOTIFY stateChanged)
    Q_PROPERTY(int activity READ activity NOTIFY stateChanged)
    Q_PROPERTY(QString goalWeightText READ goalWeightText NOTIFY stateChanged)
    Q_PROPERTY(QString currentWeightText READ currentWeightText NOTIFY stateChanged)
    Q_PROPERTY(bool showGoalWeightQuestion READ showGoalWeightQuestion NOTIFY stateChanged)
    Q_PROPERTY(bool showCurrentWeight READ showCurrentWeight NOTIFY stateChanged)
    Q_PROPERTY(bool showGoalWeight READ showGoalWeight NOTIFY stateChanged)
    Q_PROPERTY(bool showSpeed READ showSpeed NOTIFY stateChanged)
    Q_PROPERTY(QString speedTitle READ speedTitle NOTIFY stateChanged)
    Q_PROPERTY(QStringList speedOptions READ speedOptions NOTIFY stateChanged)
    Q_PROPERTY(QString speedNote READ speedNote NOTIFY stateChanged)
    /// The comment on the goal weight; empty while there is none to make.
    Q_PROPERTY(QString feedback READ feedback NOTIFY stateChanged)
    /// "kg" or "lb".
    Q_PROPERTY(QString weightUnit READ weightUnit NOTIFY stateChanged)
    Q_PROPERTY(QString currentWeightHint READ currentWeightHint NOTIFY stateChanged)
    Q_PROPERTY(QRegularExpression weightFormat READ weightFormat CONSTANT)
    /// The weight unit menu's {label, value} entries: the same plain unit names in every language.
    Q_PROPERTY(QVariantList weightUnits READ weightUnits CONSTANT)
public:
    explicit NutritionInputPageState(QObject *parent = nullptr);

    int goal() const { return choice("goal"); }
    int hasGoalWeight() const { return choice("hasGoalWeight"); }
    int dietIntensity() const { return choice("dietIntensity"); }
    int activity() const { return choice("activity"); }
    QString goalWeightText() const { return m_goalWeightText; }
    QString currentWeightText() const { return m_currentWeightText; }
    bool showGoalWeightQuestion() const;
    bool showCurrentWeight() const;
    bool showGoalWeight() const;
    bool showSpeed() const { return showGoalWeightQuestion(); }
    QString speedTitle() const;
    QStringList speedOptions() const;
    QString speedNote() const;
    QString feedback() const;
    bool useLbs() const;
    QString weightUnit() const;
    QString currentWeightHint() const;
    QRegularExpression weightFormat() const;
    QVariantList weightUnits() const;

    Q_INVOKABLE void chooseGoal(int index);
    Q_INVOKABLE void chooseHasGoalWeight(int index);
    Q_INVOKABLE void typeGoalWeight(const QString &text);
    Q_INVOKABLE void chooseDietIntensity(int index);
    Q_INVOKABLE void chooseActivity(int index);
    Q_INVOKABLE void typeCurrentWeight(const QString &text);
    /// "lb" or "kg"; the typed numbers are taken in the new unit as they are.
    Q_INVOKABLE void chooseWeightUnit(const QString &unit);

signals:
    void stateChanged();

protected:
    bool isAnswered() const override;

private:
    /// Answers written elsewhere show in the fields.
    void followAnswers();
    const Json *value(const char *section, const char *key) const;
    int choice(const char *key) const;
    void store(const char *key, Json value);

    bool m_loaded = false;
    bool m_typedCurrentWeight = false;
    QString m_goalWeightText;
    QString m_currentWeightText;
};

} // namespace movara
