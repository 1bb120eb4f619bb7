import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.NutritionPage

// Protein, carbohydrates and fats per day side by side; in full form also the explanation naming the
// daily protein goal.
Column {
    id: root
    required property NutritionResults results
    property bool compact: true

    objectName: "macroResults"
    spacing: Theme.spacing.m

    RowLayout {
        width: root.width
        // Three fixed columns that read their row: delegates made again on every recalculation would leave
        // the layout holding destroyed items until its next polish.
        Repeater {
            model: 3
            delegate: Column {
                id: macro
                required property int index
                readonly property var modelData: root.results.macros[macro.index]
                objectName: macro.modelData.key
                Layout.fillWidth: true
                Label { anchors.horizontalCenter: parent.horizontalCenter; text: macro.modelData.emoji; font.pixelSize: 24 }
                Label { anchors.horizontalCenter: parent.horizontalCenter; text: macro.modelData.name; color: Theme.text; font: Theme.labelLarge.font }
                Label { objectName: "amount"; anchors.horizontalCenter: parent.horizontalCenter; text: macro.modelData.amount; color: Theme.text; font: Theme.titleMedium.font }
                Label { anchors.horizontalCenter: parent.horizontalCenter; text: Texts.nutrition.nutritionProgram.macros.perDay; color: Theme.textAlpha; font: Theme.bodySmall.font }
            }
        }
    }
    // The compact card never shows the explanation: made in the full form only, as its long text is the
    // costliest part of the card to lay out.
    Loader {
        objectName: "macroExplanation"
        width: root.width
        active: !root.compact
        visible: active
        sourceComponent: CollapsibleExplanation { text: root.results.macroExplanation }
    }
}
