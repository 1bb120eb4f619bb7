import QtQuick
import Movara.Shared
import Movara.StatisticsPage

// A workout's photos and recordings, newest first, in at most two rows of 140 pixel tiles; the tiles that
// do not fit are counted after the last one shown.
Column {
    id: root
    required property var tiles
    // How many tiles each row shows, for the row's content width.
    required property mediaStripLayout layout
    signal recordingTapped(int tile)

    objectName: "timelineMediaStrip"
    topPadding: 8
    spacing: 6

    Repeater {
        model: root.layout.secondRow > 0 ? 2 : 1
        delegate: Row {
            id: stripRow
            required property int index
            readonly property int first: stripRow.index === 0 ? 0 : root.layout.firstRow
            objectName: "timelineStripRow" + stripRow.index
            spacing: 6
            Repeater {
                model: stripRow.index === 0 ? root.layout.firstRow : root.layout.secondRow
                delegate: Loader {
                    id: tileSlot
                    required property int index
                    readonly property var tile: root.tiles[stripRow.first + tileSlot.index]
                    sourceComponent: tileSlot.tile.isPhoto ? photo : recording
                    Component {
                        id: photo
                        TimelinePhotoThumb { tile: tileSlot.tile }
                    }
                    Component {
                        id: recording
                        TimelineRecordingThumb {
                            tile: tileSlot.tile
                            onTapped: root.recordingTapped(stripRow.first + tileSlot.index)
                        }
                    }
                }
            }
            Text {
                objectName: "timelineMoreTiles"
                visible: stripRow.index === (root.layout.secondRow > 0 ? 1 : 0) && root.layout.moreText !== ""
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 2
                text: root.layout.moreText
                font.family: Theme.bodySmall.font.family
                font.pixelSize: 12
                color: Theme.mutedText
            }
        }
    }
}
