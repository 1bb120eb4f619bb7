import QtQuick
import Movara.Shared
import Movara.QuestionnairePage

// A main lift's card: its preview picture, 110 square and cropped to fill, then its title, which shrinks
// from 16 down to 12 points when it does not fit. Drawn in the accent while selected.
MyCard {
    id: root
    property string title
    property string imageUrl
    property bool selected: false

    signal tap()

    readonly property color fill: root.selected ? Theme.primaryAccent : Theme.foreground

    implicitHeight: 110
    height: 110
    radius: 20
    color: root.fill
    tappable: true
    onTapped: root.tap()

    content: Row {
        width: root.width
        height: root.height
        spacing: 16
        QuestionnaireExercisePreviewImage {
            width: 110
            height: 110
            radius: 20
            imageUrl: root.imageUrl
        }
        Text {
            objectName: "liftTitle"
            width: parent.width - 110 - 2 * parent.spacing
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: root.title
            color: Theme.colorForBackground(root.fill)
            font.family: Theme.titleMedium.font.family
            font.weight: Theme.titleMedium.font.weight
            font.pixelSize: 16
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
}
