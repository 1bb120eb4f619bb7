import QtQuick
import Movara.Shared

// An image covering its box, from the packaged assets for an "assets/" path and from the web otherwise.
Image {
    id: root
    required property string path

    source: AppBarState.imageUrl(root.path)
    fillMode: Image.PreserveAspectCrop
    asynchronous: true
}
