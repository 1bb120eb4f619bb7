import QtQuick
import QtQuick.Layouts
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

    RowLayout {
        id: row
        visible: root.shown
        width: root.width
        spacing: 16

        MyCard {
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80
            radius: 12
            MediaItem {
                width: 80
                height: 80
                url: root.thumbnailUrl
                type: root.mediaType
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Loader {
                Layout.fillWidth: true
                sourceComponent: root.hasEntry ? entryTitle : presetTitle
            }
            Text {
                objectName: "countsText"
                Layout.fillWidth: true
                text: root.countsText
                font: Theme.bodySmall.font
                lineHeight: 1.0
                color: Theme.hintText
            }
            Flow {
                objectName: "improvements"
                Layout.fillWidth: true
                Layout.topMargin: 2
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
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            text: "arrow_forward_ios"
            font.family: "Material Icons"
            font.pixelSize: 16
            color: Theme.hintText
        }
    }

    SkeletonCover {
        objectName: "rowSkeleton"
        anchors.fill: row
        active: root.placeholder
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
