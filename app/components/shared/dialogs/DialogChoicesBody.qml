import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A question with its answers as unticked check box rows; ticking one answers.
Column {
    id: root
    required property DialogChoices model

    spacing: Theme.spacing.s

    DialogMessageBody {
        width: parent.width
        message: root.model.message
    }
    Repeater {
        model: root.model.rows
        delegate: CheckBox {
            id: row
            required property var modelData
            required property int index
            objectName: "dialogChoice_" + row.index
            width: root.width
            padding: 0
            checked: false
            text: row.modelData.text
            font: Theme.bodyMedium.font
            Material.accent: Theme.primaryAccent
            contentItem: Text {
                leftPadding: row.indicator.width + row.spacing
                text: row.text
                textFormat: Text.PlainText
                font: row.font
                color: Theme.dialogContentText
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
            }
            onToggled: root.model.choose(row.index)
        }
    }
}
