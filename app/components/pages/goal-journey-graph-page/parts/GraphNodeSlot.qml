import QtQuick

// The place of one node of a laid-out graph: its box from the scene's row, holding the node's view, which
// finds the node's look and row as its parent's.
Loader {
    id: root
    /// The node's row in the scene, which the page's actions take.
    required property int sceneRow
    required property string nodeId
    required property string kind
    required property var look
    required property real nodeX
    required property real nodeY
    required property real nodeWidth
    required property real nodeHeight

    objectName: "node_" + root.nodeId
    x: root.nodeX
    y: root.nodeY
    width: root.nodeWidth
    height: root.nodeHeight
}
