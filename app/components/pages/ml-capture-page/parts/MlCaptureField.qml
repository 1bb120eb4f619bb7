import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A labelled one-line text field of the capture sheets.
Column {
    id: root
    required property string label
    property string hint: ""
    property alias text: field.text

    spacing: Theme.spacing.xxs
    Text {
        text: root.label
        font: Theme.labelMedium.font
        color: Theme.mutedText
    }
    TextField {
        id: field
        objectName: root.objectName + "Input"
        width: root.width
        placeholderText: root.hint
        color: Theme.text
    }
}
