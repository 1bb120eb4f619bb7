import QtQuick
import QtQuick.Layouts
import Movara.Shared

// The frame of a graph page: a bar with the way back and the title above the page's body.
Rectangle {
    id: root
    required property string title
    default property alias body: content.data

    signal back()

    color: Theme.background00

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing.s }
        RowIconButton {
            objectName: "back"
            icon: "arrow_back"
            implicitWidth: 48
            implicitHeight: 48
            onClicked: root.back()
        }
        Text {
            objectName: "pageTitle"
            Layout.fillWidth: true
            text: root.title
            font: Theme.appBarTitle.font
            color: Theme.text
            elide: Text.ElideRight
        }
    }
    Item {
        id: content
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: Theme.spacing.s }
        clip: true
    }
}
