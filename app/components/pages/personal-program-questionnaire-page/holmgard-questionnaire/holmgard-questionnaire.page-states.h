#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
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
    /// The two pages' fixed English texts by name ("mobilityTitle", "nutritionOptions", ...).
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    explicit HolmgardIncludeChoiceState(QObject *parent = nullptr);

    static QVariantMap texts();

    QString answerPath() const { return m_answerPath; }
    void setAnswerPath(const QString &path);
    int selectedIndex() const;

    Q_INVOKABLE void choose(int index);

signals:
    void selectionChanged();

private:
    QString m_answerPath;
};

} // namespace movara::holmgard_questionnaire
