import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ProfilePage
import Movara.NutritionPage

// The personal program's daily calorie goal, with the way into the full nutrition program.
MyCard {
    id: root
    required property ProfilePageViewModel model

    objectName: "nutritionCard"

    Column {
        id: content
        width: root.width
        padding: Theme.spacing.l
        spacing: Theme.spacing.s
        Text {
            objectName: "calorieGoal"
            width: content.width - 2 * content.padding
            text: root.model.calorieGoalText
            font.family: Theme.titleLarge.font.family
            font.pixelSize: 22
            font.weight: Font.Bold
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            width: content.width - 2 * content.padding
            text: root.model.dailyCalorieGoalText
            font: Theme.bodyMedium.font
            color: Theme.mutedText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        MacroResults { width: content.width - 2 * content.padding; results: root.model.nutritionResults; compact: true }
        KitFilledButton {
            objectName: "openNutritionButton"
            width: content.width - 2 * content.padding
            tonal: true
            text: Texts.app.profilePage.openFullNutritionProgram
            onClicked: root.model.openNutrition()
        }
    }
}
