import QtQuick
import Movara.Shared
import Movara.Texts

// The card of a day without a routine, as large as a routine card.
MyCard {
    id: root
    implicitWidth: 420
    implicitHeight: 140
    color: Theme.background05

    Rectangle {
        id: block
        width: height * 8 / 7
        height: root.height
        color: Theme.background10
    }
    Text {
        objectName: "restDayText"
        x: block.width + 12
        width: root.width - x - 12
        height: root.height
        verticalAlignment: Text.AlignVCenter
        text: Texts.routine.routineCardHorizontal.restDay
        color: Theme.text
        font.family: Theme.titleLarge.font.family
        font.pixelSize: 20
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        maximumLineCount: 1
    }
}
