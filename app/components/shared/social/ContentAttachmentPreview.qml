import QtQuick
import Movara.Shared

// A message's content references as cards 8 apart, each in its kind's usual card (routines, schedules,
// presets, lectures) or the plain card; with `removable` a small close button on each asks to remove it.
Column {
    id: root
    // Maps of "id", "contentType", "name", "description", "label", "icon" and "color".
    required property var items
    property bool removable: false

    signal removeRequested(int index)

    objectName: "contentAttachmentPreview"
    spacing: 8
    visible: root.items.length > 0

    Repeater {
        model: root.items
        delegate: MyCard {
            id: item
            required property var modelData
            required property int index
            objectName: "contentAttachment_" + index
            width: root.width
            height: Math.min(120, card.item ? card.item.implicitHeight : 72)
            color: Theme.foreground
            borderWidth: 1
            borderColor: Qt.alpha(Theme.primaryAccent, 0.5)
            // The kinds' own cards live with the content cards; the loader finds them by address.
            Loader {
                id: card
                width: item.width
                height: item.height
                Component.onCompleted: setSource("qrc:/qt/qml/Movara/ContentCards/ContentAttachmentCard.qml",
                                                 { attachment: item.modelData })
            }
            Rectangle {
                objectName: "removeContent"
                visible: root.removable
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 4
                width: 24
                height: 24
                radius: 12
                color: "#8A000000"
                MaterialIcon { anchors.centerIn: parent; name: "close"; size: 14; color: "white" }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.removeRequested(item.index)
                }
            }
        }
    }
}
