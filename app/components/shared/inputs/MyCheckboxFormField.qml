import QtQuick
import Movara.Shared

// A bordered check-box row with a help button at its end.
Rectangle {
    id: root
    property string label
    property bool initialValue: false
    property string helpTitle
    property string helpText

    signal edited(bool value)

    implicitWidth: field.implicitWidth + help.implicitWidth
    implicitHeight: Math.max(field.implicitHeight, help.implicitHeight)
    color: Theme.background10
    radius: Theme.shapes.input
    border.width: Theme.shapes.border
    border.color: Theme.foreground

    CheckboxFormField {
        id: field
        objectName: "checkboxField"
        anchors.left: parent.left
        anchors.right: help.left
        anchors.verticalCenter: parent.verticalCenter
        title: root.label
        value: root.initialValue
        onEdited: value => root.edited(value)
    }
    HelpItemButton {
        id: help
        objectName: "checkboxHelp"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        title: root.helpTitle
        helpText: root.helpText
    }
}
