import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AiAssistantPage

// The conversation, oldest first; it scrolls to the newest message after every change.
Rectangle {
    id: root
    required property AIAssistantPageViewModel model

    color: Theme.background00

    BusyIndicator {
        anchors.centerIn: parent
        visible: list.count === 0
        Material.accent: Theme.primaryAccent
    }

    ListView {
        id: list
        objectName: "aiMessages"
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        clip: true
        model: root.model.messages
        // Set by each change of the conversation: cards and Markdown that settle their height afterwards
        // keep the newest message in view, until the user scrolls.
        property bool followEnd: true
        onContentHeightChanged: if (list.followEnd) Qt.callLater(list.scrollToBottom)
        onMovementStarted: list.followEnd = false
        delegate: AIMessageBubble {
            width: list.width
            page: root.model
        }
        NumberAnimation {
            id: toBottom
            target: list
            property: "contentY"
            duration: 300
            easing.type: Easing.OutCubic
        }
        function scrollToBottom() {
            toBottom.stop()
            toBottom.from = list.contentY
            const end = Math.max(list.originY, list.originY + list.contentHeight - list.height)
            if (Math.abs(end - list.contentY) < 1 && !toBottom.running)
                return
            toBottom.to = end
            toBottom.start()
        }
    }

    Connections {
        target: root.model
        function onScrollToBottomRequested() {
            list.followEnd = true
            Qt.callLater(list.scrollToBottom)
        }
    }
    Component.onCompleted: Qt.callLater(list.scrollToBottom)
}
