import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ContentPage

// The searchable, filterable program catalogue.
Page {
    id: root
    required property ProgramListPageViewModel model

    background: Rectangle { color: Theme.background00 }

    ContentListPageBody {
        anchors.fill: parent
        pageModel: root.model
        headerRows: Component { Item { width: 1; height: 4 } }
    }
}
