import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// The map without tiles: a plain ground with the lines of latitude and longitude, and the markers placed by
// their coordinates through the viewport (Web Mercator). Drag moves it, the wheel and a double click zoom.
Rectangle {
    id: root
    required property MapViewport viewport
    // Each {key, latitude, longitude, own, selected}; later entries are drawn above earlier ones.
    property var markers: []
    property real markerSize: 50
    // Whether a tap on a marker means something here: a map that only shows where a place is has nothing to do.
    property bool markersTappable: true
    property string offlineText
    // What the page lays over the bottom of the map (a card): the note stays above it.
    property real bottomInset: 0

    signal markerTapped(string key)
    signal mapTapped()

    clip: true
    radius: 12
    color: Theme.background05

    onWidthChanged: root.viewport.viewWidth = root.width
    onHeightChanged: root.viewport.viewHeight = root.height
    Component.onCompleted: {
        root.viewport.viewWidth = root.width;
        root.viewport.viewHeight = root.height;
    }

    MapBackdrop {
        objectName: "mapBackdrop"
        anchors.fill: parent
        viewport: root.viewport
        groundColor: Theme.background05
        lineColor: Theme.background10
        labelColor: Theme.hintText
    }
    // One area for the ground: a drag moves the map, a click without a drag clears the selection, a double
    // click and the wheel zoom. Markers lie above it and take their own clicks.
    MouseArea {
        objectName: "mapGround"
        anchors.fill: parent
        // Inside a scrolling editor the drag belongs to the map.
        preventStealing: true
        property point last
        property bool dragged: false
        onPressed: (mouse) => { last = Qt.point(mouse.x, mouse.y); dragged = false; }
        onPositionChanged: (mouse) => {
            if (Math.abs(mouse.x - last.x) + Math.abs(mouse.y - last.y) < 2 && !dragged)
                return;
            dragged = true;
            root.viewport.panBy(mouse.x - last.x, mouse.y - last.y);
            last = Qt.point(mouse.x, mouse.y);
        }
        onClicked: if (!dragged) root.mapTapped()
        onDoubleClicked: root.viewport.zoomBy(1)
        onWheel: (wheel) => root.viewport.zoomBy(wheel.angleDelta.y > 0 ? 1 : -1)
    }
    Repeater {
        objectName: "mapMarkers"
        model: root.markers
        delegate: MapMarkerPin {
            required property var modelData
            objectName: "mapMarker_" + modelData.key
            key: modelData.key
            own: modelData.own === true
            selected: modelData.selected === true
            boxSize: root.markerSize
            tappable: root.markersTappable
            pointX: root.viewport.revision >= 0 ? root.viewport.xOf(modelData.latitude, modelData.longitude) : 0
            pointY: root.viewport.revision >= 0 ? root.viewport.yOf(modelData.latitude, modelData.longitude) : 0
            onTapped: (key) => root.markerTapped(key)
        }
    }
    Rectangle {
        objectName: "mapOfflineNote"
        // Above the longitude labels along the bottom edge.
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.spacing.s; bottomMargin: root.bottomInset + 24 }
        visible: root.offlineText.length > 0
        width: note.implicitWidth + 2 * Theme.spacing.s
        height: note.implicitHeight + Theme.spacing.xs * 2
        radius: 6
        color: Qt.rgba(Theme.background00.r, Theme.background00.g, Theme.background00.b, 0.85)
        Text {
            id: note
            anchors.centerIn: parent
            text: root.offlineText
            font: Theme.labelSmall.font
            color: Theme.textAlpha
        }
    }
}
