import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.CreateRoutinePage

// Who may open the routine: "Private" or "Public", what that means, and a private routine's assigned users.
ColumnLayout {
    id: root
    required property RoutineAvailabilitySettingsViewModel model
    spacing: Theme.spacing.m

    MyDropdownButtonFormField {
        objectName: "availabilityDropdown"
        Layout.fillWidth: true
        label: Texts.editRoutine.generalForm.availabilityLabel
        value: root.model.availability
        items: [{ label: Texts.editRoutine.generalForm.availability.private_, value: "private" },
                { label: Texts.editRoutine.generalForm.availability.public_, value: "public" }]
        onEdited: value => root.model.setAvailability(value)
    }
    MyCard {
        Layout.fillWidth: true
        implicitHeight: info.implicitHeight + 2 * Theme.spacing.m
        color: Theme.foreground
        RowLayout {
            id: info
            x: Theme.spacing.m
            y: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
            spacing: Theme.spacing.m
            MaterialIcon { name: "info_outline"; size: 24; color: Theme.primaryAccent }
            Text {
                objectName: "availabilityInfo"
                Layout.fillWidth: true
                text: root.model.infoText
                wrapMode: Text.Wrap
                color: Theme.text
                font: Theme.bodyMedium.font
            }
        }
    }
    AssignedUsersList {
        objectName: "assignedUsers"
        Layout.fillWidth: true
        visible: root.model.isPrivate
        userIds: root.model.assignedUserIds
        showHeader: true
        canEdit: true
        canRemove: true
        onChanged: userIds => root.model.setAssignedUsers(userIds)
        onRemove: uid => root.model.removeUser(uid)
    }
}
