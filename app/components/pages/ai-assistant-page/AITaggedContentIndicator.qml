import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.AiAssistantPage

// The strip of content tagged in the input: a header and one chip per item, in tag order.
Item {
    id: root
    required property AIAssistantPageViewModel model

    objectName: "aiTaggedContent"
    visible: root.model.taggedChips.length > 0
    implicitHeight: visible ? box.implicitHeight + 8 : 0

    Rectangle {
        id: box
        width: root.width
        implicitHeight: inner.implicitHeight + 16
        radius: 8
        color: Theme.background05
        border.width: 1
        border.color: Qt.alpha(Theme.primaryAccent, 0.3)
        ColumnLayout {
            id: inner
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
            spacing: 4
            RowLayout {
                spacing: 4
                MaterialIcon { name: "sell"; size: 14; color: Theme.primaryAccent }
                Text { text: root.model.taggedContentTitle; font.pixelSize: 12; font.weight: Font.DemiBold; color: Theme.primaryAccent }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: root.model.taggedChips
                    delegate: Rectangle {
                        id: chip
                        required property var modelData
                        objectName: "aiTagChip"
                        implicitWidth: chipRow.implicitWidth + 12
                        implicitHeight: chipRow.implicitHeight + 6
                        radius: 4
                        color: Qt.alpha(chip.modelData.color, 0.1)
                        border.width: 1
                        border.color: chip.modelData.color
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 4
                            MaterialIcon { name: chip.modelData.icon; size: 12; color: chip.modelData.color }
                            Text { text: chip.modelData.name; font.pixelSize: 11; font.weight: Font.Medium; color: chip.modelData.color }
                        }
                    }
                }
            }
        }
    }
}
