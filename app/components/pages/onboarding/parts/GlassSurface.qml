import QtQuick
import QtQuick.Window
import Qt5Compat.GraphicalEffects

// A frosted patch: the part of the page's blurred backdrop that lies behind this item, clipped to its
// rounded corners. Without a blurred backdrop it draws nothing.
Item {
    id: root
    property Item blurredBackdrop: null
    property real radius: 10
    readonly property bool shows: root.blurredBackdrop !== null && root.width > 0 && root.height > 0
    // Where this item lies over the backdrop; followed on every frame, since scrolling and error lines
    // appearing above move it without touching its own geometry.
    property point origin: Qt.point(0, 0)

    function follow() {
        const at = root.blurredBackdrop.mapFromItem(root, 0, 0)
        if (at.x !== root.origin.x || at.y !== root.origin.y)
            root.origin = at
    }

    Connections {
        target: root.Window.window
        enabled: root.shows
        function onAfterAnimating() { root.follow() }
    }
    Component.onCompleted: if (root.shows) root.follow()

    ShaderEffectSource {
        id: patch
        anchors.fill: parent
        visible: false
        sourceItem: root.shows ? root.blurredBackdrop : null
        sourceRect: Qt.rect(root.origin.x, root.origin.y, root.width, root.height)
    }
    Rectangle {
        id: shape
        anchors.fill: parent
        radius: root.radius
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        visible: root.shows
        source: root.shows ? patch : null
        maskSource: shape
    }
}
