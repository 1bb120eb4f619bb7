import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.Organization

// The selected marker's organisation along the bottom of the map: the own one with its stored texts and a
// "You" badge, or a sample with its offering.
MyCard {
    id: root
    required property CoachingMapPageViewModel model
    readonly property var texts: Texts.organization.map

    objectName: "selectedOrganizationCard"
    color: Theme.background00
    elevation: root.model.selectedIsOwn ? 4 : 0
    implicitHeight: row.implicitHeight + 2 * Theme.spacing.m

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacing.m }
        spacing: Theme.spacing.m
        Rectangle {
            Layout.alignment: Qt.AlignTop
            width: 44
            height: 44
            radius: 22
            color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.15)
            MaterialIcon {
                anchors.centerIn: parent
                name: root.model.selectedIsOwn ? "business" : "fitness_center"
                size: 22
                color: Theme.primaryAccent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            RowLayout {
                spacing: Theme.spacing.s
                Text {
                    objectName: "selectedName"
                    text: root.model.selectedName
                    font: Theme.titleSmall.font
                    color: Theme.text
                }
                Rectangle {
                    objectName: "youBadge"
                    visible: root.model.selectedIsOwn
                    width: you.implicitWidth + 12
                    height: you.implicitHeight + 4
                    radius: 6
                    color: Theme.primaryAccent
                    Text { id: you; anchors.centerIn: parent; text: root.texts.you; font: Theme.labelSmall.font; color: Theme.colorForBackground(Theme.primaryAccent) }
                }
            }
            Text {
                objectName: "selectedDescription"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.model.selectedDescription
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            RowLayout {
                visible: root.model.selectedAddress.length > 0
                spacing: 4
                MaterialIcon { name: "place"; size: 14; color: Theme.textAlpha }
                Text {
                    objectName: "selectedAddress"
                    Layout.fillWidth: true
                    text: root.model.selectedAddress
                    font: Theme.bodySmall.font
                    color: Theme.textAlpha
                    elide: Text.ElideRight
                }
            }
        }
        ToolButton {
            objectName: "closeSelection"
            Layout.alignment: Qt.AlignTop
            ToolTip.visible: hovered
            ToolTip.text: root.texts.close
            contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.textAlpha }
            onClicked: root.model.clearSelection()
        }
    }
}
