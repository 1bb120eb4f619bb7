import QtQuick
import QtQuick.Layouts
import Movara.Shared

// One fulfilled evolution: the reason, a tile per exercise it adds or removes, and its buttons.
MyCard {
    id: root
    required property var look
    required property string showDetailsLabel
    required property string progressLabel

    signal showDetails()
    signal progress()

    objectName: "fulfilledEvolution_" + root.look.evolutionId
    color: Theme.background05
    elevation: 0
    implicitHeight: column.implicitHeight + 2 * Theme.spacing.m

    Column {
        id: column
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.s
        Text {
            objectName: "evolutionReason"
            width: column.width
            text: root.look.reason
            font: Theme.bodySmall.font
            color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 128 / 255)
            wrapMode: Text.Wrap
        }
        Repeater {
            model: root.look.actions
            delegate: RowLayout {
                required property var modelData
                width: column.width
                spacing: 12
                MyCard {
                    Layout.preferredWidth: 70
                    Layout.preferredHeight: 70
                    radius: 12
                    elevation: 0
                    color: Theme.foreground
                    Image {
                        width: 70
                        height: 70
                        visible: source !== ""
                        source: modelData.thumbnail
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                }
                Column {
                    Layout.fillWidth: true
                    Text {
                        text: modelData.label
                        font: Theme.labelMedium.font
                        color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 128 / 255)
                    }
                    Text {
                        objectName: "evolutionActionName"
                        width: parent.width
                        text: modelData.name
                        font: Theme.titleSmall.font
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            KitFilledButton {
                objectName: "showDetails"
                tonal: true
                accent: Theme.text
                text: root.showDetailsLabel
                onClicked: root.showDetails()
            }
            KitFilledButton {
                objectName: "progressEvolution"
                text: root.progressLabel
                onClicked: root.progress()
            }
        }
    }
}
