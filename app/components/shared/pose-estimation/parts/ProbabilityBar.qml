import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.PoseEstimation

// One probability of the learned counter: its letter, a bar and the value with two decimals.
RowLayout {
    id: root
    required property string label
    required property real value
    required property string valueText
    required property color barColor
    required property color textColor
    required property color trackColor
    spacing: 0

    Text {
        Layout.preferredWidth: 14
        text: root.label
        color: root.textColor
        font: Theme.labelSmall.font
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 8
        radius: 3
        color: root.trackColor
        Rectangle {
            width: parent.width * root.value
            height: parent.height
            radius: 3
            color: root.barColor
        }
    }
    Text {
        Layout.preferredWidth: 42
        text: root.valueText
        color: root.textColor
        font: Theme.labelSmall.font
    }
}
