import QtQuick
import Movara.Shared

// The placeholder look of a view that is loading: the view is hidden under grey bars of its size.
Rectangle {
    id: root
    property bool active: false

    visible: root.active
    color: Theme.background00

    Column {
        anchors.fill: parent
        anchors.margins: Theme.spacing.l
        spacing: Theme.spacing.m
        clip: true
        Repeater {
            model: Math.max(1, Math.floor((root.height - 2 * Theme.spacing.l) / 36))
            delegate: Rectangle {
                required property int index
                width: parent.width * (index % 3 === 2 ? 0.6 : 1)
                height: 24
                radius: 6
                color: Qt.alpha(Theme.textAlpha, 0.2)
            }
        }
    }
}
