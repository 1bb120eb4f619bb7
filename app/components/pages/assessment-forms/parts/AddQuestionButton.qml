import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// "Add Question": a tinted box that opens the menu of question kinds 48 below its top.
Item {
    id: root
    required property var kinds
    required property string text
    signal chosen(string type)

    implicitWidth: box.implicitWidth
    implicitHeight: 40

    Rectangle {
        id: box
        objectName: "addQuestionButton"
        implicitWidth: label.implicitWidth + 2 * Theme.spacing.m
        height: root.height
        radius: 8
        color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.1)
        border.color: Theme.primaryAccent
        border.width: 1
        Text {
            id: label
            anchors.centerIn: parent
            text: "+  " + root.text
            font: Theme.labelLarge.font
            color: Theme.primaryAccent
        }
        MouseArea { anchors.fill: parent; onClicked: menu.open() }
    }
    KitMenu {
        id: menu
        objectName: "addQuestionMenu"
        y: 48
        Repeater {
            model: root.kinds
            MenuItem {
                required property var modelData
                objectName: "addQuestion_" + modelData.type
                height: 48
                contentItem: Row {
                    spacing: Theme.spacing.m
                    Rectangle {
                        width: 32
                        height: 32
                        radius: 8
                        anchors.verticalCenter: parent.verticalCenter
                        color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.12)
                        MaterialIcon { anchors.centerIn: parent; name: modelData.icon; size: 18; color: Theme.primaryAccent }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Text { text: modelData.label; font: Theme.labelLarge.font; color: Theme.text }
                        Text { text: modelData.description; font: Theme.bodySmall.font; color: Theme.mutedText }
                    }
                }
                onTriggered: root.chosen(modelData.type)
            }
        }
    }
}
