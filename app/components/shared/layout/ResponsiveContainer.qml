import QtQuick
import Movara.Shared

// Keeps page content in a centred column on wide windows and lets it fill narrow ones. It measures the
// width its own parent gives it, not the window's, so a container in a side panel stays full width.
ResponsiveContainerState {
    id: root

    // The page content; the container sets its width.
    default property Item child
    property bool narrow: false
    property bool disabled: false

    readonly property real contentWidth: root.disabled ? 0 : Responsive.contentWidth(root.width, root.narrow)

    widthConstrained: root.contentWidth > 0
    implicitWidth: root.child ? root.child.implicitWidth : 0
    implicitHeight: root.child ? root.child.implicitHeight : 0

    onChildChanged: if (root.child) root.child.parent = column

    Item {
        id: column
        objectName: "responsiveColumn"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.widthConstrained ? root.contentWidth : root.width
    }

    Binding {
        target: root.child
        property: "width"
        value: column.width
        when: root.child !== null
    }
}
