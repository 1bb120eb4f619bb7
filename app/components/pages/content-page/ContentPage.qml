import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.Router
import Movara.ContentPage

// The Search tab: the app bar with the tab bar over the platform's content catalogues, and the active tab's
// page from the content route's own navigator. On wide windows the bar's title is the large tab bar, which
// drives the main tabs of the shell, never this page's.
Page {
    id: root
    required property ContentPageViewModel model
    required property RoutedPage routedPage

    background: Rectangle { color: Theme.appBarBackground }
    Component.onCompleted: root.model.tabsRouter = root.routedPage.childRouter

    Rectangle {
        anchors.fill: parent
        color: Theme.background00

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            ResponsiveSliverAppBar {
                id: appBar
                objectName: "contentAppBar"
                Layout.fillWidth: true
                title: Texts.app.navigation.search
                bottomBar: TabBar {
                    objectName: "contentTabBar"
                    currentIndex: root.model.currentIndex
                    Material.background: Theme.appBarBackground
                    Repeater {
                        model: [Texts.app.navigation.workouts, Texts.app.navigation.exercises, Texts.app.navigation.lectures]
                        delegate: TabButton {
                            id: tab
                            required property int index
                            required property string modelData
                            objectName: "contentTab" + tab.index
                            text: tab.modelData
                            onClicked: root.model.selectTab(tab.index)
                        }
                    }
                }
            }

            AutoRouterView {
                objectName: "contentTabs"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                router: root.routedPage.childRouter
            }
        }
    }
}
