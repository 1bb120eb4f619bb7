import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// The row of one exercise preset in lists: its picture, name, number of progressions, tags and form cues,
// and whatever the caller puts at its end.
MyCard {
    id: root
    property presetRecord preset
    property bool disableTap: false
    // Without its own tap handling the caller leaves this on and the preset's page opens.
    property bool opensPage: true
    // Shown at the row's right end (edit and delete buttons, for example).
    property alias trailing: trailingSlot.data
    // Chips in place of the preset's own tags.
    property alias tagChips: tagSlot.replacement

    readonly property bool skeleton: root.preset.isSkeleton

    signal presetTapped(var preset)

    implicitWidth: 600
    implicitHeight: 134
    elevation: 0.5
    responsiveRadius: true
    tappable: !root.disableTap
    onTapped: {
        if (root.opensPage)
            ContentCards.openPreset(root.preset)
        root.presetTapped(root.preset)
    }

    Row {
        anchors.fill: parent
        Item {
            objectName: "presetImage"
            width: height
            height: root.height
            Rectangle { anchors.fill: parent; visible: root.skeleton; color: Qt.alpha(Theme.textAlpha, 0.2) }
            MediaItem {
                anchors.fill: parent
                visible: !root.skeleton
                url: root.preset.imageUrl
                type: root.preset.imageType
                videoPlaceholderOnly: false
            }
        }
        Column {
            width: parent.width - root.height - trailingSlot.width
            leftPadding: 12
            rightPadding: 12
            topPadding: 8
            spacing: 4
            SkeletonText {
                objectName: "presetName"
                width: parent.width - 24
                height: 18
                skeleton: root.skeleton
                text: root.preset.name
                font.family: Theme.titleMedium.font.family
                font.pixelSize: 16
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                lineHeight: 1.1
                maximumLineCount: 1
            }
            Text {
                objectName: "presetProgressions"
                visible: root.preset.progressionCount >= 0
                text: visible ? Texts.app.exerciseLibrary.progressions(root.preset.progressionCount) : ""
                color: Qt.alpha(Theme.text, 0.5)
                font.family: Theme.bodySmall.font.family
                font.pixelSize: 12
                lineHeight: 1.2
            }
            ExercisePresetTags {
                id: tagSlot
                objectName: "presetTags"
                width: Math.min(implicitWidth, parent.width - 24)
                visible: !root.skeleton
                preset: root.preset.json
                onTapped: if (root.tappable) root.tapped()
            }
            SkeletonText {
                objectName: "presetFormCues"
                visible: root.preset.formCuesText.length > 0
                width: parent.width - 24
                skeleton: root.skeleton
                text: root.preset.formCuesText
                font.family: Theme.bodyMedium.font.family
                font.pixelSize: 13
                wrapMode: Text.Wrap
                maximumLineCount: 3
            }
        }
        Column {
            id: trailingSlot
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
