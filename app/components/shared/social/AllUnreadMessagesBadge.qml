import QtQuick
import Movara.Shared

// The messages the signed-in user has not read in any thread; nothing while there are none.
CountBadge {
    id: root
    objectName: "allUnreadMessagesBadge"
    count: unread.count
    rightSpace: 4

    AllUnreadMessagesModel { id: unread }
}
