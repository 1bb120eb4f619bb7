import QtQuick
import QtQuick.Shapes
import Movara.Shared
import Movara.Texts

// The running interval in the corner: a ring that fills as the seconds in its middle count down.
Rectangle {
    id: root
    required property int remaining
    required property real progress

    implicitWidth: cardRow.implicitWidth + 36
    implicitHeight: cardRow.implicitHeight + 24
    radius: 16
    color: Qt.rgba(0, 0, 0, 0.65)

    Row {
        id: cardRow
        anchors.centerIn: parent
        spacing: 12
        Item {
            width: 36
            height: 36
            anchors.verticalCenter: parent.verticalCenter
            Shape {
                anchors.fill: parent
                layer.enabled: true
                layer.samples: 4
                ShapePath {
                    strokeColor: Qt.rgba(1, 1, 1, 0.24)
                    strokeWidth: 3.5
                    fillColor: "transparent"
                    PathAngleArc { centerX: 18; centerY: 18; radiusX: 16; radiusY: 16; startAngle: 0; sweepAngle: 360 }
                }
                ShapePath {
                    strokeColor: Theme.primaryAccent
                    strokeWidth: 3.5
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc { centerX: 18; centerY: 18; radiusX: 16; radiusY: 16; startAngle: -90; sweepAngle: 360 * root.progress }
                }
            }
            Text {
                objectName: "countdownRemaining"
                anchors.centerIn: parent
                text: root.remaining
                color: "white"
                font.pixelSize: 13
                font.bold: true
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.app.followAlongPlayer.interval
            color: "white"
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
    }
}
