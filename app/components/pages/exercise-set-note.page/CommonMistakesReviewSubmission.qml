import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.EditBaseExercise
import Movara.ExerciseSetNotePage

// The coach's mistake selection: a header, then placeholders, the cards, one line, or the empty state, and
// the button that adds a mistake.
ColumnLayout {
    id: root
    required property MistakesReviewViewModel model
    required property var texts

    objectName: "mistakesReview"
    spacing: 8

    Text {
        objectName: "mistakesMessageOnly"
        Layout.fillWidth: true
        visible: root.model.body === MistakesReviewViewModel.Message && root.model.message === root.texts.exerciseNotInLibrary
        horizontalAlignment: Text.AlignHCenter
        text: root.model.message
        font: Theme.bodyMedium.font
        color: Theme.mutedText
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: !(root.model.body === MistakesReviewViewModel.Message && root.model.message === root.texts.exerciseNotInLibrary)
        spacing: 8
        ColumnLayout {
            spacing: 0
            Text { objectName: "mistakesTitle"; text: root.model.title; font: Theme.titleMedium.font; color: Theme.text }
            Text { text: root.model.subtitle; font: Theme.bodySmall.font; color: Theme.mutedText }
        }
        Repeater {
            objectName: "mistakePlaceholders"
            model: root.model.body === MistakesReviewViewModel.Loading ? 3 : 0
            delegate: Rectangle {
                Layout.fillWidth: true
                implicitHeight: 48
                radius: 10
                color: Theme.background10
                opacity: 0.6
            }
        }
        Text {
            objectName: "mistakesMessage"
            Layout.fillWidth: true
            visible: root.model.body === MistakesReviewViewModel.Message
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model.message
            font: Theme.bodyMedium.font
            color: Theme.mutedText
        }
        Repeater {
            objectName: "mistakeCards"
            model: root.model.body === MistakesReviewViewModel.Cards ? root.model.cards : []
            delegate: Rectangle {
                id: card
                required property var modelData
                objectName: "mistakeCard"
                Layout.fillWidth: true
                implicitHeight: cardColumn.implicitHeight + 16
                radius: 10
                color: card.modelData.selected ? Theme.foreground : Theme.background05
                border.width: card.modelData.selected ? 1.5 : 1
                border.color: card.modelData.selected ? Theme.primaryAccent : Theme.foreground
                ColumnLayout {
                    id: cardColumn
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
                    RowLayout {
                        Layout.fillWidth: true
                        CheckBox {
                            objectName: "mistakeCheck"
                            checked: card.modelData.selected
                            enabled: !root.model.isClosed
                            onClicked: root.model.toggle(card.modelData.id)
                        }
                        Text {
                            Layout.fillWidth: true
                            text: card.modelData.title
                            font: Theme.titleSmall.font
                            color: Theme.text
                            wrapMode: Text.WordWrap
                            TapHandler { enabled: !root.model.isClosed; onTapped: root.model.toggle(card.modelData.id) }
                        }
                        ToolButton {
                            objectName: "mistakeExpand"
                            contentItem: MaterialIcon { name: card.modelData.expanded ? "expand_less" : "expand_more"; size: 20; color: Theme.text }
                            onClicked: root.model.toggleExpanded(card.modelData.id)
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        visible: card.modelData.expanded
                        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.faintText }
                        Text { text: root.texts.problem; font.bold: true; font.pixelSize: Theme.bodySmall.font.pixelSize; color: Theme.mutedText }
                        Text { Layout.fillWidth: true; text: card.modelData.description; wrapMode: Text.WordWrap
                               font: Theme.bodySmall.font; color: Theme.text }
                        Text { text: root.texts.solution; font.bold: true; font.pixelSize: Theme.bodySmall.font.pixelSize; color: Theme.primaryAccent }
                        Text { Layout.fillWidth: true; text: card.modelData.solution; wrapMode: Text.WordWrap
                               font: Theme.bodySmall.font; color: Theme.mutedText }
                    }
                }
            }
        }
        ColumnLayout {
            objectName: "mistakesEmpty"
            Layout.fillWidth: true
            visible: root.model.body === MistakesReviewViewModel.Empty
            MaterialIcon { Layout.alignment: Qt.AlignHCenter; name: "bookmark_border"; size: 64; color: Theme.mutedText }
            Text { Layout.alignment: Qt.AlignHCenter; text: root.texts.noCommonMistakesDefined; font: Theme.bodyMedium.font; color: Theme.mutedText }
            KitFilledButton {
                objectName: "addCommonMistake"
                Layout.alignment: Qt.AlignHCenter
                iconName: "add"
                text: root.texts.addCommonMistake
                onClicked: root.model.openAddDialog()
            }
        }
        Button {
            objectName: "addMistake"
            Layout.fillWidth: true
            visible: root.model.showsAddButton
            flat: true
            text: root.texts.addMistake
            onClicked: root.model.openAddDialog()
        }
    }
    CommonMistakeEditDialog { model: root.model.dialog }
}
