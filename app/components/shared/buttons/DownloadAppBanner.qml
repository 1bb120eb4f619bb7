import QtQuick

// The place of a banner that pointed to the mobile app; on the desktop it takes no room.
Item {
    implicitWidth: 0
    implicitHeight: 0
}
