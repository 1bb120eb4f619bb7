import QtQuick
import Movara.Shared
import Movara.GoalJourneyGraphPage

// A goal journey drawn in layers, split at its branching progressions, opened with the current item in view.
GraphPageFrame {
    id: root
    required property GoalJourneyGraphPageViewModel model

    objectName: "goalJourneyGraphPage"
    title: root.model.title
    onBack: root.model.back()

    // One view per kind of node, made inside the node's slot, which is its parent.
    Component {
        id: itemView
        GoalJourneyGraphNode { look: parent.look; onTapped: root.model.tapNode(parent.sceneRow) }
    }
    Component {
        id: progressionsView
        GoalJourneyGraphNodeProgressions {
            look: parent.look
            onHeaderTapped: root.model.tapRow(parent.sceneRow, -1)
            onRowTapped: (progression) => root.model.tapRow(parent.sceneRow, progression)
        }
    }
    Component { id: startView; BadgeNode { look: ({ text: parent.look.name }) } }
    Component { id: alternativesView; AlternativesNode { look: parent.look } }
    GraphViewer {
        id: viewer
        anchors.fill: parent
        scene: root.model.scene
        boundaryMargin: width / 2
        // Moved once the first frame is laid out, as the view then has its size.
        Component.onCompleted: Qt.callLater(function() {
            if (!viewer)
                return
            const offset = root.model.focusOffset(viewer.width, viewer.height)
            viewer.contentX = offset.x
            viewer.contentY = offset.y
        })
        nodeDelegate: Component {
            GraphNodeSlot {
                id: node
                active: node.kind !== "missing"
                sourceComponent: node.kind === "item" ? itemView
                                 : node.kind === "progressions" ? progressionsView
                                 : node.kind === "start" ? startView : alternativesView
            }
        }
    }
}
