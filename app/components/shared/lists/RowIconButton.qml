import QtQuick
import QtQuick.Controls
import Movara.Shared

// A row's icon action, light enough for lists of a thousand rows: a mouse area and a painted glyph where a
// tool button makes a control, its ripple and its deferred parts. The tooltip is shown by call on hover rather
// than bound, so a row makes no tooltip of its own until the pointer rests on it. Screen readers see a button
// named by its tip (or `accessibleName` where it has no tooltip) and can press it; Tab reaches it and Space or
// Enter presses it.
MouseArea {
    id: root
    required property string icon
    property string tip
    property string accessibleName: root.tip
    property real iconSize: Theme.sizes.iconMedium

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    activeFocusOnTab: true
    onContainsMouseChanged: root.containsMouse && root.tip.length > 0 ? ToolTip.show(root.tip) : ToolTip.hide()
    Keys.onSpacePressed: root.clicked(null)
    Keys.onReturnPressed: root.clicked(null)
    Keys.onEnterPressed: root.clicked(null)

    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: root.clicked(null)

    // The glyph, and the round tint while pointed at or focused, as one picture that the rows share: a
    // text item and a rectangle in every row cost more to make than they show.
    SymbolFace {
        objectName: "rowIconFace"
        anchors.fill: parent
        text: root.icon
        font.family: "Material Icons"
        font.pixelSize: root.iconSize
        color: Theme.text
        halo: root.containsMouse || root.activeFocus
        // The face tints with a quarter of this colour: the text colour at 8 %, 16 % while pressed.
        haloColor: Qt.alpha(Theme.text, root.pressed ? 0.64 : 0.32)
        haloSize: Math.min(root.width, root.height)
    }
}
