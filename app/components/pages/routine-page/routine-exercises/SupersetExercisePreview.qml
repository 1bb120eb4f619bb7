import QtQuick
import Movara.Shared
import Movara.RoutinePage

// A superset block: its name, a bracket around its members, and arrows between them; one member is opened
// while the block is.
Column {
    id: root
    required property var exercise
    property bool isExpanded: false
    property RoutinePageViewModel pageModel: null
    readonly property var members: previewState.members(root.exercise)

    signal tapped(var isCollapsed)

    spacing: 0

    SupersetPreviewState { id: previewState }

    SupersetNameBadge { width: root.width; name: previewState.name(root.exercise) }
    Rectangle { x: 16; width: root.width - 32; height: 2; color: Theme.foreground }
    Repeater {
        objectName: "supersetMembers"
        model: root.members
        delegate: Column {
            id: member
            required property var modelData
            required property int index
            width: root.width
            Item {
                objectName: "supersetConnector"
                visible: member.index > 0
                width: parent.width
                height: visible ? 26 : 0
                MaterialIcon { name: "south"; size: 16; color: Theme.foreground; anchors.left: parent.left }
                MaterialIcon { name: "north"; size: 16; color: Theme.foreground; anchors.right: parent.right }
            }
            RoutineExerciseItem {
                objectName: "supersetMember"
                width: parent.width
                bottomSpacing: 0
                position: member.index
                kind: member.modelData.kind
                exercise: member.modelData.exercise
                // Reading selectedMember redraws the members when the opened one changes.
                isExpanded: previewState.selectedMember >= 0 && previewState.isMemberOpen(member.index, root.isExpanded)
                pageModel: root.pageModel
                onToggled: (position, isCollapsed) => root.tapped(previewState.memberTapped(position))
            }
        }
    }
    Rectangle { x: 16; width: root.width - 32; height: 2; color: Theme.foreground }
}
