import QtQuick
import Movara.Router
import Movara.Shared

// Keeps one tab's page: made when the tab is first seen, kept while the tab is hidden, and faded in and out
// as the tab comes and goes.
Item {
    id: root
    required property int index
    /// The tab's page, null until the tab was first visited.
    required property RoutedPage page
    required property bool shown
    /// False while another page covers the shell. A tab's page is made once the tab can be seen: a link that
    /// opens a page over a tab shows that page first, and the tab's own page comes when the user is back.
    property bool revealed: true
    /// The page the loader shows; null while it shows none.
    property RoutedPage made: null

    objectName: "tabSlot" + root.index
    opacity: root.shown ? 1 : 0
    visible: opacity > 0
    enabled: root.shown

    Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }

    function load() {
        if (root.made === root.page || (root.made === null && root.page !== null && !(root.shown && root.revealed)))
            return
        root.made = root.page
        if (root.page)
            loader.setSource(root.page.url, root.page.properties)
        else
            loader.source = ""
    }
    onPageChanged: root.load()
    onShownChanged: root.load()
    onRevealedChanged: root.load()
    Component.onCompleted: root.load()

    Loader {
        id: loader
        objectName: "tabPage"
        anchors.fill: parent
        focus: root.shown
    }
}
