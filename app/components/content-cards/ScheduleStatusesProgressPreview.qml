import QtQuick
import Movara.Shared
import Movara.ContentCards

// One card stacking a progress tile per running schedule of a user (the signed-in one unless a user or a
// list is given), with the create-program button first when there are none and the caller allows it.
MyCard {
    id: root
    // The user's id; empty for the signed-in user.
    property string userId: ""
    // A given list of schedule records replaces the user's; undefined for none.
    property var schedules: undefined
    property bool allowCreate: false

    readonly property bool given: root.schedules !== undefined && root.schedules !== null
    readonly property var shown: root.given ? root.schedules : cached.list

    signal changeRequested()

    implicitWidth: 420
    implicitHeight: column.implicitHeight

    QtObject {
        id: cached
        // A given list replaces the user's, which is then not read at all.
        property var list: root.given ? [] : ContentLinks.schedulesOf(root.userId)
        function reload() {
            if (!root.given)
                cached.list = ContentLinks.schedulesOf(root.userId)
        }
    }
    Connections {
        target: ContentLinks
        function onSchedulesChanged() { cached.reload() }
    }

    Column {
        id: column
        width: root.width
        Loader {
            active: root.shown.length === 0 && root.allowCreate
            visible: active
            width: parent.width
            sourceComponent: CreateScheduleButton { objectName: "createScheduleButton" }
        }
        Repeater {
            objectName: "scheduleTiles"
            model: root.shown
            delegate: ScheduleStatusProgressPreview {
                required property var modelData
                width: column.width
                schedule: modelData
                onChangeRequested: root.changeRequested()
            }
        }
    }
}
