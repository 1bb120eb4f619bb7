import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared
import Movara.Texts

// The trophy's dialog of a set row: each record the set beats, the most important first.
Dialog {
    id: root
    required property var labels

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Math.min(Theme.sizes.dialogWidth, parent ? parent.width - 2 * Theme.spacing.xl : Theme.sizes.dialogWidth)
    padding: Theme.spacing.xl
    background: DialogSurface {}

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
        Repeater {
            model: root.labels
            delegate: RowLayout {
                required property string modelData
                objectName: "prLabel"
                Layout.fillWidth: true
                Layout.topMargin: 2
                Layout.bottomMargin: 2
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

    footer: DialogButtonBox {
        background: null
        Button {
            objectName: "prDone"
            text: Texts.statistics.personalRecords.doneButton
            highlighted: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
