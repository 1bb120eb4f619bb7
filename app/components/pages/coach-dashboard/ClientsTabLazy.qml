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
        KitFilledButton {
            objectName: "inviteClientButton"
            iconName: "person_add"
            text: root.tab.list.isNarrow ? "" : root.tab.inviteText
            onClicked: root.tab.invite()
        }
    }
    Component {
        id: inviteFirstButton
        KitFilledButton {
            objectName: "inviteFirstClientButton"
            iconName: "person_add"
            text: root.tab.inviteFirstText
            onClicked: root.tab.invite()
        }
    }
}
