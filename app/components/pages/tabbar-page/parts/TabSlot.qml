import QtQuick
import Movara.Router
import Movara.Shared

// Keeps one tab's page: made when the tab is first visited, kept while the tab is hidden, and faded in and
// out as the tab comes and goes.
Item {
    id: root
    required property int index
    /// The tab's page, null until the tab was first visited.
    required property RoutedPage page
    required property bool shown

    objectName: "tabSlot" + root.index
    opacity: root.shown ? 1 : 0
    visible: opacity > 0
    enabled: root.shown

    Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }

    function load() {
        if (root.page)
            loader.setSource(root.page.url, root.page.properties)
        else
            loader.source = ""
    }
    onPageChanged: root.load()
    Component.onCompleted: root.load()

    Loader {
        id: loader
        objectName: "tabPage"
        anchors.fill: parent
        focus: root.shown
    }
}
