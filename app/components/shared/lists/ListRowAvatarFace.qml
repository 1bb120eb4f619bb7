import QtQuick
import Movara.Shared

// A person's picture in a row's leading disc, and until it is there (and offline, where it never comes) the
// person's symbol; a placeholder row shows the disc alone.
ListRowBadgeFace {
    id: face
    required property bool blank
    clip: true
    // A picture of its own rather than a rounded image: a table shows one in every row, and the rounded image's
    // mask and stand-in cost a row more than the picture itself. The software renderer clips to the disc's
    // square; the others mask the picture to the disc, with a disc made only there. The layer makes its effect
    // in the context its component was declared in, so the component is declared here: one loaded by the kit's
    // shared components has no such context.
    Image {
        id: avatar
        objectName: "rowAvatar"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        source: face.blank ? "" : face.leading.avatar
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
        layer.effect: ListRowAvatarMask {}
    }
    // The person's symbol while the picture loads or when it fails; a picture not yet asked for (before the row
    // is complete) makes none, as it comes from the cache at once in most rows.
    ListRowPart {
        active: !face.blank && (avatar.status === Image.Loading || avatar.status === Image.Error)
        component: ListRowComponents.of("ListRowAvatarFallback")
    }
}
