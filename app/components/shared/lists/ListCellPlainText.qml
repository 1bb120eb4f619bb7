import QtQuick
import Movara.Shared

// A cell that is a text alone (a name in bold too), as ListCell would draw it.
Text {
    required property var cell
    property bool emphasised: false
    objectName: "cellText"
    text: cell ?? ""
    color: Theme.text
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    font: emphasised ? Theme.titleMedium.font : Theme.bodyMedium.font
}
