import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The frame of every landing page editor: the workspace's title bar as a sub-page with "Save", over a
// scrolling column of the editor's fields.
Rectangle {
    id: root
    property RoutedPage routedPage: null
    property string title
    default property alias content: form.data

    signal saveClicked()

    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.title
        isMainNavigation: false
        routedPage: root.routedPage
        actions: Component {
            KitFilledButton {
                objectName: "landingEditorSave"
                iconName: "done"
                text: Texts.organization.landingEditor.frame.save
                onClicked: root.saveClicked()
            }
        }
    }

    Flickable {
        id: body
        objectName: "landingEditorBody"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: container.implicitHeight + 2 * Theme.spacing.l
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ResponsiveContainer {
            id: container
            x: Theme.spacing.l
            y: Theme.spacing.l
            width: body.width - 2 * Theme.spacing.l

            ColumnLayout {
                id: form
                spacing: Theme.spacing.l
            }
        }
    }
}
