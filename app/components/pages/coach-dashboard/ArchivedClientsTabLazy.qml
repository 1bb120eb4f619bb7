import QtQuick
import Movara.Shared
import Movara.CoachDashboard

// The organisation's archived clients as a paged table; a row's menu restores the client.
DataConnectLazyListView {
    id: root
    required property ArchivedClientsTabViewModel tab

    objectName: "archivedClientsTab"
    model: root.tab.list
}
