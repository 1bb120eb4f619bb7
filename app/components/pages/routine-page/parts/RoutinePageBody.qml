import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.RoutinePage

// The page's body: the title block, start, day status, program progress, muscles and equipment, then the
// exercise list or the follow-along body; side by side from 992 with the thumbnail above the side column.
Item {
    id: root
    required property RoutinePageViewModel model
    readonly property bool sideColumn: root.model.usesSideColumn(root.width)

    implicitHeight: (root.sideColumn ? Math.max(side.implicitHeight, main.implicitHeight)
                                     : side.implicitHeight + Theme.spacing.s + main.implicitHeight) + Theme.spacing.xl
    opacity: root.model.isPlaceholder ? 0.5 : 1

    Rectangle {
        // The compact preview sets its header items apart from the list.
        visible: root.model.isCompact && !root.sideColumn
        width: root.width
        height: side.implicitHeight
        color: Theme.background05
    }

    Column {
        id: side
        objectName: "routineHeaderItems"
        x: root.sideColumn ? Theme.spacing.l : 0
        width: root.sideColumn ? 400 : root.width
        spacing: Theme.spacing.s

        MyCard {
            objectName: "sideThumbnail"
            visible: root.sideColumn
            width: parent.width
            height: visible ? parent.width * 9 / 16 : 0
            radius: 16
            // A routine without a picture shows the same "no preview" placeholder as its card in the lists.
            MediaItem { anchors.fill: parent; url: root.model.thumbnailUrl; type: "image" }
        }
        RoutineCompactTopBar {
            visible: root.model.isCompact
            width: parent.width
            model: root.model
        }
        RoutineMetaInfo {
            width: parent.width
            model: root.model
        }
        RoutineActions {
            visible: root.model.showStartButton
            width: parent.width
            model: root.model
        }
        Item { width: 1; height: Theme.spacing.s }
        RoutineLibraryCard {
            visible: root.model.showLibraryCard
            model: root.model
        }
        FinishedWorkoutStatusBadgeComponent {
            badge: root.model.dayBadge
            onOpenLog: root.model.openDayLog()
            onMarkCompleted: root.model.markCompleted()
        }
        MyCard {
            objectName: "programProgress"
            visible: root.model.showProgramProgress && root.model.programRecord.isValid
            width: parent.width - 2 * Theme.spacing.l
            x: Theme.spacing.l
            height: visible ? progress.implicitHeight : 0
            ScheduleStatusProgressPreview {
                id: progress
                width: parent.width
                schedule: root.model.programRecord
                onChangeRequested: root.model.programClosed()
            }
        }
        AnatomyView {
            objectName: "muscleFigure"
            visible: root.model.hasMuscleGroups
            height: visible ? implicitHeight : 0
            width: parent.width - 2 * Theme.spacing.l
            x: Theme.spacing.l
            primaryMuscleGroups: root.model.primaryMuscleGroups
            secondaryMuscleGroups: root.model.secondaryMuscleGroups
            primaryStretchedMuscleGroups: root.model.primaryStretchedMuscleGroups
            secondaryStretchedMuscleGroups: root.model.secondaryStretchedMuscleGroups
            routineMap: root.model.routineAnatomy
        }
        RoutineEquipmentWidget {
            visible: root.model.equipment.length > 0
            width: parent.width
            equipment: root.model.equipment
        }
    }

    Item {
        id: main
        x: root.sideColumn ? side.x + side.width + Theme.spacing.l : 0
        y: root.sideColumn ? 0 : side.implicitHeight + Theme.spacing.s
        width: root.sideColumn ? root.width - x - Theme.spacing.l : root.width
        implicitHeight: root.model.isFollowAlong ? followAlong.implicitHeight : list.implicitHeight

        Loader {
            id: followAlong
            active: root.model.isFollowAlong
            visible: active
            width: parent.width - 2 * Theme.spacing.l
            x: Theme.spacing.l
            sourceComponent: RoutineFollowAlongBody { content: root.model.followAlong }
        }
        RoutineExerciseList {
            id: list
            visible: !root.model.isFollowAlong
            width: parent.width
            listModel: root.model.exercises
            isPreview: root.model.isPreview
            pageModel: root.model
        }
    }
}
