import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.ManageSchedulePage
import Movara.AiAssistantPage

// The schedule editor's frame: its app bar with the options menu and the done or start button, the
// schedule's body and the assistant.
Page {
    id: root
    objectName: "editSchedulePage"
    required property SchedulePageViewModel model

    background: Rectangle { color: Theme.background00 }

    header: ToolBar {
        objectName: "editScheduleAppBar"
        Material.background: Theme.appBarBackground
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "backAction"
                contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.model.leave()
            }
            Text {
                objectName: "editScheduleTitle"
                Layout.fillWidth: true
                text: root.model.editorTitle
                font: Theme.appBarTitle.font
                color: Theme.appBarTitle.color
                elide: Text.ElideRight
            }
            ScheduleOptionsMenuButton { model: root.model }
            ToolButton {
                objectName: "doneEditing"
                visible: root.model.showDoneButton
                contentItem: MaterialIcon { name: "check"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.model.finishEditing()
            }
            Button {
                objectName: "startSchedule"
                visible: !root.model.showDoneButton
                Layout.rightMargin: Theme.spacing.s
                highlighted: false
                contentItem: Row {
                    spacing: Theme.spacing.xs
                    MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "play_arrow"; size: 20; color: Theme.primaryText }
                    Text { anchors.verticalCenter: parent.verticalCenter; text: root.model.startText; font: Theme.labelLarge.font; color: Theme.primaryText }
                }
                onClicked: root.model.finishEditing()
            }
        }
    }

    EditScheduleView {
        anchors.fill: parent
        model: root.model
    }

    FloatingAIAssistantButton {
        objectName: "editorAssistantButton"
        anchors.fill: parent
        instanceId: "default"
        page: root.model.assistantPageContext
        bottomOffset: 50
    }

    DayPreviewSheet { model: root.model }
}
