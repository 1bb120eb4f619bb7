import QtQuick
import Movara.Shared
import Movara.StatisticsPage

// One row of the activity timeline: the rail with the avatar and its line to the rows above and below,
// and the row's header (title, time, duration or kind, chevron) with its photos and recordings below.
Item {
    id: root
    required property TimelineRowsModel rows
    required property int index
    required property string keyId
    required property bool isFirst
    required property bool isLast
    required property string title
    required property string subtitle
    required property string label
    required property bool tappable
    required property int body
    required property var thumbnail
    required property string thumbnailDocPath
    required property string bodyText
    required property string caption
    required property var tiles
    required property string avatarUrl
    required property real contentWidth

    objectName: "timelineRow_" + root.keyId
    implicitHeight: content.height + 2 + (root.isLast ? 4 : 16)

    function viewPhoto() {
        photoViewer.active = true
        photoViewer.item.open()
    }

    // The rail: the avatar, and the line segments that join it to the rows around it.
    Item {
        id: rail
        width: 36
        height: root.height
        Rectangle {
            objectName: "railAbove"
            visible: !root.isFirst
            x: rail.width / 2 - 1
            y: -1.5
            width: 2
            height: 2
            radius: 1
            color: Theme.foreground
        }
        Rectangle {
            objectName: "railBelow"
            visible: !root.isLast
            x: rail.width / 2 - 1
            y: 35.5
            width: 2
            height: Math.max(0, rail.height - 36.5 + 2)
            radius: 1
            color: Theme.foreground
        }
        TimelineRailAvatar { x: 0.5; y: 0.5; url: root.avatarUrl }
    }

    Rectangle {
        id: content
        objectName: "timelineRowContent"
        x: rail.width + 8
        y: 2
        width: root.width - x - 4
        height: column.implicitHeight
        radius: 8
        color: tap.containsMouse && root.tappable ? Qt.alpha(Theme.textAlpha, 0.06) : "transparent"

        MouseArea {
            id: tap
            objectName: "timelineRowTap"
            anchors.fill: parent
            enabled: root.tappable
            hoverEnabled: root.tappable
            cursorShape: root.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: root.body === TimelineRowsModel.PhotoThumb ? root.viewPhoto() : root.rows.open(root.index)
        }

        Column {
            id: column
            width: content.width
            Row {
                width: column.width
                Column {
                    width: column.width - chevron.width
                    spacing: 2
                    Text {
                        objectName: "timelineRowTitle"
                        visible: root.title !== ""
                        width: parent.width
                        text: root.title
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.bodyMedium.font.family
                        font.pixelSize: Theme.bodyMedium.font.pixelSize
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                    Row {
                        width: parent.width
                        Text {
                            id: subtitleText
                            objectName: "timelineRowSubtitle"
                            width: Math.min(implicitWidth, parent.width - labelText.width)
                            text: root.subtitle
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: Theme.bodySmall.font
                            color: Theme.mutedText
                        }
                        Text {
                            id: labelText
                            objectName: "timelineRowLabel"
                            visible: root.label !== ""
                            width: visible ? Math.min(implicitWidth, parent.width / 2) : 0
                            text: "  \u00b7  " + root.label
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: Theme.bodySmall.font.family
                            font.pixelSize: Theme.bodySmall.font.pixelSize
                            font.italic: true
                            color: Theme.mutedText
                        }
                    }
                }
                // One painted chevron that every row shares, where a text item would shape it in each row.
                SymbolFace {
                    id: chevron
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    text: "chevron_right"
                    font.family: "Material Icons"
                    font.pixelSize: 20
                    color: Theme.mutedText
                }
            }
            Loader {
                objectName: "timelineRowBody"
                active: root.body !== TimelineRowsModel.None
                visible: active
                width: column.width
                sourceComponent: root.body === TimelineRowsModel.MediaStrip ? strip
                               : root.body === TimelineRowsModel.RecordingThumb ? recording : photo
            }
        }
    }

    Component {
        id: strip
        TimelineMediaStrip {
            tiles: root.tiles
            layout: root.rows.stripLayout(root.contentWidth, root.tiles.length)
            onRecordingTapped: (tile) => root.rows.openTile(root.index, tile)
        }
    }
    Component {
        id: recording
        Row {
            topPadding: 6
            spacing: 12
            TimelineThumbnail { width: 64; height: 64; attachment: rowMedia; playIcon: true }
            Text {
                objectName: "timelineRecordingSubtitle"
                width: content.width - 64 - 12
                anchors.verticalCenter: parent.verticalCenter
                text: root.bodyText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: Theme.bodySmall.font
                color: Theme.mutedText
            }
        }
    }
    Component {
        id: photo
        Item {
            width: 64
            height: 64 + 8
            TimelineThumbnail { y: 8; width: 64; height: 64; attachment: rowMedia }
            MouseArea { y: 8; width: 64; height: 64; onClicked: root.viewPhoto() }
        }
    }

    // The thumbnail of a recording or photo row, and the full-screen view of a photo row.
    AttachmentModel { id: rowMedia; json: root.thumbnail; docPath: root.thumbnailDocPath }
    // Made on the first tap: a list of many photo rows makes no full-screen views nobody opened.
    Loader {
        id: photoViewer
        active: false
        sourceComponent: Component {
            AttachmentFullscreenDialog {
                objectName: "timelinePhotoDialog"
                attachment: rowMedia
                caption: root.caption
            }
        }
    }
}
