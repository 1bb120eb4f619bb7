import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// One field of the sign-in forms, in the forced dark look of these pages: filled, outlined with rounded
// corners, with its error line below. The form decides what the error is; the field only shows it.
Column {
    id: root
    property string text
    property string hintText
    property string errorText
    property bool obscured: false
    property bool dense: false
    property int inputMethodHints: Qt.ImhNone
    property alias field: field

    signal edited(string text)
    signal submitted()

    spacing: Theme.spacing.xs

    TextField {
        id: field
        objectName: "field"
        width: root.width
        text: root.text
        placeholderText: root.hintText
        placeholderTextColor: Qt.rgba(1, 1, 1, 0.5)
        color: "white"
        echoMode: root.obscured ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.inputMethodHints
        font.pixelSize: 16
        padding: root.dense ? Theme.spacing.l : Theme.spacing.xl
        topPadding: root.dense ? Theme.spacing.m : Theme.spacing.l
        bottomPadding: root.dense ? Theme.spacing.m : Theme.spacing.l
        background: InputDecoration {
            focused: field.activeFocus
            hasError: root.errorText.length > 0
            fillColor: Qt.rgba(1, 1, 1, 0.08)
            cornerRadius: 10
        }
        onTextEdited: root.edited(text)
        onAccepted: root.submitted()
    }
    Text {
        objectName: "errorLine"
        visible: root.errorText.length > 0
        width: root.width
        leftPadding: Theme.spacing.m
        text: root.errorText
        wrapMode: Text.Wrap
        color: Theme.error
        font.pixelSize: 12
    }
}
