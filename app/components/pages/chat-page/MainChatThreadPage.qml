import QtQuick
import Movara.Shared
import Movara.ChatPage

// A conversation: the chat thread page over the thread state that its page model made for it.
ChatThreadPage {
    id: root
    required property ChatPageModel model

    objectName: "mainChatThreadPage"
    page: root.model
}
