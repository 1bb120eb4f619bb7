import QtQuick
import Movara.Shared

// A section of a scrolling page made once the user scrolls within a screen of it, as a list view makes its
// rows: a page's sections below its first screen cost nothing while it opens. Until then it holds the
// section's estimated height, so that the page's length barely changes when it comes; once made it stays.
// Whoever places it says when the section shows (`visible`): a hidden section is not made.
ViewReach {
    id: root
    property Component sourceComponent: null
    // The height the section is expected to take until it is made.
    property real estimatedHeight: 0
    readonly property Item item: loader.item

    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : root.estimatedHeight
    // Every item of the page is complete here, so that the layouts above can place it.
    Component.onCompleted: root.lookNow()

    Loader {
        id: loader
        width: root.width
        active: root.reached
        sourceComponent: root.sourceComponent
    }
}
