import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AiAssistantPage

// The chat screen of one assistant conversation: the title bar with the model choice, clear and full-screen
// buttons, the messages, and the input (or, with no language model configured, why there is none).
Rectangle {
    id: root
    required property AIAssistantPageViewModel model
    readonly property color barForeground: Theme.colorForBackground(Theme.primaryAccent)

    objectName: "aiAssistantPage"
    color: Theme.background00

    Rectangle {
        id: titleBar
        objectName: "aiTitleBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: Theme.primaryAccent
        RowLayout {
            anchors.fill: parent
            anchors.rightMargin: 4
            spacing: 0
            ToolButton {
                objectName: "aiClose"
                contentItem: MaterialIcon { name: "close"; size: 24; color: root.barForeground }
                onClicked: root.model.close()
            }
            Text {
                objectName: "aiTitle"
                Layout.fillWidth: true
                text: root.model.title
                color: root.barForeground
                font.family: Theme.titleMedium.font.family
                font.pixelSize: Theme.titleMedium.font.pixelSize
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            LLMProviderDropdown {
                visible: root.model.showProviderChoice
                page: root.model
                foregroundColor: root.barForeground
            }
            ToolButton {
                objectName: "aiClear"
                ToolTip.visible: hovered
                ToolTip.text: root.model.clearTooltip
                contentItem: MaterialIcon { name: "clear_all"; size: 24; color: root.barForeground }
                onClicked: root.model.clearChat()
            }
            ToolButton {
                objectName: "aiFullscreen"
                visible: root.model.showFullscreenButton
                ToolTip.visible: hovered
                ToolTip.text: root.model.fullscreenTooltip
                contentItem: MaterialIcon { name: "fullscreen"; size: 24; color: root.barForeground }
                onClicked: root.model.openFullscreen()
            }
        }
    }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: parent.bottom }
        spacing: 0
        AIMessagesListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.model
        }
        AIInputArea {
            visible: !root.model.isOff
            Layout.fillWidth: true
            model: root.model
        }
        Rectangle {
            objectName: "aiOff"
            visible: root.model.isOff
            Layout.fillWidth: true
            implicitHeight: offText.implicitHeight + 32
            color: Theme.background10
            Text {
                id: offText
                objectName: "aiOffText"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
                text: root.model.offText
                color: Theme.textAlpha
                font: Theme.bodyMedium.font
                wrapMode: Text.Wrap
            }
        }
    }
}
