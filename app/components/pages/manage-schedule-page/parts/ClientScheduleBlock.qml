import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.ManageSchedulePage

// The client a schedule belongs to, and the template it was started from, for the client's coach.
ColumnLayout {
    id: root
    objectName: "clientBlock"
    required property EditScheduleViewModel model

    spacing: 8

    MyCard {
        objectName: "clientDetailsCard"
        Layout.fillWidth: true
        implicitHeight: clientRow.implicitHeight + 24
        tappable: root.model.canOpenClient
        onTapped: root.model.openClient()
        RowLayout {
            id: clientRow
            x: 12
            y: 12
            width: parent ? parent.width - 24 : 0
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                radius: 24
                color: Theme.background05
                clip: true
                MaterialIcon { anchors.centerIn: parent; visible: picture.status !== Image.Ready; name: "person"; size: 26; color: Theme.textAlpha }
                Image { id: picture; anchors.fill: parent; source: root.model.clientImageUrl; fillMode: Image.PreserveAspectCrop; asynchronous: true }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text { objectName: "clientName"; Layout.fillWidth: true; text: root.model.clientName; font: Theme.titleMedium.font; color: Theme.text; elide: Text.ElideRight }
                Text { Layout.fillWidth: true; visible: text !== ""; text: root.model.clientEmail; font: Theme.bodySmall.font; color: Theme.textAlpha; elide: Text.ElideRight }
            }
        }
    }

    MyCard {
        objectName: "templatePreviewCard"
        visible: root.model.templateState === EditScheduleViewModel.Loading || root.model.templateState === EditScheduleViewModel.Found
        Layout.fillWidth: true
        implicitHeight: templateColumn.implicitHeight + 24
        opacity: root.model.templateState === EditScheduleViewModel.Loading ? 0.4 : 1
        tappable: root.model.templateState === EditScheduleViewModel.Found
        onTapped: root.model.openTemplate()
        RowLayout {
            x: 12
            y: 12
            width: parent ? parent.width - 24 : 0
            ColumnLayout {
                id: templateColumn
                Layout.fillWidth: true
                spacing: 4
                Row {
                    spacing: 4
                    MaterialIcon { name: "content_copy"; size: 14; color: Theme.textAlpha }
                    Text { text: Texts.program.editSchedulePage.startedFromTemplate; font: Theme.bodySmall.font; color: Theme.textAlpha }
                }
                Text { objectName: "templateTitle"; Layout.fillWidth: true; text: root.model.templateTitle; font: Theme.titleMedium.font; color: Theme.text; elide: Text.ElideRight }
                ProgramTagsRow { Layout.fillWidth: true; tags: root.model.templateRecord.tags; schedule: root.model.templateRecord }
            }
            MaterialIcon { name: "chevron_right"; size: 20; color: Theme.textAlpha }
        }
    }

    MyCard {
        objectName: "templateNotFoundCard"
        visible: root.model.templateState === EditScheduleViewModel.NotFound
        Layout.fillWidth: true
        implicitHeight: 48
        Row {
            x: 12
            height: 48
            spacing: 8
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "link_off"; size: 20; color: "grey" }
            Text { anchors.verticalCenter: parent.verticalCenter; text: Texts.program.editSchedulePage.templateNotFound; font: Theme.bodyMedium.font; color: "grey" }
        }
    }

    Item { Layout.preferredHeight: 8 }
}
