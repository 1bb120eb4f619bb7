import QtQuick
import Movara.Shared
import Movara.CoachDashboard

// The organisation's enquiries as a paged table, newest first; a row opens the enquiry.
DataConnectLazyListView {
    id: root
    required property LeadsTabViewModel tab

    objectName: "leadsTab"
    model: root.tab.list
}
