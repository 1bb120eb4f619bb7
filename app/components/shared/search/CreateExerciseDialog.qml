import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// "Create New Exercise": the four kinds of a new exercise template as tiles; a tap picks one.
ColumnLayout {
    id: root
    required property CreateExerciseDialogViewModel model

    objectName: "createExerciseDialog"
    width: 300
    spacing: Theme.spacing.s

    Text {
        Layout.fillWidth: true
        text: root.model.prompt
        wrapMode: Text.Wrap
        font: Theme.bodyMedium.font
        color: Theme.text
    }
    Repeater {
        model: root.model.options
        delegate: Rectangle {
            id: option
            required property var modelData
            objectName: "exerciseKind_" + option.modelData.key
            Layout.fillWidth: true
            implicitHeight: optionRow.implicitHeight + 2 * Theme.spacing.m
            radius: 8
            color: "transparent"
            border.color: Qt.alpha(option.modelData.color, 0.3)
            border.width: 1
            RowLayout {
                id: optionRow
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacing.m }
                spacing: Theme.spacing.m
                Rectangle {
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    radius: 6
                    color: Qt.alpha(option.modelData.color, 0.1)
                    MaterialIcon { anchors.centerIn: parent; name: option.modelData.icon; size: 22; color: option.modelData.color }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text { text: option.modelData.title; font.bold: true; font.pixelSize: Theme.bodyMedium.font.pixelSize; color: Theme.text }
                    Text { Layout.fillWidth: true; text: option.modelData.description; wrapMode: Text.Wrap; font: Theme.bodySmall.font; color: "#757575" }
                }
            }
            TapHandler { onTapped: root.model.select(option.modelData.key) }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Item { Layout.fillWidth: true }
        Button {
            objectName: "exerciseKindCancel"
            flat: true
            text: root.model.cancelText
            onClicked: root.model.cancel()
        }
    }
}
