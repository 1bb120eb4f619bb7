import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The nutrition questions: goal, goal weight question, current weight while it is missing, goal weight with
// its comment, speed with its note, everyday activity, and the note on what the program brings.
Column {
    id: root
    required property NutritionInputPageState page

    spacing: Theme.spacing.l

    QuestionnaireRadioButtonInput {
        objectName: "goalInput"
        width: root.width
        title: Texts.questionnaire.nutrition.bodyCompositionGoal
        options: [Texts.questionnaire.nutrition.loseWeight, Texts.questionnaire.nutrition.maintainWeight,
                  Texts.questionnaire.nutrition.gainWeight]
        selectedIndex: root.page.goal
        changeAction: (index) => root.page.chooseGoal(index)
    }
    GrowingSection {
        objectName: "goalWeightQuestionSection"
        width: root.width
        shown: root.page.showGoalWeightQuestion
        QuestionnaireToggleButtonInput {
            objectName: "hasGoalWeightInput"
            width: root.width
            title: Texts.questionnaire.nutrition.haveGoalWeight
            options: [Texts.questionnaire.no, Texts.questionnaire.yes]
            selectedIndex: root.page.hasGoalWeight
            changeAction: (index) => root.page.chooseHasGoalWeight(index)
        }
    }
    QuestionnaireTextFieldInput {
        objectName: "currentWeightInput"
        width: root.width
        visible: root.page.showCurrentWeight
        title: Texts.questionnaire.nutrition.currentWeight
        hintText: root.page.currentWeightHint
        suffixText: root.page.weightUnit
        text: root.page.currentWeightText
        validator: RegularExpressionValidator { regularExpression: root.page.weightFormat }
        changeAction: (text) => root.page.typeCurrentWeight(text)
        trailing: Component {
            UnitMenu {
                objectName: "weightUnitMenu"
                items: root.page.weightUnits
                value: root.page.weightUnit
                onChosen: (unit) => root.page.chooseWeightUnit(unit)
            }
        }
    }
    GrowingSection {
        objectName: "goalWeightSection"
        width: root.width
        shown: root.page.showGoalWeight
        QuestionnaireTextFieldInput {
            objectName: "goalWeightInput"
            width: root.width
            title: Texts.questionnaire.nutrition.goalWeight
            suffixText: root.page.weightUnit
            text: root.page.goalWeightText
            validator: RegularExpressionValidator { regularExpression: root.page.weightFormat }
            changeAction: (text) => root.page.typeGoalWeight(text)
            footer: root.page.feedback.length > 0 ? feedbackCard : null
        }
    }
    QuestionnaireRadioButtonInput {
        objectName: "speedInput"
        width: root.width
        visible: root.page.showSpeed
        title: root.page.speedTitle
        options: root.page.speedOptions
        selectedIndex: root.page.dietIntensity
        changeAction: (index) => root.page.chooseDietIntensity(index)
        footer: Component {
            NoteCard { objectName: "speedNote"; text: root.page.speedNote }
        }
    }
    QuestionnaireRadioButtonInput {
        objectName: "activityInput"
        width: root.width
        title: Texts.questionnaire.nutrition.physicalActivityAtWork
        options: [Texts.questionnaire.nutrition.veryLight, Texts.questionnaire.nutrition.light,
                  Texts.questionnaire.nutrition.moderate, Texts.questionnaire.nutrition.heavy]
        optionSubtitles: [Texts.questionnaire.nutrition.activitySubtitles.veryLight,
                          Texts.questionnaire.nutrition.activitySubtitles.light,
                          Texts.questionnaire.nutrition.activitySubtitles.moderate,
                          Texts.questionnaire.nutrition.activitySubtitles.heavy]
        selectedIndex: root.page.activity
        changeAction: (index) => root.page.chooseActivity(index)
    }
    Label {
        objectName: "nutritionProgramNote"
        width: root.width
        padding: Theme.spacing.s
        text: Texts.questionnaire.nutrition.nutritionProgramInfo
        color: Theme.textAlpha
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    Component {
        id: feedbackCard
        NoteCard { objectName: "goalWeightFeedback"; text: root.page.feedback }
    }
}
