import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The four body data questions, each with its required-field note: gender, age, height with its unit (and
// the inches in feet mode) and weight with its unit.
Column {
    id: root
    required property ProgramUserDataPageState page

    spacing: Theme.spacing.l

    Column {
        width: root.width
        QuestionnaireToggleButtonInput {
            objectName: "genderInput"
            width: parent.width
            title: Texts.questionnaire.userData.genderQuestion
            options: [Texts.questionnaire.userData.male, Texts.questionnaire.userData.female,
                      Texts.questionnaire.userData.other]
            selectedIndex: root.page.gender
            changeAction: (index) => root.page.chooseGender(index)
        }
        RequiredFieldNote { objectName: "genderRequired"; shown: root.page.genderMissing }
    }
    Column {
        width: root.width
        QuestionnaireTextFieldInput {
            objectName: "ageInput"
            width: parent.width
            title: Texts.questionnaire.userData.ageQuestion
            hintText: Texts.questionnaire.userData.ageHint
            suffixText: Texts.questionnaire.userData.ageSuffix
            text: root.page.ageText
            validator: RegularExpressionValidator { regularExpression: root.page.twoDigits }
            changeAction: (text) => root.page.typeAge(text)
        }
        RequiredFieldNote { objectName: "ageRequired"; shown: root.page.ageMissing }
    }
    Column {
        width: root.width
        QuestionnaireTextFieldInput {
            objectName: "heightInput"
            width: parent.width
            title: Texts.questionnaire.userData.heightQuestion
            hintText: root.page.heightHint
            suffixText: root.page.heightSuffix
            text: root.page.heightText
            validator: RegularExpressionValidator { regularExpression: root.page.heightFormat }
            changeAction: (text) => root.page.typeHeight(text)
            trailing: Component {
                Row {
                    spacing: Theme.spacing.l
                    QuestionnaireTextFieldInput {
                        objectName: "heightInchInput"
                        width: 120
                        visible: root.page.useInch
                        hintText: Texts.questionnaire.userData.inch
                        suffixText: Texts.questionnaire.userData.inch
                        text: root.page.heightInchText
                        validator: RegularExpressionValidator { regularExpression: root.page.twoDigits }
                        changeAction: (text) => root.page.typeHeightInch(text)
                    }
                    UnitMenu {
                        objectName: "heightUnitMenu"
                        items: root.page.heightUnits
                        value: root.page.heightUnit
                        onChosen: (unit) => root.page.chooseHeightUnit(unit)
                    }
                }
            }
        }
        RequiredFieldNote { objectName: "heightRequired"; shown: root.page.heightMissing }
    }
    Column {
        width: root.width
        QuestionnaireTextFieldInput {
            objectName: "weightInput"
            width: parent.width
            title: Texts.questionnaire.userData.weightQuestion
            hintText: Texts.questionnaire.userData.weightHint
            suffixText: root.page.weightSuffix
            text: root.page.weightText
            validator: RegularExpressionValidator { regularExpression: root.page.threeDigits }
            changeAction: (text) => root.page.typeWeight(text)
            trailing: Component {
                UnitMenu {
                    objectName: "weightUnitMenu"
                    items: root.page.weightUnits
                    value: root.page.weightUnit
                    onChosen: (unit) => root.page.chooseWeightUnit(unit)
                }
            }
        }
        RequiredFieldNote { objectName: "weightRequired"; shown: root.page.weightMissing }
    }
}
