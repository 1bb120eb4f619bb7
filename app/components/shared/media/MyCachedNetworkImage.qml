import QtQuick
import QtQuick.Controls.Material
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
    // What shows while the picture loads; by default a spinner in a 16:9 box.
    property Component placeholder: defaultPlaceholder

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
    Loader {
        objectName: "cachedImagePlaceholder"
        anchors.fill: parent
        active: image.status === Image.Loading
        sourceComponent: root.placeholder
    }
    MaterialIcon {
        objectName: "cachedImageError"
        anchors.centerIn: parent
        visible: image.status === Image.Error || root.url.length === 0
        name: "error"
        color: Theme.textAlpha
    }

    Component {
        id: defaultPlaceholder
        Item {
            BusyIndicator {
                anchors.centerIn: parent
                width: Math.min(Theme.sizes.spinner, parent.width)
                height: width
                running: true
            }
        }
    }
}
