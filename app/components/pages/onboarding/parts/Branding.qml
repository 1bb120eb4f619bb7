import QtQuick
import Movara.Shared

// The edition's mark in the dark look: its icon with the display name stacked below it, or beside it.
Item {
    id: root
    property real size: 70
    property bool stacked: true
    readonly property Theme theme: ThemeBrightnessOverride.theme

    implicitWidth: root.stacked ? Math.max(icon.width, name.implicitWidth) : icon.width + 16 + name.implicitWidth
    implicitHeight: root.stacked ? icon.height + 6 + name.implicitHeight : Math.max(icon.height, name.implicitHeight)

    Image {
        id: icon
        objectName: "brandingIcon"
        x: root.stacked ? (root.width - width) / 2 : (root.width - root.implicitWidth) / 2
        // Read only while shown, as each layout of the landing pages keeps a mark it hides. The icon is a
        // large picture: the shipped pictures' provider keeps it scaled to this size, so that it is not
        // decoded and scaled again on this thread at each start while the page is made.
        source: root.visible ? "image://shipped/assets/icons/movara-icon.png" : ""
        sourceSize: Qt.size(root.size, root.size)
        width: root.size
        height: root.size
    }
    Text {
        id: name
        objectName: "brandingName"
        x: root.stacked ? (root.width - implicitWidth) / 2 : icon.x + icon.width + 16
        y: root.stacked ? icon.height + 6 : (icon.height - implicitHeight) / 2
        text: root.theme.displayName
        color: root.theme.text
        font.pixelSize: root.size * 0.43
        font.bold: true
    }
}
