import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// One option row of a choice question: a radio button or a check box with its label, the label in medium
// weight while chosen. The whole row is a tap area.
ItemDelegate {
    id: root
    property bool exclusive: true
    property string label
    property bool chosen: false
    signal toggled()

    padding: 0
    implicitHeight: 40
    // The chosen option of a radio question is the current one: choosing it again changes nothing.
    checked: root.exclusive && root.chosen
    onClicked: root.toggled()

    contentItem: Row {
        spacing: Theme.spacing.s
        RadioButton {
            visible: root.exclusive
            checked: root.chosen
            enabled: root.enabled
            anchors.verticalCenter: parent.verticalCenter
            onClicked: root.toggled()
        }
        CheckBox {
            visible: !root.exclusive
            checked: root.chosen
            enabled: root.enabled
            anchors.verticalCenter: parent.verticalCenter
            onClicked: root.toggled()
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            font.pixelSize: Theme.bodyMedium.font.pixelSize
            font.weight: root.chosen ? Font.Medium : Font.Normal
            color: Theme.text
        }
    }
}
