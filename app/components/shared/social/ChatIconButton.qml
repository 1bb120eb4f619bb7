import QtQuick
import QtQuick.Templates as T
import Movara.Shared

// A round icon button of the composer: filled in the accent colour, or on a tint of it (`tonal`). Built on
// the bare button: it draws its own circle and symbol, so the style's button, made with every composer,
// would add only what these replace.
T.RoundButton {
    id: root
    required property string iconName
    property bool tonal: false

    implicitWidth: 44
    implicitHeight: 44
    flat: true
    background: Rectangle {
        radius: width / 2
        color: root.tonal ? Qt.alpha(Theme.primaryAccent, 0.16) : Theme.primaryAccent
        opacity: !root.enabled ? 0.4 : root.down ? 0.85 : 1
    }
    contentItem: MaterialIcon {
        name: root.iconName
        size: Theme.sizes.iconMedium
        color: root.tonal ? Theme.primaryAccent : Theme.colorForBackground(Theme.primaryAccent)
    }
}
