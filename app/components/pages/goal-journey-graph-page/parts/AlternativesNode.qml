import QtQuick
import Movara.Shared

// A choice between paths of the journey, or an item of a kind the page does not draw.
NodeCard {
    id: root
    required property var look

    objectName: "alternativesNode"

    Column {
        x: root.padding
        y: root.padding
        width: root.innerWidth
        spacing: 4
        Text {
            width: parent.width
            visible: root.look.name.length > 0
            text: root.look.name
            font.pixelSize: 18
            color: Theme.text
            elide: Text.ElideRight
        }
        Text {
            objectName: "alternativesMessage"
            width: parent.width
            text: root.look.message
            color: Theme.textAlpha
            font: Theme.bodySmall.font
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
