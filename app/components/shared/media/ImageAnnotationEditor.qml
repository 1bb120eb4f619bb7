import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// The annotation editor over the whole window: draw on a picture with a pen of a few colours, undo, and
// finish (the picture with its drawing at its own size) or close without a result.
Rectangle {
    id: root
    required property ImageAnnotationEditorModel model

    color: "black"
    implicitWidth: 800
    implicitHeight: 600

    RowLayout {
        id: toolbar
        objectName: "editorToolbar"
        width: parent.width
        height: 56
        spacing: Theme.spacing.s
        ToolButton {
            objectName: "editorClose"
            Layout.leftMargin: Theme.spacing.xs
            contentItem: MaterialIcon { name: "close"; color: "white" }
            onClicked: root.model.close()
        }
        Item { Layout.fillWidth: true }
        Repeater {
            model: root.model.palette
            delegate: Rectangle {
                required property color modelData
                required property int index
                objectName: "penColor" + index
                width: 24
                height: 24
                radius: 12
                color: modelData
                border.width: Qt.colorEqual(root.model.color, modelData) ? 3 : 1
                border.color: Qt.colorEqual(root.model.color, modelData) ? Theme.primaryAccent : "#80FFFFFF"
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.model.color = parent.modelData
                }
            }
        }
        Item { Layout.fillWidth: true }
        ToolButton {
            objectName: "editorUndo"
            enabled: root.model.canUndo
            contentItem: MaterialIcon { name: "undo"; color: "white"; opacity: parent.enabled ? 1 : 0.4 }
            onClicked: root.model.undo()
        }
        ToolButton {
            objectName: "editorDone"
            Layout.rightMargin: Theme.spacing.xs
            enabled: picture.status === Image.Ready
            contentItem: MaterialIcon { name: "check"; color: "white"; opacity: parent.enabled ? 1 : 0.4 }
            onClicked: sheet.grabToImage(result => root.model.finish(result.image))
        }
    }

    Item {
        id: stage
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true

        BusyIndicator {
            anchors.centerIn: parent
            visible: picture.status === Image.Loading
            running: visible
            Material.accent: "white"
        }

        // The picture at its own size, scaled to fit: strokes are kept and drawn in the picture's pixels.
        Item {
            id: sheet
            objectName: "editorSheet"
            readonly property real fit: picture.implicitWidth > 0
                ? Math.min(stage.width / picture.implicitWidth, stage.height / picture.implicitHeight) : 1
            width: picture.implicitWidth
            height: picture.implicitHeight
            scale: sheet.fit
            transformOrigin: Item.TopLeft
            x: (stage.width - width * scale) / 2
            y: (stage.height - height * scale) / 2

            Image {
                id: picture
                objectName: "editorPicture"
                source: root.model.source
                asynchronous: true
                cache: false
            }
            Canvas {
                id: ink
                objectName: "editorInk"
                anchors.fill: parent
                onPaint: {
                    const context = getContext("2d");
                    context.clearRect(0, 0, width, height);
                    context.lineCap = "round";
                    context.lineJoin = "round";
                    for (const stroke of root.model.strokes) {
                        const points = stroke.points;
                        context.strokeStyle = stroke.color;
                        context.lineWidth = stroke.width;
                        context.beginPath();
                        context.moveTo(points[0], points[1]);
                        for (let i = 2; i < points.length; i += 2)
                            context.lineTo(points[i], points[i + 1]);
                        if (points.length === 2)
                            context.lineTo(points[0] + 0.1, points[1]);
                        context.stroke();
                    }
                }
                Connections {
                    target: root.model
                    function onStrokesChanged() { ink.requestPaint(); }
                }
            }
            MouseArea {
                objectName: "editorDrawArea"
                anchors.fill: parent
                cursorShape: Qt.CrossCursor
                // The pen is four screen pixels wide whatever the picture's scale.
                onPressed: mouse => root.model.beginStroke(mouse.x, mouse.y, 4 / sheet.fit)
                onPositionChanged: mouse => root.model.extendStroke(mouse.x, mouse.y)
            }
        }
    }
}
