import QtQuick
import Movara.Shared

// A person's picture in a row's leading disc, made by the disc (see ListRowAvatarFace), which gives it its
// address and size and turns its layer on where the renderer draws effects. The layer makes its effect in the
// context its component was declared in, so the mask is declared here.
Image {
    objectName: "rowAvatar"
    fillMode: Image.PreserveAspectCrop
    asynchronous: true
    layer.effect: ListRowAvatarMask {}
}
