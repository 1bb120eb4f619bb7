import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ContentCards

// Every content card with made-up records, placeholder and loaded, for looking at them in a window.
Rectangle {
    id: root
    color: Theme.background00
    width: 1200
    height: 1600

    readonly property var routineA: ContentCards.routineFromJson({
        id: "r1", name: "Upper Body Strength", subtitle: "Week 1 · Day 2",
        description: "Presses, rows and pull-ups with long rests between the heavy sets.",
        createdAt: 1765000000000, assignedUserIds: ["u1", "u2", "u3", "u4"] })
    readonly property var routineB: ContentCards.routineFromJson({
        id: "r2", name: "Mobility Flow", description: "Twenty minutes of hips and shoulders." })
    readonly property var program: ContentCards.programFromJson({
        id: "p1", name: "Eight Weeks to the First Pull-up", availability: "private",
        description: "A program for beginners.", descriptionMarkdown: "A **program** for beginners: two strength days and one skill day a week.",
        scheduleIds: ["s1"], lectureIds: ["l1", "l2", "l3"] })
    readonly property var preset: ContentCards.presetFromJson({
        id: "x1", name: "Goblet Squat", progressionCount: 3,
        muscleGroups: ["Quadrizeps", "Gluteus"], secondaryMuscleGroups: ["Abs"], equipment: ["Kettlebell"],
        formCues: "- Keep the chest up\n- Push the knees out" })

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 32
        Column {
            id: content
            x: 16
            y: 16
            width: root.width - 32
            spacing: 16

            Row {
                spacing: 16
                RoutinePreviewItemHorizontal { width: 460; routine: root.routineA; opensPage: false }
                RoutinePreviewItemHorizontal { width: 460; routine: ContentCards.routineSkeleton(); opensPage: false }
            }
            Row {
                spacing: 16
                RoutinePreviewItemHorizontal { width: 460; routine: root.routineA; isCoachView: true; opensPage: false }
                RoutinePreviewItemHorizontal { width: 460 }
            }
            RoutineCardSlider {
                width: parent.width
                routines: [root.routineA, root.routineB, root.routineA, root.routineB, root.routineA]
            }
            Row {
                spacing: 16
                ProgramPreviewCardNew { width: root.width < 1200 ? 340 : parent.parent.width; program: root.program }
                ProgramPreviewCardNew { width: 340; visible: root.width < 1200; program: ContentCards.programSkeleton() }
            }
            Row {
                spacing: 16
                PresetListItem { width: 560; preset: root.preset; opensPage: false }
                PresetListItem { width: 560; preset: ContentCards.presetSkeleton(); opensPage: false }
            }
            Row {
                spacing: 24
                AssignedUsersAvatars { userIds: ["u1", "u2", "u3", "u4"]; size: 24; spacing: 16 }
                AssignedUsersAvatars { userIds: ["u1"]; size: 35; spacing: 20 }
            }
            Row {
                spacing: 16
                AssignedUsersList { width: 420; userIds: ["u1", "u2", "u3"]; showHeader: true; canEdit: true; canRemove: true }
                AssignedUsersList { width: 420; userIds: []; showHeader: true }
            }
        }
    }
}
