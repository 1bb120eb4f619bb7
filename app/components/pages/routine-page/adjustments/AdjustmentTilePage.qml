import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.RoutinePage

// The page a tile opened, framed with the tile's title. Back asks the adjustments first, which may ask the
// user before the page goes.
Page {
    id: root
    objectName: "adjustmentTilePage"
    required property var page
    signal leave()

    background: Rectangle { color: Theme.background00 }
    header: ResponsiveAppBar {
        visible: root.page.showAppBar
        title: root.page.title
        keepsTitleBar: true
        showsBack: true
        onBackClicked: root.leave()
    }

    Loader {
        id: content
        objectName: "tilePageContent"
        anchors.fill: parent
        active: root.page.source.toString().length > 0
        Component.onCompleted: if (active) setSource(root.page.source, root.page.properties)
    }
}
