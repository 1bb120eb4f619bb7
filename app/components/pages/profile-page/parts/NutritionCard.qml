import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ProfilePage

// The personal program's daily calorie goal, with the way into the full nutrition program.
MyCard {
    id: root
    required property ProfilePageViewModel model

    objectName: "nutritionCard"
    margin: Theme.spacing.l

    Column {
        width: root.width - 2 * root.margin
        spacing: Theme.spacing.s
        Text {
            objectName: "calorieGoal"
            width: parent.width
            text: root.model.calorieGoalText
            font.family: Theme.titleLarge.font.family
            font.pixelSize: 22
            font.weight: Font.Bold
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            width: parent.width
            text: root.model.dailyCalorieGoalText
            font: Theme.bodyMedium.font
            color: Theme.mutedText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        ViewStandIn { width: parent.width; viewName: "MacroResults" }
        KitFilledButton {
            objectName: "openNutritionButton"
            width: parent.width
            tonal: true
            text: Texts.app.profilePage.openFullNutritionProgram
            onClicked: root.model.openNutrition()
        }
    }
}
