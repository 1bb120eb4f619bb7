#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara::holmgard_questionnaire {

/// One of the two goal pages over the one list "priorities.goals": a tap adds the goal's key or takes it
/// out, and Continue waits for a goal of either page.
class HolmgardGoalSelectionState : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
    /// The physique goals instead of the fitness goals.
    Q_PROPERTY(bool physique READ physique WRITE setPhysique NOTIFY optionsChanged)
    Q_PROPERTY(QString title READ title NOTIFY optionsChanged)
    /// {key, label} rows.
    Q_PROPERTY(QVariantList options READ options NOTIFY optionsChanged)
    Q_PROPERTY(QStringList selectedKeys READ selectedKeys NOTIFY selectionChanged)
public:
    explicit HolmgardGoalSelectionState(QObject *parent = nullptr);

    bool physique() const { return m_physique; }
    void setPhysique(bool physique);
    QString title() const;
    QVariantList options() const;
    QStringList selectedKeys() const;

    Q_INVOKABLE void toggleGoal(const QString &key);

signals:
    void optionsChanged();
    void selectionChanged();

protected:
    bool isAnswered() const override;

private:
    bool m_physique = false;
};

/// A yes-or-no page whose choice is stored as an option index at `answerPath` and moves on at once, without
/// an answered event: the mobility page and the nutrition preview.
class HolmgardIncludeChoiceState : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
    /// Dotted, as "priorities.mobility.include"; missing maps on the way are made by the choice.
    Q_PROPERTY(QString answerPath READ answerPath WRITE setAnswerPath NOTIFY selectionChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    // The two pages' fixed English texts.
    Q_PROPERTY(QString mobilityNote MEMBER m_mobilityNote CONSTANT)
    Q_PROPERTY(QString mobilityTitle MEMBER m_mobilityTitle CONSTANT)
    Q_PROPERTY(QStringList mobilityOptions MEMBER m_mobilityOptions CONSTANT)
    Q_PROPERTY(QString nutritionTitle MEMBER m_nutritionTitle CONSTANT)
    Q_PROPERTY(QString nutritionNote MEMBER m_nutritionNote CONSTANT)
    Q_PROPERTY(QStringList nutritionOptions MEMBER m_nutritionOptions CONSTANT)
public:
    explicit HolmgardIncludeChoiceState(QObject *parent = nullptr);


    QString answerPath() const { return m_answerPath; }
    void setAnswerPath(const QString &path);
    int selectedIndex() const;

    Q_INVOKABLE void choose(int index);

signals:
    void selectionChanged();

private:
    QString m_answerPath;
    QString m_mobilityNote = QStringLiteral("10 minutes of daily mobility training after your workouts increases joint "
                                            "health, longevity and decreases the risk of injuries.");
    QString m_mobilityTitle = QStringLiteral("Add Mobility Training to end of your workouts?");
    QStringList m_mobilityOptions = {QStringLiteral("Yes, include"), QStringLiteral("No, skip mobility")};
    QString m_nutritionTitle = QStringLiteral("Nutrition is one of the most important factors for reaching your goals. "
                                              "Do you want to get a simple, personalized nutrition plan?");
    QString m_nutritionNote = QStringLiteral("If yes, following will be a few nutrition related questions.");
    QStringList m_nutritionOptions = {QStringLiteral("Yes, include Nutrition program"),
                                      QStringLiteral("No, skip Nutrition questions")};
};

} // namespace movara::holmgard_questionnaire
