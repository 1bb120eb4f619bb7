import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A bottom sheet of the capture page that may take the full height; it opens while the page's model shows
// it and tells the model when the user dismisses it.
KitDrawer {
    id: root
    required property bool shown
    property string title: ""
    default property alias content: body.data

    signal dismissed()

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    edge: Qt.BottomEdge
    width: parent ? parent.width : implicitWidth
    height: Math.min(body.implicitHeight + 2 * Theme.spacing.l + Qt.inputMethod.keyboardRectangle.height,
                     parent ? parent.height : body.implicitHeight)
    background: Rectangle { color: Theme.background00; radius: 16 }

    onShownChanged: root.shown ? root.open() : root.close()
    onClosed: if (root.shown) root.dismissed()

    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.spacing.l
        contentHeight: body.implicitHeight
        clip: true
        Column {
            id: body
            width: parent.width
            spacing: Theme.spacing.m
            Text {
                objectName: root.objectName + "Title"
                text: root.title
                font: Theme.titleLarge.font
                color: Theme.text
            }
        }
    }
}
