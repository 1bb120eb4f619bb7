import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A volume slider of a maximum split into divisions (none: it moves freely); it reports each move and the
// end of a drag.
Slider {
    id: root
    property real maximum: 0
    property int divisions: 0
    property real current: 0
    signal movedTo(real position)
    signal dragStarted()
    signal dragEnded(real position)

    from: 0
    to: Math.max(root.maximum, 0.0001)
    stepSize: root.divisions > 0 ? root.maximum / root.divisions : 0
    snapMode: root.divisions > 0 ? Slider.SnapAlways : Slider.NoSnap
    value: root.current
    onMoved: root.movedTo(root.value)
    onPressedChanged: root.pressed ? root.dragStarted() : root.dragEnded(root.value)
}
