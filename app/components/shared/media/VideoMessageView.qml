import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A black 16:9 box with a symbol, a message and a text button, as the failed and processing views draw it.
Rectangle {
    id: root
    property string iconName: "error"
    property string message: ""
    property string actionIcon: "refresh"
    property string actionText: ""
    property bool showAction: true
    property bool busy: false
    property url posterUrl
    property real aspectRatio: 16 / 9
    property real dim: 0.54

    signal actionClicked()

    color: "black"
    implicitWidth: 320
    implicitHeight: root.width / root.aspectRatio

    Image {
        anchors.fill: parent
        visible: root.posterUrl.toString().length > 0
        opacity: 0.4
        source: root.posterUrl
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    Column {
        anchors.centerIn: parent
        spacing: 0

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.busy
            running: root.busy
            Material.accent: Qt.rgba(1, 1, 1, 0.7)
        }
        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.busy && root.iconName.length > 0
            name: root.iconName
            size: 32
            color: Qt.rgba(1, 1, 1, root.dim)
        }
        Item { width: 1; height: root.busy ? 20 : Theme.spacing.s }
        Text {
            objectName: "videoMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.message.length > 0
            text: root.message
            font.family: Theme.bodyMedium.font.family
            font.pixelSize: 13
            color: Qt.rgba(1, 1, 1, root.dim)
        }
        Item { width: 1; height: Theme.spacing.m; visible: root.showAction }
        AbstractButton {
            id: action
            objectName: "videoAction"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.showAction
            padding: Theme.spacing.xs
            onClicked: root.actionClicked()
            contentItem: Row {
                spacing: Theme.spacing.xs
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.actionIcon
                    size: 18
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.actionText
                    font.family: Theme.bodyMedium.font.family
                    font.pixelSize: 13
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
            }
            background: Rectangle { radius: Theme.shapes.compact; color: action.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent" }
        }
    }
}
