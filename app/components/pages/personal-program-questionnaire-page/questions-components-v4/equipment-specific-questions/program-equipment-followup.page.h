#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-questions/equipment-answers.h"

#include <QPointer>
#include <QVariantList>

namespace movara {

class EquipmentSelectionPageViewModel;

/// The questions after the equipment preset: which items of the kind the chosen equipment amounts to are
/// there (gym, calisthenics or household items), each answer changing the equipment list and the selected
/// preset together, and the full picker for anything not asked. The kind of questions is fixed once, when
/// the page first sees its answers, so that answers on the page do not swap the questions under the user.
/// Every answer is optional: Continue is always offered.
class ProgramEquipmentFollowupPageState : public QuestionnaireInputPage {
    Q_OBJECT
    Q_MOC_INCLUDE("components/pages/equipment-selection-page/equipment-selection.page.h")
    QML_ELEMENT
    Q_PROPERTY(QuestionSet questionSet READ questionSet NOTIFY selectionChanged)
    /// The category cards of the gym or calisthenics questions; empty for the household questions.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY selectionChanged)
    /// The household questions: {picture, question, explanation, selectedIndex (-1 for none)}.
    Q_PROPERTY(QVariantList householdQuestions READ householdQuestions NOTIFY selectionChanged)
    Q_PROPERTY(QStringList options READ options CONSTANT)
    /// The full picker while it is open; null otherwise.
    Q_PROPERTY(movara::EquipmentSelectionPageViewModel *allEquipment READ allEquipment NOTIFY allEquipmentChanged)
public:
    enum class QuestionSet { Gym, Calisthenics, Household };
    Q_ENUM(QuestionSet)

    explicit ProgramEquipmentFollowupPageState(QObject *parent = nullptr);
    ~ProgramEquipmentFollowupPageState() override;

    QuestionSet questionSet() const { return m_questionSet; }
    QVariantList categories() const;
    QVariantList householdQuestions() const;
    QStringList options() const;
    // Out of line: the picker's type is only declared here, and a compiler may need it whole to convert.
    EquipmentSelectionPageViewModel *allEquipment() const;

    Q_INVOKABLE void onEquipmentChanged(const QString &name);
    /// An option pressed on a household question: "Yes" adds the item when the list lacks it, "No" removes it
    /// when the list holds it; the stick question stores its answer instead.
    Q_INVOKABLE void answerHouseholdQuestion(int question, int option);
    /// Opens the edition's full picker over the current list; what it answers becomes the list.
    Q_INVOKABLE void viewAllEquipmentOptions();

signals:
    void selectionChanged();
    void allEquipmentChanged();

private:
    void takeQuestionSet();
    std::vector<std::string> selectedEquipment() const;

    QuestionSet m_questionSet = QuestionSet::Gym;
    bool m_questionSetTaken = false;
    QPointer<EquipmentSelectionPageViewModel> m_allEquipment;
};

} // namespace movara
