import QtQuick
import Qt5Compat.GraphicalEffects
import Movara.Shared

// An attachment's poster or picture cut to 8 pixel corners, with a centred play symbol for recordings.
Item {
    id: root
    required property AttachmentModel attachment
    property bool playIcon: false

    AttachmentThumbnailImage {
        id: picture
        anchors.fill: parent
        attachment: root.attachment
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask { maskSource: corners }
    }
    Rectangle {
        id: corners
        anchors.fill: parent
        radius: 8
        visible: false
    }
    ListRowLeadingSymbol {
        visible: root.playIcon
        text: "play_circle"
        size: 24
        color: Qt.rgba(1, 1, 1, 0.7)
    }
}
