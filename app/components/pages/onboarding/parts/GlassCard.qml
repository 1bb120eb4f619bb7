import QtQuick
import Movara.Shared

// The frosted card the sign-in forms sit in on wider places: the blurred backdrop behind it, clipped to a
// radius of 20, under a transparent raised card with a grey border and 16 of inner margin. Unframed, the
// content stands plain.
Item {
    id: root
    property Item blurredBackdrop: null
    property bool framed: true
    default property alias content: inner.data
    readonly property real inset: root.framed ? 16 : 0

    implicitHeight: inner.childrenRect.height + 2 * root.inset

    GlassSurface {
        anchors.fill: parent
        visible: root.framed
        blurredBackdrop: root.framed ? root.blurredBackdrop : null
        radius: 20
    }
    MyCard {
        objectName: "glassCard"
        anchors.fill: parent
        visible: root.framed
        color: "transparent"
        elevation: 8
        radius: 20
        borderWidth: 1
        borderColor: Qt.rgba(0.62, 0.62, 0.62, 1)
    }
    Item {
        id: inner
        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset
        height: root.height - 2 * root.inset
    }
}
