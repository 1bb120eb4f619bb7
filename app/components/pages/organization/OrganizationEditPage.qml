import QtQuick
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard
import Movara.Organization

// The selected organisation's settings: its team of coaches and the import of example content. From 1200
// pixels on the column keeps 16 pixels from the sides.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property OrganizationEditPageViewModel model
    property real windowWidth: root.Window.width

    readonly property bool wide: !Responsive.isMediumScreen(root.windowWidth)

    objectName: "organizationEditPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Texts.organization.settings.title
        routedPage: root.routedPage
    }

    Flickable {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: container.implicitHeight + 2 * Theme.spacing.l
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ResponsiveContainer {
            id: container
            y: Theme.spacing.l
            x: root.wide ? Theme.spacing.l : 0
            width: body.width - 2 * x
            disabled: !root.wide

            Column {
                spacing: Theme.spacing.l
                OrganizationTeam {
                    width: parent.width
                    model: root.model.team
                }
                UpdateExampleDataButton {
                    model: root.model.exampleData
                }
            }
        }
    }
}
