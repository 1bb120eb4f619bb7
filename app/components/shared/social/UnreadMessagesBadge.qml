import QtQuick
import Movara.Shared

// The unread messages of one thread, 8 pixels from what stands before it; nothing without any.
CountBadge {
    objectName: "unreadMessagesBadge"
    leftSpace: 8
}
