import QtQuick
import QtQuick.Layouts
import Movara.Shared

// A product of the catalogue: its picture over the remaining height, then its name (two lines at most)
// and a forward arrow.
MyCard {
    id: root
    property string name
    property string imageUrl
    property bool skeleton: false

    radius: 12
    tappable: !root.skeleton

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ProductPreviewImage {
            Layout.fillWidth: true
            Layout.fillHeight: true
            imageUrl: root.imageUrl
            radius: 12
            skeleton: root.skeleton
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8
            Text {
                objectName: "productName"
                Layout.fillWidth: true
                text: root.name
                color: root.skeleton ? Qt.alpha(Theme.text, 0.3) : Theme.text
                font.family: Theme.titleSmall.font.family
                font.pixelSize: Theme.titleSmall.font.pixelSize
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            MaterialIcon { name: "arrow_forward"; size: 14; color: Theme.faintText }
        }
    }
}
