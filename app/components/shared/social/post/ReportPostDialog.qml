import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The body of "Report this post": one check row per reason.
Column {
    id: root
    required property ReportReasonsViewModel model
    objectName: "reportPostDialog"
    spacing: 4

    Repeater {
        model: root.model.reasons
        delegate: CheckBox {
            required property string modelData
            objectName: "reportReason_" + modelData
            text: modelData
            checked: root.model.chosen.indexOf(modelData) >= 0
            onToggled: root.model.toggle(modelData)
        }
    }
}
