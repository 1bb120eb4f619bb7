import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// What the workspace shows until the coach's organisation is known: the logo growing in, the product's
// name, "Loading your workspace" and a spinner.
Rectangle {
    id: root
    objectName: "workspaceLoadingScreen"
    color: Theme.background00

    Column {
        anchors.centerIn: parent
        spacing: 0

        Rectangle {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            radius: 24
            color: "transparent"
            border.width: 0
            scale: 0.8
            NumberAnimation on scale { from: 0.8; to: 1.0; duration: 1200; easing.type: Easing.InOutQuad }
            Rectangle {
                anchors.centerIn: parent
                width: parent.width + 40
                height: parent.height + 40
                radius: parent.radius + 20
                color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.08)
            }
            RoundedImage {
                anchors.fill: parent
                radius: 24
                source: "qrc:/assets/icons/movara-icon.png"
            }
        }
        Item { width: 1; height: 32 }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.coaching.navigation.loadingTitle
            font.family: Theme.displayMedium.font.family
            font.pixelSize: Theme.titleLarge.font.pixelSize * 1.4
            font.weight: Font.Bold
            font.letterSpacing: -0.5
            color: Theme.text
        }
        Item { width: 1; height: 8 }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.coaching.navigation.loadingWorkspace
            font: Theme.bodyMedium.font
            color: Qt.rgba(Theme.textAlpha.r, Theme.textAlpha.g, Theme.textAlpha.b, 0.6)
        }
        Item { width: 1; height: 40 }
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 32
            running: root.visible
            Material.accent: Theme.primaryAccent
        }
    }
}
