import QtQuick
import Movara.Shared
import Movara.ManageSchedulePage

// One week of the builder: its heading on an accent band and seven columns of day cells, the columns past
// the phase's last day left empty.
Column {
    id: root
    required property PhaseScheduleBuilderPageViewModel page
    required property string weekTitle
    required property var weekDays

    spacing: Theme.spacing.s

    Rectangle {
        width: root.width
        height: 36
        radius: 8
        color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.08)
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.spacing.m
            spacing: Theme.spacing.s
            MaterialIcon { name: "date_range"; size: Theme.sizes.iconSmall; color: Theme.primaryAccent }
            Text {
                objectName: "weekTitle"
                text: root.weekTitle
                color: Theme.primaryAccent
                font: Theme.titleSmall.font
            }
        }
    }

    Row {
        id: columns
        spacing: Theme.spacing.s
        readonly property real columnWidth: (root.width - 6 * spacing) / 7
        Repeater {
            model: root.weekDays
            delegate: Loader {
                id: cell
                required property int modelData
                width: columns.columnWidth
                sourceComponent: cell.modelData >= 0 ? dayCell : emptyColumn
                Component {
                    id: dayCell
                    PhaseScheduleDayItem { model: root.page.dayItem(cell.modelData) }
                }
                Component {
                    id: emptyColumn
                    Item { implicitHeight: 200 }
                }
            }
        }
    }
}
