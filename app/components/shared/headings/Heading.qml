import QtQuick
import Movara.Shared

// A heading on one line that is cut at the end rather than wrapped. A caller that gives a colour may
// break lines explicitly; without one the heading keeps to its first line.
Item {
    id: root
    required property string text
    // A colour of the caller's, else the text token.
    property var color: undefined
    property int textAlign: Text.AlignLeft
    property int fontWeight: Font.DemiBold
    property real fontSize: Theme.bodyMedium.font.pixelSize

    readonly property bool hasOwnColor: root.color !== undefined

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "headingText"
        width: root.width
        text: root.text
        color: root.hasOwnColor ? root.color : Theme.text
        horizontalAlignment: root.textAlign
        font.family: Theme.bodyMedium.font.family
        font.pixelSize: root.fontSize
        font.weight: root.fontWeight
        wrapMode: Text.NoWrap
        maximumLineCount: root.hasOwnColor ? undefined : 1
        elide: Text.ElideRight
    }
}
