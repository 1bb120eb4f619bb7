import QtQuick
import QtQuick.Controls

// A flat, full-width text button of the sign-in pages: white, bold, upper case.
AbstractButton {
    id: root
    property string label

    implicitHeight: 44
    contentItem: Text {
        text: root.label.toUpperCase()
        color: "white"
        opacity: root.down ? 0.7 : 1
        font.pixelSize: 15
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
    background: Item {}
}
