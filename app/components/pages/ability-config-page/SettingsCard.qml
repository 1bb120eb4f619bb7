import QtQuick
import QtQuick.Layouts
import Movara.Shared

// A settings card of the gallery: a title above the editors it holds.
MyCard {
    id: root
    required property string title
    default property alias editors: body.data

    Layout.fillWidth: true
    Layout.alignment: Qt.AlignTop
    color: Theme.background05
    implicitHeight: heading.implicitHeight + body.childrenRect.height + 3 * Theme.spacing.m

    Text {
        id: heading
        x: Theme.spacing.m
        y: Theme.spacing.m
        text: root.title
        font: Theme.titleLarge.font
        color: Theme.titleLarge.color
    }
    Item {
        id: body
        x: Theme.spacing.m
        y: heading.y + heading.height + Theme.spacing.m
        width: parent.width - 2 * Theme.spacing.m
        height: childrenRect.height
    }
}
