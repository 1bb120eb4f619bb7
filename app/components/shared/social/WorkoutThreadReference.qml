import QtQuick
import Movara.Shared

// The performed workout a message refers to, in a card; a tap opens the workout's discussion in the main
// feed and its log inside a reply thread.
Item {
    id: root
    property alias feed: reference.feed
    property alias messageId: reference.messageId
    readonly property WorkoutReferenceModel model: reference

    objectName: "workoutThreadReference"
    implicitHeight: card.implicitHeight

    WorkoutReferenceModel { id: reference }

    MyCard {
        id: card
        objectName: "workoutReferenceCard"
        width: root.width
        implicitHeight: preview.implicitHeight
        color: Theme.background05
        radius: 8
        tappable: true
        onTapped: reference.open()
        WorkoutLogPreview {
            id: preview
            width: card.width
            model: reference
        }
    }
}
