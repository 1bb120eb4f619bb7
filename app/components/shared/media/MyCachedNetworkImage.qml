import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Window
import Movara.Shared

// A network picture through the disk cache, decoded at the width it is shown at (1080 pixels without one),
// centred in its box; a spinner while it loads and an error symbol when it cannot be loaded.
Item {
    id: root
    required property string url
    property int fit: Image.PreserveAspectCrop
    // The box takes the picture's own proportions at its width (pictures inside texts).
    property bool keepAspect: false
    // What shows while the picture loads in place of the spinner; none shows the spinner.
    property Component placeholder: null

    readonly property int decodeWidth: MediaRules.cachedImageDecodeWidth(root.width, Screen.devicePixelRatio)
    readonly property int status: image.status

    implicitWidth: 320
    implicitHeight: root.keepAspect && image.status === Image.Ready && image.implicitWidth > 0
                    ? root.width * image.implicitHeight / image.implicitWidth
                    : root.width * 9 / 16

    Image {
        id: image
        objectName: "cachedImage"
        anchors.fill: parent
        source: root.url
        sourceSize.width: root.decodeWidth
        fillMode: root.fit
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        asynchronous: true
        cache: true
        clip: true
    }
    // The spinner is the Material spinner's own drawing, sized as the control draws it within its padding,
    // and a plain item rather than a loaded control: a table makes one in every row while its pictures load,
    // and the control around the drawing (its padding, opacity behaviour and style look-ups) cost each row
    // more than the drawing itself.
    BusyIndicatorImpl {
        objectName: "cachedImageSpinner"
        readonly property real controlSize: Math.min(Theme.sizes.spinner, root.width)
        anchors.centerIn: parent
        // The control keeps a padding of 6 on each side.
        width: Math.max(0, controlSize - 2 * 6)
        height: width
        visible: root.placeholder === null && image.status === Image.Loading
        running: visible
        color: Material.accentColor
    }
    Loader {
        objectName: "cachedImagePlaceholder"
        anchors.fill: parent
        active: root.placeholder !== null && image.status === Image.Loading
        sourceComponent: root.placeholder
    }
    // The error symbol as the symbol font draws it, one painted picture that every failed picture of a
    // size shares: a table whose pictures cannot load shows one in every row, and a text item would lay the
    // symbol out in each.
    SymbolFace {
        objectName: "cachedImageError"
        anchors.centerIn: parent
        width: Theme.sizes.iconLarge
        height: Theme.sizes.iconLarge
        visible: image.status === Image.Error || root.url.length === 0
        // Painted only while it shows: most pictures load.
        text: visible ? "error" : ""
        font.family: "Material Icons"
        font.pixelSize: Theme.sizes.iconLarge
        color: Theme.textAlpha
    }
}
