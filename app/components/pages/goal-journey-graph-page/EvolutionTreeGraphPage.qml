import QtQuick
import Movara.Shared
import Movara.GoalJourneyGraphPage

// The evolution tree of a category: start, exercises, evolutions and exercises of other categories, drawn
// in layers; evolution nodes open their previews and category nodes the trees of their categories.
GraphPageFrame {
    id: root
    required property EvolutionTreeGraphPageViewModel model

    objectName: "evolutionTreeGraphPage"
    title: root.model.title
    onBack: root.model.back()

    Text {
        objectName: "noExerciseFound"
        visible: root.model.isEmpty
        anchors.centerIn: parent
        // Laid out only when shown: most trees have exercises.
        text: root.model.isEmpty ? root.model.emptyText : ""
        font: Theme.bodyMedium.font
        color: Theme.text
    }
    // One view per kind of node, made inside the node's slot, which is its parent.
    Component {
        id: evolutionView
        EvolutionGraphNode { look: parent.look; onTapped: root.model.tapNode(parent.sceneRow) }
    }
    Component {
        id: exerciseView
        EvolutionNodeItem { look: parent.look; onHeaderTapped: root.model.tapHeader(parent.sceneRow) }
    }
    Component {
        id: categoryView
        CategoryNodeItem { look: parent.look; onTapped: root.model.tapNode(parent.sceneRow) }
    }
    Component { id: boxView; NotFoundBox { look: parent.look } }
    Component { id: badgeView; BadgeNode { look: parent.look } }
    GraphViewer {
        id: viewer
        visible: !root.model.isEmpty
        anchors.fill: parent
        scene: root.model.scene
        boundaryMargin: height
        // The view opens on the graph's top-left corner once it has its size and margins.
        Component.onCompleted: Qt.callLater(function() { if (viewer) { viewer.contentX = 0; viewer.contentY = 0 } })
        nodeDelegate: Component {
            GraphNodeSlot {
                id: node
                sourceComponent: node.kind === "evolution" ? evolutionView
                                 : node.kind === "exercise" ? exerciseView
                                 : node.kind === "category" ? categoryView
                                 : node.kind === "notFoundBox" ? boxView : badgeView
            }
        }
    }
}
