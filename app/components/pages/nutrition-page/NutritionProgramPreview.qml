import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.NutritionPage

// The nutrition card of a personal program: without body data an invitation to give them, with them the
// calorie and macronutrient summary and "More Details". The owner answers editRequested and
// detailsRequested by opening the editor or the full page.
Item {
    id: root
    property QuestionnaireAnswerMap questionnaire: null
    readonly property NutritionProgramPreviewModel model: preview

    signal editRequested()
    signal detailsRequested()

    objectName: "nutritionProgramPreview"
    implicitHeight: preview.showsPrompt ? prompt.implicitHeight : summary.implicitHeight

    NutritionProgramPreviewModel {
        id: preview
        questionnaire: root.questionnaire
        onEditRequested: root.editRequested()
        onDetailsRequested: root.detailsRequested()
    }

    // Only the card the answers call for is made: the other would be laid out on every visit and never shown.
    Loader {
        id: prompt
        objectName: "nutritionPrompt"
        width: root.width
        active: preview.showsPrompt
        visible: active
        sourceComponent: promptCard
    }
    Loader {
        id: summary
        objectName: "nutritionSummary"
        width: root.width
        active: !preview.showsPrompt
        visible: active
        sourceComponent: summaryCard
    }

    Component {
        id: promptCard
        MyCard {
            id: promptFrame
            tappable: true
            implicitHeight: promptRow.implicitHeight
            onTapped: preview.openEditor()
            Row {
                id: promptRow
                width: promptFrame.width
                padding: Theme.spacing.l
                spacing: Theme.spacing.l
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "restaurant"
                    color: Theme.primaryAccent
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: promptRow.width - 2 * promptRow.padding - 2 * Theme.sizes.iconLarge - 2 * promptRow.spacing
                    Label {
                        width: parent.width
                        text: Texts.nutrition.nutritionProgram.preview.lookingForGuidance
                        color: Theme.text
                        font: Theme.titleMedium.font
                        wrapMode: Text.Wrap
                    }
                    Label {
                        width: parent.width
                        text: Texts.nutrition.nutritionProgram.preview.getNutritionProgram
                        color: Theme.textAlpha
                        font: Theme.bodyMedium.font
                        wrapMode: Text.Wrap
                    }
                }
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron_right"
                    color: Theme.textAlpha
                }
            }
        }
    }

    Component {
        id: summaryCard
        MyCard {
            id: summaryFrame
            implicitHeight: summaryColumn.implicitHeight
            Column {
                id: summaryColumn
                width: summaryFrame.width
                padding: Theme.spacing.l
                spacing: Theme.spacing.l
                CalorieIntakeResults {
                    width: summaryColumn.width - 2 * summaryColumn.padding
                    results: preview.results
                    compact: true
                }
                MacroResults {
                    width: summaryColumn.width - 2 * summaryColumn.padding
                    results: preview.results
                    compact: true
                }
                KitFilledButton {
                    objectName: "moreDetailsButton"
                    width: summaryColumn.width - 2 * summaryColumn.padding
                    tonal: true
                    text: Texts.nutrition.nutritionProgram.preview.moreDetails
                    onClicked: preview.openDetails()
                }
            }
        }
    }
}
