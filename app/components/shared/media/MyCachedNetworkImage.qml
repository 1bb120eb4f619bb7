import QtQuick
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

    readonly property int decodeWidth: image.sourceSize.width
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
        fillMode: root.fit
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        asynchronous: true
        cache: true
        clip: true
        // The spinner, made once the picture has loaded for a while (most load at once from the cache, and a
        // spinner shown for those frames only flickers and draws the window again in every frame), the error
        // symbol, made the first time it shows, and the width the picture is decoded at.
        ListRowPictureParts { showsSpinner: root.placeholder === null }
    }
    Loader {
        objectName: "cachedImagePlaceholder"
        anchors.fill: parent
        active: root.placeholder !== null && image.status === Image.Loading
        sourceComponent: root.placeholder
    }
}
