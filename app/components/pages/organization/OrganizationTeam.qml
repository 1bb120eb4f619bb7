import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.Organization

// The organisation's coaches as they arrive, the founder marked "Owner"; adding, editing and removing
// coaches are not offered yet, so their buttons stay disabled.
MyCard {
    id: root
    required property OrganizationTeamViewModel model
    readonly property var texts: Texts.organization.settings

    objectName: "organizationTeam"
    implicitHeight: content.implicitHeight + 2 * Theme.spacing.l

    ColumnLayout {
        id: content
        x: Theme.spacing.l
        y: Theme.spacing.l
        width: root.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.s

        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text { text: root.texts.teamTitle; font: Theme.titleMedium.font; color: Theme.text }
                Text {
                    Layout.fillWidth: true
                    text: root.texts.teamSubtitle
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
            }
            KitFilledButton {
                objectName: "addMemberButton"
                tonal: true
                iconName: "add"
                text: root.texts.addMember
                enabled: false
            }
        }
        Item {
            objectName: "noCoaches"
            visible: root.model.isEmpty
            Layout.fillWidth: true
            Layout.preferredHeight: 100
            Text {
                anchors.centerIn: parent
                text: root.texts.noCoaches
                font: Theme.bodyMedium.font
                color: Theme.mutedText
            }
        }
        Repeater {
            model: root.model
            delegate: RowLayout {
                id: row
                required property int index
                required property string title
                required property string subtitle
                required property bool isOwner
                objectName: "coachRow" + row.index
                Layout.fillWidth: true
                Layout.preferredWidth: content.width
                Layout.preferredHeight: 56
                spacing: Theme.spacing.s
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 2
                    Row {
                        Layout.fillWidth: true
                        spacing: Theme.spacing.s
                        Text {
                            objectName: "coachName"
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.title
                            font: Theme.bodyMedium.font
                            color: Theme.text
                        }
                        MyChipAccent {
                            objectName: "ownerChip"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.isOwner
                            label: root.texts.owner
                        }
                    }
                    Text {
                        objectName: "coachEmail"
                        Layout.fillWidth: true
                        text: row.subtitle
                        font: Theme.bodySmall.font
                        color: Theme.mutedText
                    }
                }
                ToolButton {
                    enabled: false
                    contentItem: MaterialIcon { name: "edit"; size: 20; color: Theme.mutedText }
                }
                ToolButton {
                    enabled: false
                    contentItem: MaterialIcon { name: "delete"; size: 20; color: Theme.mutedText }
                }
            }
        }
    }
}
