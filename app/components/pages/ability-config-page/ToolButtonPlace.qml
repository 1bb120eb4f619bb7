import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

// A tool button of one symbol: the symbol drawn where the tool button draws it within its padding of 6, and
// the tool button itself made the first time the place is pointed at, focused or pressed. A page's bar shows
// several, and most are seldom pressed.
FirstUsePlace {
    id: root
    /// The symbol's name in the icon font.
    required property string symbol

    implicitWidth: root.Material.touchTarget
    implicitHeight: root.Material.touchTarget
    control: ToolButton {
        id: button
        // Read by screen readers; the symbol is the button's look.
        text: root.name
        background: FirstTouchRipple { control: button; centred: true }
        contentItem: MaterialIcon { name: root.symbol; color: Theme.text; opacity: button.enabled ? 1 : 0.4 }
        onClicked: root.clicked()
    }

    // The symbol where the tool button's icon text centres it within its padding of 6, a text rather than a
    // shared picture: a place may stand off the pixel grid, where a picture would come out smoothed. A kept
    // text, as the bar's symbols are the same at every opening.
    CardText {
        x: 6
        y: 6 + (root.height - 12 - implicitHeight) / 2
        width: root.width - 12
        centred: true
        text: root.symbol
        font.family: "Material Icons"
        font.pixelSize: Theme.sizes.iconLarge
        color: Theme.text
        opacity: root.enabled ? 1 : 0.4
    }
}
