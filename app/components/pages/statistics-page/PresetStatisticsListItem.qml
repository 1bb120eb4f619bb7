import QtQuick
import Movara.Shared
import Movara.StatisticsPage

// The row of one exercise preset in the statistics lists: its thumbnail, name, counts and improvements; a tap
// opens the preset's statistics. A row whose preset is loading shows its entry in the placeholder look.
Item {
    id: root
    required property int index
    required property string presetId
    required property int look
    required property string name
    required property bool hasEntry
    required property var exercise
    required property string countsText
    required property var improvements
    required property string thumbnailUrl
    required property string mediaType
    required property string notFoundText
    required property PresetStatisticsRows rows
    // A long page of the rows (a client's page) makes a row's content only once the user scrolls near it, as
    // a list view makes its rows; the row itself, its name and its tap are there from the start.
    property bool onDemand: false
    // Whether the list around the row has its place, so that a row made on demand can tell whether it shows.
    property bool placed: true

    readonly property bool placeholder: root.look === PresetStatisticsRows.Placeholder
    readonly property bool shown: root.look === PresetStatisticsRows.Shown || root.placeholder

    objectName: "presetStatisticsRow_" + root.presetId
    implicitHeight: root.shown ? row.implicitHeight : root.look === PresetStatisticsRows.NotFound ? missing.implicitHeight : 0
    visible: root.look !== PresetStatisticsRows.Waiting

    Text {
        id: missing
        objectName: "presetNotFound"
        visible: root.look === PresetStatisticsRows.NotFound
        width: root.width
        text: root.notFoundText
        font: Theme.bodyMedium.font
        color: Theme.hintText
    }

    Loader {
        id: row
        visible: root.shown
        width: root.width
        sourceComponent: !root.onDemand ? content : root.placed ? onDemandContent : null
    }
    Component {
        id: onDemandContent
        OnDemandSection {
            estimatedHeight: 80
            sourceComponent: content
        }
    }

    // Placed by hand rather than by layouts: the lists make a row per logged exercise, and a row and a column
    // layout cost more to make than the few items they would place. The text column and the arrow are centred
    // against the thumbnail, as a row layout centres them.
    Component {
        id: content
        Item {
            id: face
            readonly property real textX: 80 + 16
            readonly property real textWidth: Math.max(0, face.width - face.textX - 16 - 16)
            width: root.width
            implicitHeight: Math.max(80, texts.implicitHeight)
            height: implicitHeight

            MyCard {
                y: (face.height - 80) / 2
                width: 80
                height: 80
                radius: 12
                MediaItem {
                    width: 80
                    height: 80
                    url: root.thumbnailUrl
                    type: root.mediaType
                }
            }
            Column {
                id: texts
                x: face.textX
                y: (face.height - texts.height) / 2
                width: face.textWidth
                Loader {
                    width: texts.width
                    sourceComponent: root.hasEntry ? entryTitle : presetTitle
                }
                Text {
                    objectName: "countsText"
                    width: texts.width
                    text: root.countsText
                    font: Theme.bodySmall.font
                    lineHeight: 1.0
                    color: Theme.hintText
                }
                Flow {
                    objectName: "improvements"
                    width: texts.width
                    topPadding: 2
                    spacing: 4
                    Repeater {
                        model: root.improvements
                        delegate: Text {
                            required property string modelData
                            text: modelData
                            font: Theme.labelMedium.font
                            color: Theme.success
                        }
                    }
                }
            }
            // One painted arrow that every row shares, where a text item would shape it in each row.
            SymbolFace {
                x: face.width - 16
                y: (face.height - 16) / 2
                width: 16
                height: 16
                text: "arrow_forward_ios"
                font.family: "Material Icons"
                font.pixelSize: 16
                color: Theme.hintText
            }
        }
    }

    // Made only while the row's preset loads: most rows never show it.
    Loader {
        anchors.fill: row
        active: root.placeholder
        sourceComponent: SkeletonCover {
            objectName: "rowSkeleton"
            active: true
        }
    }

    TapHandler {
        enabled: root.shown
        onTapped: root.rows.open(root.index)
    }

    Component {
        id: entryTitle
        ExerciseTitle { exercise: root.exercise; dense: true }
    }
    Component {
        id: presetTitle
        Text {
            objectName: "presetName"
            text: root.name
            elide: Text.ElideRight
            font: Theme.titleMedium.font
            lineHeight: 1.0
            color: Theme.text
        }
    }
}
