import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AiAssistantPage

// What the floating assistant button shows while it is offered: the round button, the chat panel it opens on
// wide windows and the layer beside the panel that closes it. Made by its address, so that the panel's and
// the chat's types are read when the assistant is first offered, not with every page that carries the button.
Item {
    id: root
    required property FloatingAIAssistantButtonModel button
    required property real bottomOffset
    required property string icon
    required property real windowWidth
    required property real windowHeight

    MouseArea {
        objectName: "assistantOutsideLayer"
        anchors.fill: parent
        visible: root.button.isChatOpen
        onClicked: root.button.hideChat()
    }

    MyCard {
        id: panel
        objectName: "assistantPanel"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 16 + 4; bottomMargin: root.bottomOffset + 4 }
        width: root.button.isChatOpen ? root.button.panelWidth(root.windowWidth) : 0
        height: root.button.isChatOpen ? root.button.panelHeight(root.windowHeight) : 0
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
            active: root.button.chatPage !== null
            sourceComponent: AIAssistantFullscreenPage { model: root.button.chatPage }
        }
    }

    RoundButton {
        id: fab
        objectName: "assistantFab"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 16; bottomMargin: root.bottomOffset }
        width: 56
        height: 56
        enabled: !root.button.isChatOpen
        opacity: root.button.isChatOpen ? 0 : 1
        scale: root.button.isChatOpen ? 0 : 1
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
        ToolTip.text: root.button.tooltip
        contentItem: Item {
            BusyIndicator {
                objectName: "aiFabLoading"
                anchors.centerIn: parent
                width: 22
                height: 22
                running: root.button.isLoading
                visible: root.button.isLoading
                Material.accent: Theme.colorForBackground(Theme.primaryAccent)
            }
            MaterialIcon {
                objectName: "aiFabIcon"
                anchors.centerIn: parent
                visible: !root.button.isLoading
                name: root.icon
                size: 24
                color: Theme.colorForBackground(Theme.primaryAccent)
            }
        }
        onClicked: root.button.press()
    }
}
