import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// One number field of the duration input (minutes or seconds) with its unit after the digits.
TextField {
    id: root
    property string suffixText
    property string hintText

    placeholderText: root.hintText
    placeholderTextColor: Theme.hintText
    inputMethodHints: Qt.ImhDigitsOnly
    font: Theme.inputText.font
    color: Theme.inputText.color
    leftPadding: Theme.spacing.s
    rightPadding: Theme.spacing.s + unit.implicitWidth + Theme.spacing.xs
    topPadding: 0
    bottomPadding: 0
    implicitHeight: Theme.sizes.control
    topInset: 0
    bottomInset: 0
    verticalAlignment: TextInput.AlignVCenter
    background: InputDecoration { focused: root.activeFocus }

    Text {
        id: unit
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing.s
        anchors.verticalCenter: parent.verticalCenter
        text: root.suffixText
        font: Theme.bodyMedium.font
        color: Theme.bodyMedium.color
    }
}
