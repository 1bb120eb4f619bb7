import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ContentPage

// The partner's equipment catalogue as a grid of product cards.
Page {
    id: root
    required property ProductsListPageViewModel model

    background: Rectangle { color: Theme.background00 }
    Component.onCompleted: root.model.load()
    onVisibleChanged: if (visible) root.model.load()

    Text {
        objectName: "noProducts"
        anchors.centerIn: parent
        visible: root.model.showNoProducts
        text: "Keine Produkte verfügbar"
        color: Theme.text
        font: Theme.bodyMedium.font
    }

    ResponsiveContainer {
        anchors.fill: parent
        GridView {
            id: grid
            height: parent ? parent.height : 0
            objectName: "productsGrid"
            readonly property int columns: root.model.columns(grid.width)
            // 16 pixels around the grid and 12 between cells; each cell is a little taller than wide.
            readonly property real cellSize: (grid.width - 2 * 16 + 12) / grid.columns
            visible: !root.model.showNoProducts
            clip: true
            leftMargin: 16 - 6
            rightMargin: 16 - 6
            topMargin: 16 - 6
            bottomMargin: 16 - 6
            cellWidth: grid.cellSize
            cellHeight: (grid.cellSize - 12) / 0.85 + 12
            model: root.model
            delegate: Item {
                id: cell
                required property string productId
                required property string name
                required property string imageUrl
                required property bool skeleton
                width: grid.cellWidth
                height: grid.cellHeight
                ProductCard {
                    objectName: "productCard_" + cell.productId
                    anchors.fill: parent
                    anchors.margins: 6
                    name: cell.name
                    imageUrl: cell.imageUrl
                    skeleton: cell.skeleton
                    onTapped: root.model.open(cell.productId)
                }
            }
        }
    }
}
