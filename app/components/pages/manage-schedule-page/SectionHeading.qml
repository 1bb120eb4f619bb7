import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The heading of a program overview section.
Item {
    id: root
    property string title

    implicitHeight: label.implicitHeight + 8
    Label {
        id: label
        x: 12
        width: root.width - 12
        text: root.title
        font.pixelSize: Theme.labelLarge.font.pixelSize
        font.weight: Font.DemiBold
        color: Theme.text
        elide: Text.ElideRight
    }
}
