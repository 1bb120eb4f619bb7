import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.RoutinePage

// The opened warm-up block: the picked member's media with its progression's name over it, the link to the
// program's warm-up choices, then the members, three rows in view at most.
Column {
    id: root
    required property WarmupExercisePreviewState previewState
    required property var block
    property RoutinePageViewModel pageModel: null

    readonly property int rowHeight: 63

    spacing: 0

    Item {
        width: root.width
        height: media.height
        ExerciseVideoItem {
            id: media
            objectName: "warmupMedia"
            width: parent.width
            video: root.pageModel ? root.pageModel.previewVideo(root.previewState.selectedExercise) : ExerciseViews.video({})
        }
        Text {
            objectName: "warmupProgressionName"
            visible: text.length > 0
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 16; rightMargin: 16; bottomMargin: 8 }
            text: root.previewState.progressionName
            color: "white"
            font.pixelSize: 18
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }

    ItemDelegate {
        objectName: "warmupConfigureLink"
        visible: root.pageModel !== null && root.pageModel.showsWarmupConfigLink(root.block)
        width: root.width
        height: visible ? implicitHeight : 0
        contentItem: Row {
            spacing: Theme.spacing.s
            Label { anchors.verticalCenter: parent.verticalCenter; text: Texts.routine.warmupConfig.configureLink; color: Theme.text; font: Theme.labelLarge.font }
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; size: Theme.sizes.iconMedium; color: Theme.text }
        }
        onClicked: root.pageModel.openWarmupConfig(root.block)
    }

    Text {
        objectName: "warmupCaption"
        x: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        topPadding: Theme.spacing.s
        bottomPadding: Theme.spacing.xs
        text: root.previewState.caption
        font.italic: true
        font.pixelSize: 12
        color: Theme.textAlpha
        wrapMode: Text.Wrap
    }

    ListView {
        id: rows
        objectName: "warmupMembers"
        // Pages follow a mouse drag too (other lists scroll only by the wheel and by touch).
        property bool dragsWithMouse: true
        width: root.width
        height: root.previewState.visibleRows * root.rowHeight
        clip: true
        interactive: root.previewState.members.length > 3
        snapMode: ListView.SnapToItem
        boundsBehavior: Flickable.StopAtBounds
        model: root.previewState.members
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: "warmupMember_" + index
            width: rows.width
            height: root.rowHeight
            // The picked member's row has nothing more to pick.
            MouseArea {
                objectName: "warmupMemberTap"
                anchors.fill: parent
                enabled: root.previewState.selectedMember !== row.index
                onClicked: root.previewState.selectExercise(row.index)
            }
            Rectangle { width: parent.width; height: 1; color: Theme.background10 }
            Row {
                x: Theme.spacing.m
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * Theme.spacing.m
                spacing: Theme.spacing.s
                Rectangle {
                    objectName: "warmupBadgeBox"
                    width: 35
                    height: 35
                    radius: 8
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.foreground
                    border.width: root.previewState.selectedMember === row.index ? 2 : 0
                    border.color: Theme.primaryAccent
                    Text {
                        objectName: "warmupBadge"
                        anchors.centerIn: parent
                        text: row.modelData.badge
                        font.pixelSize: 14
                        color: Theme.text
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 35 - parent.spacing
                    Text {
                        objectName: "warmupMemberName"
                        width: parent.width
                        text: row.modelData.name
                        color: Theme.text
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    ExerciseInfoWrap {
                        width: parent.width
                        exercise: row.modelData.exercise
                        showSetCount: false
                        showRest: true
                        compact: true
                        actions: root.pageModel ? root.pageModel.viewActions : null
                    }
                }
            }
        }
    }
}
