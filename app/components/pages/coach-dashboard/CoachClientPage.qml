import QtQuick
import Movara.Router
import Movara.Shared
import Movara.CoachDashboard
import Movara.AiAssistantPage

// The coach's page of one client, over the client state its model made for it.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property CoachClientPageViewModel model
    // The window's width decides; views in tests pass their own.
    property real windowWidth: root.Window.width

    objectName: "coachClientPage"
    color: Theme.background00

    Binding { target: root.model; property: "objectName"; value: "coachClientPageModel" }
    onWindowWidthChanged: root.model.setWindowWidth(root.windowWidth)
    Component.onCompleted: root.model.setWindowWidth(root.windowWidth)

    CoachClientPageContent {
        anchors.fill: parent
        model: root.model
        routedPage: root.routedPage
    }

    FloatingAIAssistantButton {
        anchors.fill: parent
        allowed: !root.model.isLoading
        instanceId: "default"
        page: root.model.assistantPageContext
        clientId: root.model.uid
        bottomOffset: 50
        windowWidth: root.windowWidth
    }
}
