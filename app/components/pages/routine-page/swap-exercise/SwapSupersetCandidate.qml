import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// One candidate block of the superset swap: a warm-up block with its members when opened and its Select or
// Current control; any other block is not offered yet.
MyCard {
    id: root
    required property var entry
    required property string notYetSupportedText
    required property string currentText
    required property string selectText
    signal toggled()
    signal selected()

    implicitHeight: content.implicitHeight + 2 * Theme.spacing.m
    Column {
        id: content
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: parent.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.s
        Text {
            objectName: "notYetSupported"
            visible: !root.entry.isWarmup
            text: root.notYetSupportedText
            color: Theme.textAlpha
            font: Theme.bodyMedium.font
        }
        Item {
            visible: root.entry.isWarmup
            width: parent.width
            height: Math.max(name.implicitHeight, action.implicitHeight)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacing.s
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: root.entry.expanded ? "expand_less" : "expand_more"; color: Theme.text }
                Text {
                    id: name
                    objectName: "candidateName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: content.width - action.width - 60
                    text: root.entry.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.titleMedium.font
                    color: Theme.text
                }
            }
            TapHandler { onTapped: root.toggled() }
            KitFilledButton {
                id: action
                objectName: root.entry.isCurrent ? "currentButton" : "selectButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                tonal: true
                enabled: !root.entry.isCurrent
                iconName: root.entry.isCurrent ? "check" : ""
                text: root.entry.isCurrent ? root.currentText : root.selectText
                onClicked: root.selected()
            }
        }
        Repeater {
            model: root.entry.isWarmup && root.entry.expanded ? root.entry.members : []
            delegate: Text {
                required property string modelData
                objectName: "candidateMember"
                leftPadding: Theme.spacing.xl
                text: modelData
                textFormat: Text.PlainText
                color: Theme.textAlpha
                font: Theme.bodyMedium.font
            }
        }
    }
}
