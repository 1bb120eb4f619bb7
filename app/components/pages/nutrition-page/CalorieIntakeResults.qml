import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.NutritionPage

// The daily calorie goal over its diet goal (`results`, the figures of one plan), then, for a loss or gain goal, the deficit or surplus, the
// expected weekly loss (loss only) and the maintenance calories; in full form also the explanation.
Column {
    id: root
    required property NutritionResults results
    property bool compact: true

    objectName: "calorieIntakeResults"
    visible: root.results.hasCalories
    spacing: Theme.spacing.m

    Label {
        objectName: "calorieGoal"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.results.calorieGoalText
        color: Theme.text
        font.family: Theme.titleLarge.font.family
        font.pixelSize: 28
        font.weight: Font.Bold
    }
    Label {
        objectName: "dailyGoal"
        width: root.width
        text: root.results.dailyGoalText
        color: Theme.textAlpha
        font: Theme.bodyMedium.font
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    RowLayout {
        objectName: "calorieFigures"
        width: root.width
        visible: root.results.showsDifference
        ResultFigure {
            objectName: "difference"
            Layout.fillWidth: true
            figure: root.results.differenceText
            label: root.results.differenceLabel
        }
        ResultFigure {
            objectName: "weeklyLoss"
            Layout.fillWidth: true
            visible: root.results.showsWeeklyLoss
            figure: root.results.weeklyLossText
            label: Texts.nutrition.nutritionProgram.calorieIntake.expectedWeeklyLoss
        }
        ResultFigure {
            objectName: "maintenance"
            Layout.fillWidth: true
            figure: root.results.maintenanceText
            label: Texts.nutrition.nutritionProgram.calorieIntake.maintenance
        }
    }
    // The compact card never shows the explanation: made in the full form only, as its long text is the
    // costliest part of the card to lay out.
    Loader {
        objectName: "calorieExplanation"
        width: root.width
        active: !root.compact
        visible: active
        sourceComponent: CollapsibleExplanation { text: Texts.nutrition.nutritionProgram.calorieIntake.explanation }
    }
}
