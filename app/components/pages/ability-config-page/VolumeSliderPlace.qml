import QtQuick
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import Movara.AbilityConfigPage

// A volume slider drawn as its style draws the slider, its track and handle within its padding of 6, until
// it is first pointed at, focused or pressed: the slider is made then, over the same pixels. A program's
// ability card shows one in each open volume section, and most are only looked at.
FirstUsePlace {
    id: root
    property real maximum: 0
    property int divisions: 0
    property real current: 0
    signal movedTo(real position)
    signal dragStarted()
    signal dragEnded(real position)

    // Where the slider puts its handle: the value within its range, held to it.
    readonly property real position: Math.min(Math.max(root.current / Math.max(root.maximum, 0.0001), 0), 1)
    readonly property color fill: root.enabled ? root.Material.accentColor : root.Material.sliderDisabledColor

    implicitWidth: 200
    implicitHeight: 48
    Accessible.role: Accessible.Slider
    control: VolumeSlider {
        maximum: root.maximum
        divisions: root.divisions
        current: root.current
        onMovedTo: (position) => root.movedTo(position)
        onDragStarted: root.dragStarted()
        onDragEnded: (position) => root.dragEnded(position)
    }

    Rectangle {
        x: 6
        y: 6 + (root.height - 12 - height) / 2
        width: root.width - 12
        height: 4
        color: root.enabled ? Color.transparent(root.Material.accentColor, 0.33) : root.Material.sliderDisabledColor
        Rectangle { width: root.position * parent.width; height: 4; color: root.fill }
    }
    Rectangle {
        x: 6 + root.position * (root.width - 12 - width)
        y: 6 + (root.height - 12 - height) / 2
        width: 13
        height: 13
        radius: width / 2
        color: root.fill
    }
}
