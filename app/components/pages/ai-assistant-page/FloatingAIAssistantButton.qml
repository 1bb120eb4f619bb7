import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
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
    // panel, tooltip and spinner is a fair share of a page's first build.
    Loader {
        objectName: "assistantContent"
        anchors.fill: parent
        active: button.shown && root.allowed
        sourceComponent: Item {
            MouseArea {
                objectName: "assistantOutsideLayer"
                anchors.fill: parent
                visible: button.isChatOpen
                onClicked: button.hideChat()
            }

            MyCard {
                id: panel
                objectName: "assistantPanel"
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: 16 + 4; bottomMargin: root.bottomOffset + 4 }
                width: button.isChatOpen ? button.panelWidth(root.windowWidth) : 0
                height: button.isChatOpen ? button.panelHeight(root.windowHeight) : 0
                visible: width > 0
                elevation: 20
                radius: 20
                clip: true
                Behavior on width { NumberAnimation { duration: 200 } }
                Behavior on height { NumberAnimation { duration: 200 } }
                // Takes the taps on the panel so that the layer behind does not close it.
                MouseArea { anchors.fill: parent }
                Loader {
                    anchors.fill: parent
                    active: button.chatPage !== null
                    sourceComponent: AIAssistantFullscreenPage { model: button.chatPage }
                }
            }

            RoundButton {
                id: fab
                objectName: "assistantFab"
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: 16; bottomMargin: root.bottomOffset }
                width: 56
                height: 56
                enabled: !button.isChatOpen
                opacity: button.isChatOpen ? 0 : 1
                scale: button.isChatOpen ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 150 } }
                Behavior on scale { NumberAnimation { duration: 200 } }
                ToolTip.visible: hovered
                // The style's own round fill is drawn through a shadow layer that the software renderer does not
                // paint; the card draws its shadow only where it can and its fill everywhere.
                background: MyCard {
                    objectName: "assistantFabBackground"
                    radius: fab.width / 2
                    elevation: 6
                    color: fab.down ? Qt.darker(Theme.primaryAccent, 1.15)
                         : fab.hovered ? Qt.lighter(Theme.primaryAccent, 1.08) : Theme.primaryAccent
                }
                ToolTip.text: button.tooltip
                contentItem: Item {
                    BusyIndicator {
                        objectName: "aiFabLoading"
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        running: button.isLoading
                        visible: button.isLoading
                        Material.accent: Theme.colorForBackground(Theme.primaryAccent)
                    }
                    MaterialIcon {
                        objectName: "aiFabIcon"
                        anchors.centerIn: parent
                        visible: !button.isLoading
                        name: root.icon
                        size: 24
                        color: Theme.colorForBackground(Theme.primaryAccent)
                    }
                }
                onClicked: button.press()
            }
        }
    }
}
