import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts

// "Program Not Found" with the way to the program list.
Column {
    id: root
    objectName: "programPageNotFound"
    signal findPrograms()
    spacing: 0

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: Texts.program.programPage.programNotFound
        font.pixelSize: 18
        font.bold: true
        color: Theme.text
    }
    Item { width: 1; height: 8 }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: Texts.program.programPage.programNotFoundMessage
        font.pixelSize: 14
        color: Theme.mutedText
    }
    Item { width: 1; height: 16 }
    Button {
        objectName: "findPrograms"
        anchors.horizontalCenter: parent.horizontalCenter
        text: Texts.program.programPage.findPrograms
        onClicked: root.findPrograms()
    }
}
