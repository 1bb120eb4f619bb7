import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Movara.Shared

// A row's leading picture through the disk cache, drawn as the kit's cached picture draws it: decoded at the
// width it is shown at, cropped and centred in its box, the spinner while it loads and the error symbol when
// it cannot be loaded. A table shows one in every row: the picture is the item itself, with no box around it
// and no loader for a stand-in that rows never have, which halves what each row makes for it.
Image {
    id: root
    required property string url

    source: root.url
    fillMode: Image.PreserveAspectCrop
    asynchronous: true
    clip: true

    // The spinner is the Material spinner's own drawing, sized as the control draws it within its padding of
    // 6 on each side. It is made with the picture: one from the disk cache still loads as it is made.
    BusyIndicatorImpl {
        objectName: "cachedImageSpinner"
        anchors.centerIn: parent
        width: Math.max(0, Math.min(Theme.sizes.spinner, root.width) - 2 * 6)
        height: width
        visible: root.status === Image.Loading
        running: visible
        color: Material.accentColor
    }
    // The error symbol, made the first time it shows (most pictures load), and the width the picture is decoded at.
    ListRowPictureParts {}
}
