import QtQuick

// The submission section of the form before submission: it holds nothing and keeps no room.
Item {
    objectName: "reviewSubmissionSection"
    implicitHeight: 0
}
