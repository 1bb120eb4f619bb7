import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CoachDashboard

// The organisation's exercise templates, paged; "New Exercise Template" and the empty state's button open
// the create menu. While the template pages cannot be read it says what brings them.
Item {
    id: root
    required property ExercisesTemplateTabLazyViewModel tab

    objectName: "templatesTab"
    // The cells follow the window's width, not the list's.
    readonly property real screenWidth: root.Window.width
    onScreenWidthChanged: root.tab.setScreenWidth(root.screenWidth)
    Component.onCompleted: root.tab.setScreenWidth(root.screenWidth)

    DataConnectLazyListView {
        anchors.fill: parent
        model: root.tab.list
        actions: Component {
            ResponsiveFilledButton {
                objectName: "newTemplateButton"
                icon: "add"
                label: root.tab.texts.create
                availableWidth: root.width
                onPressed: root.tab.openCreateMenu()
            }
        }
        emptyAction: Component {
            KitFilledButton {
                objectName: "createFirstTemplateButton"
                iconName: "add"
                text: root.tab.texts.createFirst
                onClicked: root.tab.openCreateMenu()
            }
        }
    }
}
