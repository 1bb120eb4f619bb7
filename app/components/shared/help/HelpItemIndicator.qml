import QtQuick
import Movara.Shared

// The small info symbol that marks a view with a help text.
Item {
    id: root
    property color color: Theme.textAlpha

    implicitWidth: Theme.spacing.xs + symbol.width
    implicitHeight: symbol.height

    MaterialIcon {
        id: symbol
        objectName: "helpIndicator"
        x: Theme.spacing.xs
        name: "info_outline"
        size: Theme.sizes.iconSmall
        color: root.color
    }
}
