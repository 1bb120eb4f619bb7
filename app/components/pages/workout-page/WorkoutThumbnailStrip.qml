import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.WorkoutPage

// The row of exercise thumbnails above the pager: the current exercise, the page shown and the completed
// exercises are framed; a tap pages the pager there, a long press drags an exercise to another place.
ListView {
    id: root
    required property WorkoutThumbnailStripModel stripModel

    orientation: ListView.Horizontal
    implicitHeight: 88
    leftMargin: 8
    rightMargin: 8
    clip: true
    model: root.stripModel
    interactive: !root.dragging

    property bool dragging: false

    // A page that becomes the one shown brings its tile into view, at 0.3 of the strip's width, once the
    // strip has laid out the change.
    Connections {
        target: root.stripModel
        function onSelectedIndexChanged() { Qt.callLater(root.revealSelected) }
    }
    NumberAnimation {
        id: reveal
        target: root
        property: "contentX"
        duration: 200
        easing.type: Easing.InOutQuad
    }
    function revealSelected() {
        const page = root.stripModel.selectedIndex
        const row = root.stripModel.rowOfPage(page)
        if (row < 0)
            return
        if (!root.itemAtIndex(row))
            root.positionViewAtIndex(row, ListView.Contain)
        const entry = root.itemAtIndex(row)
        const tile = entry ? entry.tileOf(page) : null
        if (!tile)
            return
        const least = root.originX - root.leftMargin
        const most = Math.max(least, root.originX + root.contentWidth + root.rightMargin - root.width)
        const at = tile.mapToItem(root.contentItem, 0, 0).x - 0.3 * root.width
        reveal.stop()
        reveal.to = Math.min(Math.max(at, least), most)
        reveal.start()
    }

    delegate: Item {
        id: entry
        required property int index
        required property bool isGroup
        required property bool groupCurrent
        required property var tiles
        required property string key

        objectName: entry.key
        width: body.width + (entry.isGroup ? 4 : 0)
        height: root.height

        function tileOf(page) {
            for (let i = 0; i < tileRepeater.count; ++i) {
                const tile = tileRepeater.itemAt(i)
                if (tile && tile.tile.pageIndex === page)
                    return tile
            }
            return null
        }
        function dragTo(point) { body.x = point.x - body.width / 2 - entry.x }
        function dropAt(point) {
            const to = root.indexAt(point.x, point.y)
            body.x = entry.isGroup ? 4 : 0
            body.z = 0
            root.dragging = false
            if (to >= 0)
                root.stripModel.moveExercise(entry.index, to)
        }

        Rectangle {
            id: body
            x: entry.isGroup ? 4 : 0
            anchors.verticalCenter: parent.verticalCenter
            width: tileRow.width + (entry.isGroup ? 10 : 0)
            height: tileRow.height + (entry.isGroup ? 10 : 0)
            radius: 14
            color: "transparent"
            border.width: entry.isGroup ? 3 : 0
            border.color: entry.groupCurrent ? Theme.primaryAccent : Theme.foreground

            Row {
                id: tileRow
                anchors.centerIn: parent
                spacing: entry.isGroup ? 2 : 0
                Repeater {
                    id: tileRepeater
                    model: entry.tiles
                    ThumbnailTile {
                        required property var modelData
                        tile: modelData
                        coordinateSpace: root.contentItem
                        onTapped: root.stripModel.tap(modelData.pageIndex)
                        onDragStarted: { root.dragging = true; body.z = 10 }
                        onDragMoved: (point) => entry.dragTo(point)
                        onDropped: (point) => entry.dropAt(point)
                    }
                }
            }
        }
    }

    // One exercise's tile: its picture (or its page number) in a frame of the first state that holds.
    component ThumbnailTile: Item {
        id: tile
        required property var tile
        /// Where drag positions are given.
        required property Item coordinateSpace
        signal tapped()
        signal dragStarted()
        signal dragMoved(point point)
        signal dropped(point point)

        objectName: "thumbnail-" + tile.tile.pageIndex
        width: 86 + (tile.tile.inSuperset ? 0 : 4)
        height: 86 + (tile.tile.inSuperset ? 0 : 4)
        opacity: tile.tile.opacity

        Rectangle {
            objectName: "tileFrame"
            x: tile.tile.inSuperset ? 0 : 4
            width: 86
            height: 86
            radius: 10
            color: "transparent"
            border.width: 3
            border.color: tile.tile.frame === "current" ? Theme.primaryAccent
                        : tile.tile.frame === "selected" ? Theme.secondaryAccent
                        : tile.tile.frame === "completed" ? Theme.success : "transparent"

            Rectangle {
                anchors.fill: parent
                anchors.margins: 3
                radius: 6
                color: Theme.foreground
                clip: true
                // Without a picture, and while it loads, the tile shows its page number.
                Component {
                    id: numberTile
                    Rectangle {
                        color: Theme.foreground
                        Text {
                            objectName: "tileNumber"
                            anchors.centerIn: parent
                            text: tile.tile.numberText
                            font.pixelSize: 12
                            font.weight: Font.Black
                            color: Theme.colorForBackground(Theme.foreground)
                        }
                    }
                }
                Loader {
                    anchors.fill: parent
                    sourceComponent: tile.tile.thumbnailUrl.length > 0 ? picture : numberTile
                }
                Component {
                    id: picture
                    MyCachedNetworkImage {
                        url: tile.tile.thumbnailUrl
                        placeholder: numberTile
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    visible: tile.tile.isCompleted
                    radius: 6
                    color: Qt.rgba(0, 0, 0, 120 / 255)
                    MaterialIcon { anchors.centerIn: parent; name: "check_circle"; size: 36; color: Theme.success }
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            pressAndHoldInterval: 400
            property bool held: false
            preventStealing: held
            onClicked: if (!held) tile.tapped()
            onPressAndHold: { held = true; tile.dragStarted() }
            onPositionChanged: (mouse) => { if (held) tile.dragMoved(mapToItem(tile.coordinateSpace, mouse.x, mouse.y)) }
            onReleased: (mouse) => { if (held) { held = false; tile.dropped(mapToItem(tile.coordinateSpace, mouse.x, mouse.y)) } }
        }
    }
}
