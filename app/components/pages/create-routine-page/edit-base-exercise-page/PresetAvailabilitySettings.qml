import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.EditBaseExercise

// Who may find the preset: "Private" or "Public", its explanation, and a private preset's assigned users.
ColumnLayout {
    id: root
    required property PresetAvailabilitySettingsViewModel model
    spacing: Theme.spacing.m

    MyDropdownButtonFormField {
        objectName: "availabilityDropdown"
        Layout.fillWidth: true
        label: Texts.editRoutine.presetConfig.availability
        value: root.model.availability
        items: [{ label: Texts.editRoutine.generalForm.availability.private_, value: "private" },
                { label: Texts.editRoutine.generalForm.availability.public_, value: "public" }]
        onEdited: value => root.model.setAvailability(value)
    }
    MyCard {
        objectName: "availabilityExplanation"
        Layout.fillWidth: true
        implicitHeight: explanation.implicitHeight + 2 * Theme.spacing.m
        color: Theme.foreground
        RowLayout {
            id: explanation
            x: Theme.spacing.m
            y: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
            spacing: Theme.spacing.m
            MaterialIcon { name: "info_outline"; size: 24; color: Theme.primaryAccent }
            Text {
                objectName: "availabilityExplanationText"
                Layout.fillWidth: true
                text: root.model.explanation
                wrapMode: Text.Wrap
                color: Theme.text
                font: Theme.bodyMedium.font
            }
        }
    }
    ColumnLayout {
        objectName: "assignedUsers"
        Layout.fillWidth: true
        visible: root.model.isPrivate
        spacing: Theme.spacing.s
        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: Texts.editRoutine.presetConfig.assignedUsers
                font: Theme.titleSmall.font
                color: Theme.text
            }
            KitFilledButton {
                objectName: "assignUsersButton"
                visible: root.model.canPickUsers
                tonal: true
                iconName: "person_add"
                text: Texts.editRoutine.presetConfig.assignUsers
                onClicked: root.model.pickUsers()
            }
        }
        Text {
            objectName: "noUsersAssigned"
            visible: root.model.assignedUserIds.length === 0
            text: Texts.editRoutine.presetConfig.noUsersAssigned
            color: Theme.textAlpha
            font: Theme.bodyMedium.font
        }
        Repeater {
            model: AssignedUsersModel { userIds: root.model.assignedUserIds; rowLimit: 1000 }
            delegate: RowLayout {
                id: userRow
                required property string uid
                required property string name
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: userRow.name.length > 0 ? userRow.name : userRow.uid
                    color: Theme.text
                    font: Theme.bodyMedium.font
                    elide: Text.ElideRight
                }
                ToolButton {
                    objectName: "removeUser_" + userRow.uid
                    contentItem: MaterialIcon { name: "remove_circle_outline"; size: Theme.sizes.iconMedium; color: Theme.error }
                    onClicked: root.model.removeUser(userRow.uid)
                }
            }
        }
    }
}
