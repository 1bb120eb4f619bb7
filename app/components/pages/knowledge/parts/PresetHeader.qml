import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.ContentCards
import Movara.Knowledge

// The preset's header: its preview media, name, description, trained muscles, equipment and abilities;
// in two columns (the media on the left two thirds) on large screens.
Item {
    id: root
    required property PresetPageViewModel page
    property real screenWidth: root.width

    readonly property bool twoColumns: Responsive.isLargeScreen(root.screenWidth) && root.page.hasVideo
    readonly property bool framed: !Responsive.isExtremeSmallScreen(root.screenWidth)

    objectName: "presetHeader"
    implicitHeight: root.twoColumns ? Math.max(root.width * 2 / 3 * 9 / 16, info.implicitHeight)
                                    : column.implicitHeight

    MyCard {
        objectName: "presetHeaderMedia"
        visible: root.twoColumns
        width: root.width * 2 / 3 - Theme.spacing.m
        height: root.height
        clip: true
        ExerciseVideoItem {
            anchors.fill: parent
            video: root.page.video
        }
    }

    ColumnLayout {
        id: column
        visible: !root.twoColumns
        width: root.width
        spacing: Theme.spacing.s
        MyCard {
            objectName: "presetVideo"
            visible: root.page.hasVideo
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16
            Layout.topMargin: root.framed ? Theme.spacing.m : 0
            clip: true
            ExerciseVideoItem { anchors.fill: parent; video: root.page.video }
        }
        PresetHeaderInfo { Layout.fillWidth: true; page: root.page; wrapMuscles: true }
    }

    PresetHeaderInfo {
        id: info
        visible: root.twoColumns
        x: root.width * 2 / 3
        width: root.width / 3
        page: root.page
        wrapMuscles: true
    }
}
