import QtQuick
import Movara.Shared

// The label block above an input: the label and an optional sublabel. With neither shown it takes no
// space at all.
Column {
    id: root
    property string label
    property string sublabel
    property bool showLabel: true

    visible: root.showLabel || root.sublabel.length > 0
    leftPadding: Theme.spacing.s
    bottomPadding: Theme.spacing.xs

    Text {
        objectName: "inputLabel"
        visible: root.showLabel
        text: root.label
        font: Theme.titleSmall.font
        color: Theme.titleSmall.color
    }
    Text {
        objectName: "inputSublabel"
        visible: root.sublabel.length > 0
        text: root.sublabel
        font: Theme.bodySmall.font
        color: Theme.hintText
    }
}
