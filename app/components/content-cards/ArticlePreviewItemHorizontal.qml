import QtQuick
import Movara.Shared
import Movara.ContentCards

// The compact card of one lecture: an article symbol, its title and up to two lines of its body, and a
// chevron; a tap opens the lecture.
MyCard {
    id: root
    required property articleRecord tutor
    // Without its own tap handling the caller leaves this on and the lecture opens.
    property bool opensPage: true

    signal articleTapped()

    implicitWidth: 420
    implicitHeight: 80
    color: Theme.foreground
    tappable: true
    onTapped: {
        if (root.opensPage)
            ContentLinks.openLecture(root.tutor.id)
        root.articleTapped()
    }

    Row {
        x: 12
        y: 12
        width: root.width - 24
        height: root.height - 24
        spacing: 12
        Rectangle {
            width: 56
            height: 56
            anchors.verticalCenter: parent.verticalCenter
            radius: 8
            color: Qt.alpha(Theme.secondaryAccent, 0.2)
            MaterialIcon { anchors.centerIn: parent; name: "article"; size: 28; color: Theme.secondaryAccent }
        }
        Column {
            width: parent.width - 56 - 24 - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                objectName: "articleTitle"
                width: parent.width
                text: root.tutor.title
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.titleSmall.font
                color: Theme.text
            }
            Text {
                objectName: "articleBody"
                visible: root.tutor.body.length > 0
                width: parent.width
                text: root.tutor.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                font: Theme.bodySmall.font
                color: Theme.textAlpha
            }
        }
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; size: 24; color: Theme.textAlpha }
    }
}
