import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ContentCards

// One progression of the preset: its name with the link button, its media, its equipment and its text;
// on large screens the media fills the left half.
MyCard {
    id: root
    required property var item
    property real screenWidth: root.width

    signal copyLink()

    readonly property bool twoColumns: Responsive.isLargeScreen(root.screenWidth) && root.item.hasMedia

    objectName: "progressionCard" + root.item.index
    implicitHeight: root.twoColumns ? Math.max(details.implicitHeight, root.width / 2 * 9 / 16) + 2 * Theme.spacing.m
                                    : details.implicitHeight + 2 * Theme.spacing.m

    ExerciseVideoItem {
        id: sideMedia
        visible: root.twoColumns
        x: 0
        y: 0
        width: root.width / 2
        height: root.height
        video: root.item.video
        clip: true
    }

    ColumnLayout {
        id: details
        x: (root.twoColumns ? root.width / 2 : 0) + Theme.spacing.m
        y: Theme.spacing.m
        width: (root.twoColumns ? root.width / 2 : root.width) - 2 * Theme.spacing.m
        spacing: Theme.spacing.s
        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "progressionName"
                Layout.fillWidth: true
                text: root.item.name
                font: Theme.titleLarge.font
                color: Theme.text
                wrapMode: Text.Wrap
            }
            ToolButton {
                objectName: "progressionLink" + root.item.index
                contentItem: MaterialIcon { name: "link"; size: 20; color: Theme.text }
                onClicked: root.copyLink()
            }
        }
        ExerciseVideoItem {
            visible: root.item.hasMedia && !root.twoColumns
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16
            video: root.item.video
        }
        PresetEquipmentPreviewWrap {
            visible: root.item.hasEquipment
            Layout.fillWidth: true
            preset: root.item.record
            tileWidth: 50
            tileHeight: 50
        }
        MyMarkdownText {
            visible: root.item.text.length > 0
            Layout.fillWidth: true
            text: root.item.text
            rawMarkdown: root.item.rawText
        }
    }
}
