import QtQuick
import QtQuick.Shapes
import Movara.Shared

// A picture that can be zoomed with the wheel, a pinch or a double click and moved while zoomed, between
// fitting the screen and three times covering it. A white ring shows the download's progress.
Flickable {
    id: root
    property url source
    readonly property int status: picture.status
    // The scale at which the picture fits, and at which it covers the view.
    readonly property real fitScale: picture.implicitWidth > 0
        ? Math.min(width / picture.implicitWidth, height / picture.implicitHeight) : 1
    readonly property real coverScale: picture.implicitWidth > 0
        ? Math.max(width / picture.implicitWidth, height / picture.implicitHeight) : 1
    property real zoom: fitScale

    contentWidth: Math.max(width, picture.implicitWidth * zoom)
    contentHeight: Math.max(height, picture.implicitHeight * zoom)
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    function zoomTo(scale) {
        root.zoom = Math.max(root.fitScale, Math.min(3 * root.coverScale, scale));
    }

    Image {
        id: picture
        objectName: "zoomableImage"
        source: root.source
        width: implicitWidth * root.zoom
        height: implicitHeight * root.zoom
        x: (root.contentWidth - width) / 2
        y: (root.contentHeight - height) / 2
        asynchronous: true
        smooth: true
        mipmap: true
    }
    onFitScaleChanged: root.zoom = root.fitScale

    PinchHandler {
        property real startZoom: 1
        target: null
        onActiveChanged: if (active) startZoom = root.zoom
        onActiveScaleChanged: root.zoomTo(startZoom * activeScale)
    }
    WheelHandler {
        onWheel: event => root.zoomTo(root.zoom * (event.angleDelta.y > 0 ? 1.1 : 1 / 1.1))
    }
    TapHandler {
        onDoubleTapped: root.zoomTo(root.zoom > root.fitScale ? root.fitScale : root.coverScale)
    }

    Shape {
        id: ring
        objectName: "downloadProgress"
        // Without an expected size the ring is drawn full.
        readonly property real value: picture.progress > 0 ? picture.progress : 1
        parent: root
        anchors.centerIn: parent
        width: Theme.sizes.spinner
        height: Theme.sizes.spinner
        visible: picture.status === Image.Loading
        ShapePath {
            strokeColor: "white"
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: Theme.sizes.spinner / 2
                centerY: Theme.sizes.spinner / 2
                radiusX: Theme.sizes.spinner / 2 - 2
                radiusY: Theme.sizes.spinner / 2 - 2
                startAngle: -90
                sweepAngle: 360 * ring.value
            }
        }
    }
}
