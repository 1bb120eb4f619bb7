import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The client's statistics block: the training statistics, rebuilt after each workout of the client, and the
// client's activity feed below them.
Column {
    id: root
    required property CoachClientPageViewModel model

    objectName: "clientStatistics"
    spacing: 16

    ClientActivitiesWidget {
        width: root.width
        model: root.model.activities
    }
}
