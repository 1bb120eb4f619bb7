import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The bar of a swap page: back and the page's title.
ToolBar {
    id: root
    required property string title
    signal leave()

    Material.background: Theme.appBarBackground
    Row {
        anchors.fill: parent
        spacing: Theme.spacing.s
        ToolButton {
            objectName: "swapPageBack"
            contentItem: MaterialIcon { name: "arrow_back"; color: Theme.text }
            onClicked: root.leave()
        }
        Label {
            objectName: "swapPageTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 80
            text: root.title
            font: Theme.appBarTitle.font
            color: Theme.appBarTitle.color
            elide: Text.ElideRight
        }
    }
}
