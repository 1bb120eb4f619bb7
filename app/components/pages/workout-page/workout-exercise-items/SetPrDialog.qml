import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared
import Movara.Texts

// The trophy's dialog of a set row: each record the set beats, the most important first.
KitPageDialog {
    id: root
    required property var labels

    padding: Theme.spacing.xl

    header: Row {
        spacing: 8
        leftPadding: Theme.spacing.xl
        topPadding: Theme.spacing.xl
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "emoji_events"; size: 22; color: Theme.primaryAccent }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.statistics.personalRecords.newRecordDialogTitle
            font: Theme.titleLarge.font
            color: Theme.titleLarge.color
        }
    }

    contentItem: ColumnLayout {
        spacing: 0
        Column {
            Layout.fillWidth: true
            topPadding: 2
            spacing: 4
            Repeater {
                model: root.labels
                delegate: RowLayout {
                    required property string modelData
                    objectName: "prLabel"
                    width: parent ? parent.width : 0
                    spacing: 8
                    MaterialIcon { name: "check_circle"; size: 16; color: Theme.success }
                    Text {
                        Layout.fillWidth: true
                        text: modelData
                        font: Theme.bodyMedium.font
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    footer: DialogButtonBox {
        background: null
        KitDialogButton {
            objectName: "prDone"
            text: Texts.statistics.personalRecords.doneButton
            buttonStyle: DialogButtonStyle.Emphasised
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
