import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AiAssistantPage

// The progress line of a running request: a spinner, the latest progress text, its age and the total time.
Item {
    id: root
    required property AIAssistantPageViewModel model

    objectName: "aiLoadingIndicator"
    visible: root.model.isLoading
    implicitHeight: visible ? line.implicitHeight + 8 : 0

    RowLayout {
        id: line
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 8 }
        spacing: 12
        BusyIndicator {
            implicitWidth: 15
            implicitHeight: 15
            padding: 0
            Material.accent: Theme.primaryAccent
        }
        Text {
            objectName: "aiProgressLine"
            Layout.maximumWidth: line.width - 120
            textFormat: Text.StyledText
            elide: Text.ElideRight
            font.italic: true
            font.pixelSize: Theme.bodyMedium.font.pixelSize
            color: Theme.textAlpha
            text: root.model.progressText
        }
        Text {
            objectName: "aiProgressSeconds"
            text: root.model.progressSeconds
            font.italic: true
            font.pixelSize: 12
            color: Qt.alpha(Theme.textAlpha, 0.5)
        }
        Text {
            objectName: "aiProgressTotal"
            text: root.model.progressTotal
            font.italic: true
            font.pixelSize: 12
            color: Qt.alpha(Theme.textAlpha, 0.35)
        }
        Item { Layout.fillWidth: true }
    }
}
