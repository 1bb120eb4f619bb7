import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A flat text button of the statistics pages, with a symbol before or after its text. The symbols are painted
// faces that every button of a name shares: a page shows four to six of these buttons at once, and an icon
// text each would shape its ligature in every one.
Button {
    id: root
    property string leadingIcon: ""
    property string trailingIcon: ""
    property int iconSize: 18

    flat: true
    Material.foreground: Theme.primaryAccent
    contentItem: Row {
        spacing: Theme.spacing.xs
        SymbolFace {
            visible: root.leadingIcon !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: root.iconSize
            height: root.iconSize
            text: root.leadingIcon
            font.family: "Material Icons"
            font.pixelSize: root.iconSize
            color: Theme.primaryAccent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: Theme.labelLarge.font
            color: Theme.primaryAccent
        }
        SymbolFace {
            visible: root.trailingIcon !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: root.iconSize
            height: root.iconSize
            text: root.trailingIcon
            font.family: "Material Icons"
            font.pixelSize: root.iconSize
            color: Theme.primaryAccent
        }
    }
}
