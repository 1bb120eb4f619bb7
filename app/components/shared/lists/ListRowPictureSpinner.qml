import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Movara.Shared

// The spinner of a row's picture that is still loading, made by the picture's parts (see ListRowPictureParts)
// once the picture has loaded for a while: the Material spinner's own drawing, sized as the control draws it
// within its padding of 6 on each side.
BusyIndicatorImpl {
    required property Item picture
    objectName: "cachedImageSpinner"
    anchors.centerIn: picture
    width: Math.max(0, Math.min(Theme.sizes.spinner, picture.width) - 2 * 6)
    height: width
    // Animates only while it is seen: a spinner hidden with its page or row would still draw the window again
    // in every frame.
    running: visible
    color: Material.accentColor
}
