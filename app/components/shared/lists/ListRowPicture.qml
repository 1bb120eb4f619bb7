import QtQuick
import Movara.Shared

// A row's leading picture through the disk cache, drawn as the kit's cached picture draws it: decoded at the
// width it is shown at, cropped and centred in its box, the spinner while it loads (once it has loaded for a
// while) and the error symbol when it cannot be loaded. A table shows one in every row: the picture is the
// item itself, with no box around it and no loader for a stand-in that rows never have, which halves what
// each row makes for it.
Image {
    id: root
    required property string url

    source: root.url
    fillMode: Image.PreserveAspectCrop
    asynchronous: true

    // The spinner and the error symbol, each made the first time it shows (most pictures load at once), and the
    // width the picture is decoded at.
    ListRowPictureParts {}
}
