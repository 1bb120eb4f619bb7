import QtQuick
import QtQuick.Controls
import Movara.Shared

// A white symbol button of the video controls, with an optional tooltip.
AbstractButton {
    id: root
    required property string symbol
    property real size: 22
    property string tip: ""

    padding: Theme.spacing.s
    opacity: root.enabled ? 1 : 0.38
    ToolTip.visible: root.tip.length > 0 && root.hovered
    ToolTip.text: root.tip
    contentItem: MaterialIcon { name: root.symbol; size: root.size; color: "white" }
    background: Rectangle { radius: width / 2; color: root.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent" }
}
