import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.WorkoutPage

// The strip's transport row: previous (in rests and after the end), play or the small play with done, next.
Row {
    id: root
    required property WorkoutControlsViewModel model
    required property bool previousShown
    required property bool previousEnabled
    required property bool playSmall
    required property bool doneEnabled
    required property string doneIcon
    required property bool nextEnabled

    spacing: 0

    ToolButton {
        objectName: "previousSet"
        visible: root.previousShown
        enabled: root.previousEnabled
        anchors.verticalCenter: parent.verticalCenter
        contentItem: MaterialIcon { name: "skip_previous"; size: 25; color: Theme.mutedText; opacity: parent.enabled ? 1 : 0.4 }
        onClicked: root.model.previousSet()
    }
    Item { width: 4; height: 1 }
    CircleButton {
        objectName: root.playSmall ? "playSmall" : "play"
        visible: !root.playSmall || root.model.playShown
        diameter: root.playSmall ? 30 : 50
        fill: Theme.foreground
        iconName: root.model.isPlaying ? "pause" : "play_arrow"
        enabled: root.model.playEnabled
        onClicked: root.model.playPause()
    }
    Item { visible: root.playSmall && root.model.playShown; width: 16; height: 1 }
    CircleButton {
        objectName: "done"
        visible: root.playSmall
        diameter: 50
        fill: Theme.foreground
        iconName: root.doneIcon
        enabled: root.doneEnabled
        onClicked: root.model.done()
    }
    Item { width: 4; height: 1 }
    CircleButton {
        objectName: "nextSet"
        diameter: 40
        iconSize: 25
        fill: Theme.background10
        iconName: "skip_next"
        enabled: root.nextEnabled
        onClicked: root.model.nextSet()
    }

    component CircleButton: RoundButton {
        id: button
        property real diameter: 50
        property real iconSize: button.diameter * 0.6
        property color fill: Theme.foreground
        property string iconName
        width: button.diameter
        height: button.diameter
        padding: 0
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        background: Rectangle { radius: width / 2; color: button.fill; opacity: button.enabled ? 1 : 0.4 }
        contentItem: MaterialIcon { name: button.iconName; size: button.iconSize; color: Theme.text }
    }
}
