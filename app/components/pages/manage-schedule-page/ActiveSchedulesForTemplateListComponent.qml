import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The clients who run a coach's template, each opening their copy, and the start of the template for more
// clients.
ColumnLayout {
    id: root
    objectName: "templateClientsList"
    required property ActiveSchedulesForTemplateListModel model
    property real maximumListHeight: 560

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Layout.margins: 8
        spacing: Theme.spacing.s
        Text {
            Layout.fillWidth: true
            text: Texts.program.activeSchedulesForTemplate.userSchedules
            font: Theme.titleMedium.font
            color: Theme.text
        }
        BusyIndicator {
            objectName: "startingIndicator"
            visible: root.model.isStarting
            running: visible
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
        }
        ToolButton {
            objectName: "startProgramForUsers"
            visible: !root.model.isStarting
            contentItem: MaterialIcon { name: "person_add"; size: 22; color: Theme.text }
            ToolTip.visible: hovered
            ToolTip.text: Texts.program.activeSchedulesForTemplate.startProgramForUsers
            onClicked: root.model.startProgramForUsersAsync()
        }
        BusyIndicator {
            objectName: "loadingIndicator"
            visible: root.model.isLoading
            running: visible
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
        }
    }

    MyCard {
        objectName: "templateClientsCard"
        visible: !root.model.showEmptyText
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        implicitHeight: rows.height
        opacity: root.model.isLoading ? 0.4 : 1
        // A template may run for many clients: the rows scroll within the card and are made as they show.
        ListView {
            id: rows
            objectName: "templateClientRows"
            width: parent ? parent.width : 0
            height: Math.min(contentHeight, root.maximumListHeight)
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            // Rows are made once the list has its width: rows made at none would lay out their texts for it
            // and then again for the width the card is given.
            model: width > 0 ? root.model : null
            delegate: ScheduleListItem {
                required property int index
                required property bool isPlaceholder
                objectName: "templateClientRow"
                width: ListView.view.width
                enabled: !isPlaceholder
                onTapped: root.model.open(index)
            }
        }
    }

    Text {
        objectName: "noTemplateClients"
        visible: root.model.showEmptyText
        Layout.fillWidth: true
        Layout.margins: 8
        text: Texts.program.activeSchedulesForTemplate.noUsersStarted
        font: Theme.bodyMedium.font
        color: Theme.textAlpha
        wrapMode: Text.Wrap
    }
}
