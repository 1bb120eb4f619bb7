import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ExerciseSetNotePage

// The coach's mistake selection on a narrow page: a tile with how many are selected and their titles, which
// opens the whole selection in a full-screen dialog.
ColumnLayout {
    id: root
    required property MistakesReviewViewModel model
    required property var texts

    objectName: "mistakesPreview"
    spacing: 8

    ItemDelegate {
        objectName: "mistakesPreviewTile"
        Layout.fillWidth: true
        onClicked: dialog.open()
        contentItem: RowLayout {
            spacing: 12
            Rectangle {
                implicitWidth: 34
                implicitHeight: 34
                radius: 8
                color: Theme.primaryAccent
                MaterialIcon { anchors.centerIn: parent; name: "checklist"; size: 20; color: "white" }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text { text: root.model.previewTitle; font: Theme.titleSmall.font; color: Theme.text }
                Text {
                    objectName: "mistakesPreviewLine"
                    Layout.fillWidth: true
                    text: root.model.previewLine
                    elide: Text.ElideRight
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                }
            }
            MaterialIcon { name: "arrow_forward"; size: 20; color: Theme.mutedText }
        }
    }
    Flow {
        objectName: "mistakesPreviewChips"
        Layout.fillWidth: true
        visible: root.model.selectedTitles.length > 0
        spacing: 6
        Repeater {
            model: root.model.selectedTitles
            delegate: Rectangle {
                required property string modelData
                implicitWidth: chip.implicitWidth + 16
                implicitHeight: chip.implicitHeight + 8
                radius: height / 2
                color: Theme.background10
                Text { id: chip; anchors.centerIn: parent; text: modelData; font: Theme.labelSmall.font; color: Theme.text }
            }
        }
    }

    KitPopup {
        id: dialog
        objectName: "mistakesDialog"
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        padding: 0
        background: Rectangle { color: Theme.background00 }
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            ToolBar {
                Layout.fillWidth: true
                Material.background: Theme.appBarBackground
                RowLayout {
                    anchors.fill: parent
                    ToolButton {
                        objectName: "mistakesDialogClose"
                        contentItem: MaterialIcon { name: "close"; size: 24; color: Theme.text }
                        onClicked: dialog.close()
                    }
                    Text {
                        Layout.fillWidth: true
                        text: root.model.dialogTitle
                        font: Theme.titleLarge.font
                        color: Theme.text
                    }
                }
            }
            Flickable {
                id: dialogScroller
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: selection.implicitHeight + 24
                clip: true
                Loader {
                    id: selection
                    x: 12
                    y: 12
                    width: dialogScroller.width - 24
                    active: dialog.visible
                    sourceComponent: CommonMistakesReviewSubmission {
                        model: root.model
                        texts: root.texts
                    }
                }
            }
        }
    }
}
