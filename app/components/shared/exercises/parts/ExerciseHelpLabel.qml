import QtQuick
import Movara.Shared

// A label that opens its help text; the one place the exercise views meet the kit's help item.
HelpItem {
    id: root
    property string label
    property font labelFont: Theme.bodyMedium.font
    property color labelColor: Theme.textAlpha
    property int labelAlignment: Text.AlignLeft

    Text {
        objectName: "helpLabel"
        text: root.label
        font: root.labelFont
        color: root.labelColor
        horizontalAlignment: root.labelAlignment
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
