import QtQuick
import Movara.Shared
import Movara.AbilityConfigPage

// A section header's help button: its symbol a picture shared by every such place, drawn where the help
// button draws it, and the button itself made the first time the place is pointed at, focused or pressed.
// A list of settings cards shows several headers in each card, and most of their help is never asked for.
FirstUsePlace {
    id: root
    required property string title
    required property string helpText

    // The help button's size and its symbol's place within its padding of 6.
    implicitWidth: 48
    implicitHeight: 48
    name: root.title
    makerName: "sectionHelpButton"
    control: HelpItemButton { title: root.title; helpText: root.helpText }
    onClicked: root.make().clicked()

    SymbolFace {
        x: 6
        y: 6
        width: root.width - 12
        height: root.height - 12
        text: "info_outline"
        font.family: "Material Icons"
        font.pixelSize: Theme.sizes.iconMedium
        color: Theme.textAlpha
    }
}
