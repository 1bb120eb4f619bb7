import QtQuick
import Movara.AiAssistantPage

// The floating assistant button in a page's bottom-right corner, with the chat panel it opens on wide
// windows. The caller stacks it over the page and lets it fill the page; it takes taps only on its button,
// and while the panel is open also beside the panel, which closes it. Absent while the assistant is off.
Item {
    id: root
    // The page's AssistantPageContext, when it gives the assistant its data.
    property QtObject page: null
    property string instanceId: "default"
    property bool isGlobal: false
    property string clientId
    property real bottomOffset: 50
    property string icon: "auto_awesome"
    property string label
    // The window's size decides; views in tests pass their own.
    property real windowWidth: root.Window.width
    property real windowHeight: root.Window.height
    // The page's own conditions for offering the assistant at all.
    property bool allowed: true
    readonly property alias buttonModel: button

    objectName: "floatingAssistantButton"
    visible: button.shown && root.allowed

    FloatingAIAssistantButtonModel {
        id: button
        buttons: AIAssistantButtons
        instanceId: root.instanceId
        isGlobal: root.isGlobal
        clientId: root.clientId
        label: root.label
        windowWidth: root.windowWidth
        page: root.page
    }

    // Made only while offered: most pages carry the button and most users never see it, and a button with its
    // panel, tooltip and spinner is a fair share of a page's first build. Made by its address, so that none of
    // their types is read before the assistant is first offered.
    Loader {
        objectName: "assistantContent"
        anchors.fill: parent
        active: button.shown && root.allowed
        Component.onCompleted: setSource("parts/FloatingAssistantContent.qml", {
            button: button,
            bottomOffset: Qt.binding(() => root.bottomOffset),
            icon: Qt.binding(() => root.icon),
            windowWidth: Qt.binding(() => root.windowWidth),
            windowHeight: Qt.binding(() => root.windowHeight)
        })
    }
}
