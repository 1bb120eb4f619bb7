import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CoachDashboard

// The organisation's clients (or, for anyone but a coach, its coaches) as a paged table, with the invitation
// beside the search field and in the empty state.
DataConnectLazyListView {
    id: root
    required property ClientsTabViewModel tab

    objectName: "clientsTab"
    model: root.tab.list
    actions: root.tab.canInvite ? inviteButton : null
    emptyAction: root.tab.canInvite ? inviteFirstButton : null

    Component {
        id: inviteButton
        Button {
            objectName: "inviteClientButton"
            highlighted: true
            Material.accent: Theme.primaryAccent
            onClicked: root.tab.invite()
            contentItem: Row {
                spacing: Theme.spacing.xs
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "person_add"
                    size: Theme.sizes.iconSmall
                    color: Theme.colorForBackground(Theme.primaryAccent)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !root.tab.list.isNarrow
                    text: root.tab.inviteText
                    font: Theme.labelLarge.font
                    color: Theme.colorForBackground(Theme.primaryAccent)
                }
            }
        }
    }
    Component {
        id: inviteFirstButton
        Button {
            objectName: "inviteFirstClientButton"
            highlighted: true
            Material.accent: Theme.primaryAccent
            text: root.tab.inviteFirstText
            onClicked: root.tab.invite()
        }
    }
}
