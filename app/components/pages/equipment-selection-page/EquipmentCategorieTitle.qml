import QtQuick
import Movara.Shared

// The heading above a category of equipment.
Text {
    id: root
    property string title

    objectName: "equipmentCategorieTitle"
    text: root.title
    font: Theme.titleMedium.font
    color: Theme.text
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
