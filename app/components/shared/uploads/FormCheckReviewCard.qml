import QtQuick

// The place that the exercise player and the workout overview keep for a form-check review; there is
// no review to show here, so it takes no space.
Item {
    objectName: "formCheckReviewCard"
    implicitWidth: 0
    implicitHeight: 0
}
