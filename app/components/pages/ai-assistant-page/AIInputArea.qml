import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AiAssistantPage

// The box under the conversation: the progress line, the context label, the tagged content, and the field
// with its tag and send buttons; all of it is disabled while a request runs.
Rectangle {
    id: root
    required property AIAssistantPageViewModel model

    objectName: "aiInputArea"
    color: Theme.background00
    implicitHeight: column.implicitHeight + 16

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        spacing: 0
        AILoadingIndicator { Layout.fillWidth: true; model: root.model }
        Text {
            objectName: "aiContextLabel"
            visible: root.model.contextLabel.length > 0
            Layout.leftMargin: 8
            Layout.bottomMargin: 8
            text: root.model.contextLabel
            color: Theme.textAlpha
            font: Theme.bodySmall.font
        }
        AITaggedContentIndicator { Layout.fillWidth: true; model: root.model }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: Math.max(48, field.implicitHeight)
                radius: 24
                color: Theme.background10
                border.width: 1
                border.color: field.inputFocused ? Theme.primaryAccent : Theme.foreground
                TaggableTextField {
                    id: field
                    objectName: "aiInputField"
                    anchors.fill: parent
                    enabled: !root.model.isLoading
                    field: root.model.field
                    hintText: root.model.hintText
                    Component.onCompleted: highlighter.attach(field.textDocument)
                }
                AIAssistantTextController { id: highlighter }
            }
            ToolButton {
                objectName: "aiTagButton"
                visible: root.model.showTagButton
                enabled: !root.model.isLoading
                contentItem: MaterialIcon { name: "alternate_email"; size: 22; color: Theme.textAlpha }
                onClicked: root.model.triggerTagging()
            }
            RoundButton {
                objectName: "aiSendButton"
                enabled: !root.model.isLoading
                implicitWidth: 44
                implicitHeight: 44
                flat: true
                background: Rectangle { radius: width / 2; color: Theme.primaryAccent; opacity: parent.enabled ? 1 : 0.4 }
                contentItem: MaterialIcon { name: "send"; size: 20; color: Theme.colorForBackground(Theme.primaryAccent) }
                onClicked: root.model.submit()
            }
        }
    }
}
