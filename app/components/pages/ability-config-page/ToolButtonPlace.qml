import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

// A tool button of one symbol: the symbol drawn where the tool button draws it within its padding of 6, and
// the tool button itself made the first time the place is pointed at, focused or pressed. A page's bar and
// each prescription of a card show several, and most are seldom pressed.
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

    // The symbol as the tool button lays it out, a text rather than a shared picture: a button after a text
    // or a pill may stand off the pixel grid, where a picture would come out smoothed.
    MaterialIcon {
        x: 6
        y: 6
        width: root.width - 12
        height: root.height - 12
        name: root.symbol
        color: Theme.text
        opacity: root.enabled ? 1 : 0.4
    }
}
