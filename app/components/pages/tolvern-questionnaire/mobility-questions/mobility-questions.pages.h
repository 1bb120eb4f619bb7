#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-list-answer.page.h"

namespace movara::mobility_questions {

/// One option of a mobility choice: the stored value, its subtitle text key (empty for none) and its icon
/// (empty for none); the title comes from the question's title table or text group.
struct MobilityOption {
    const char *value;
    const char *subtitleKey;
    const char *icon;
};

const std::vector<MobilityOption> &mobilityGoalOptions();
const std::vector<MobilityOption> &jointConditionOptions();
const std::vector<MobilityOption> &sportOptions();
/// The skill cards' values in the order of the page.
const std::vector<std::string> &mobilitySkillOrder();

/// The gender question, stored as the number under "meta.gender" (0 male, 1 female, 2 other). A choice moves
/// straight on when the flow gave a next move; embedded it only stores.
class GenderSelectionState : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    /// The flow's next move exists: the fixed layout shows Continue whether or not a gender is chosen.
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY actionsChanged)
public:
    explicit GenderSelectionState(QObject *parent = nullptr);

    int selectedIndex() const;
    bool hasNext() const;
    Q_INVOKABLE void choose(int index);
    /// The flow's next move, without an answered event, as the fixed layout's Continue runs it.
    Q_INVOKABLE void next();

signals:
    void selectionChanged();
};

/// The mobility goals: a multiple choice stored as "priorities.goals", answered while the list holds
/// anything (also a goal that no option shows, such as "Achieve Mobility Skills").
class MobilityProgramGoalSelectionState : public QuestionnaireListAnswerPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MobilityProgramGoalSelectionState(QObject *parent = nullptr);
    QVariantList options() const override;
};

/// The joints that need care, stored as "priorities.jointAbilities"; may be left empty.
class MobilityProgramConditionsSelectionState : public QuestionnaireListAnswerPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MobilityProgramConditionsSelectionState(QObject *parent = nullptr);
    QVariantList options() const override;
};

/// The sports the user plays, stored as "priorities.sports"; may be left empty.
class MobilityProgramSportsSelectionState : public QuestionnaireListAnswerPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MobilityProgramSportsSelectionState(QObject *parent = nullptr);
    QVariantList options() const override;
};

/// The mobility skills, stored as "priorities.mobilitySkills"; may be left empty. The cards are those of
/// the calisthenics skill question, over a table of their own.
class MobilityProgramSkillSelectionState : public QuestionnaireListAnswerPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MobilityProgramSkillSelectionState(QObject *parent = nullptr);
    QVariantList options() const override;
};

} // namespace movara::mobility_questions
