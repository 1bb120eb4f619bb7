import QtQuick
import Movara.Shared

// A preset's picture under its shared tag ("exercise_preview_" and the preset's id). Qt has no flight of
// shared elements between pages, so the picture stays in place; the card around it rounds its corners.
Item {
    id: root
    property string tag: ""
    default property Item child: null

    objectName: "exercisePreviewHero"
    clip: true
    onChildChanged: if (root.child) { root.child.parent = root; root.child.anchors.fill = root }
}
