import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtMultimedia
import Movara.Shared

// The trimming page over the whole window: the video (turned and mirrored as it will be rendered) with a
// drawing over it, play, mute, a trim bar of thumbnails, and finish (render, then close with the video) or
// close without a result.
Rectangle {
    id: root
    required property VideoEditPageModel model
    readonly property bool editing: root.model.phase === VideoEditPageModel.Editing
    readonly property bool turnedSideways: root.model.quarterTurns % 2 === 1
    readonly property size shown: root.turnedSideways
        ? Qt.size(root.model.displaySize.height, root.model.displaySize.width) : root.model.displaySize

    color: "black"
    implicitWidth: 1280
    implicitHeight: 800

    BusyIndicator {
        objectName: "videoEditLoading"
        anchors.centerIn: parent
        visible: !root.editing && root.model.loadError === ""
        running: visible
        Material.accent: "white"
    }

    // After a failed opening: the reason and the way out.
    ColumnLayout {
        objectName: "videoEditLoadFailed"
        anchors.centerIn: parent
        visible: root.model.loadError !== ""
        spacing: Theme.spacing.m
        Label {
            Layout.maximumWidth: root.width * 0.8
            text: root.model.loadError
            color: "white"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            objectName: "videoEditLeave"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Close")
            onClicked: root.model.close()
        }
    }

    RowLayout {
        id: toolbar
        objectName: "videoEditToolbar"
        visible: root.editing
        width: parent.width
        height: 56
        spacing: Theme.spacing.s
        ToolButton {
            objectName: "videoEditClose"
            Layout.leftMargin: Theme.spacing.xs
            contentItem: MaterialIcon { name: "close"; color: "white" }
            onClicked: root.model.close()
        }
        ToolButton {
            objectName: "videoEditTurn"
            contentItem: MaterialIcon { name: "rotate_right"; color: "white" }
            onClicked: root.model.turn()
        }
        ToolButton {
            objectName: "videoEditFlip"
            contentItem: MaterialIcon { name: "flip"; color: "white" }
            onClicked: root.model.flip()
        }
        Item { Layout.fillWidth: true }
        Repeater {
            model: root.model.ink.palette
            delegate: Rectangle {
                required property color modelData
                required property int index
                objectName: "videoPenColor" + index
                width: 24
                height: 24
                radius: 12
                color: modelData
                border.width: Qt.colorEqual(root.model.ink.color, modelData) ? 3 : 1
                border.color: Qt.colorEqual(root.model.ink.color, modelData) ? Theme.primaryAccent : "#80FFFFFF"
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.model.ink.color = parent.modelData
                }
            }
        }
        Item { Layout.fillWidth: true }
        ToolButton {
            objectName: "videoEditUndo"
            enabled: root.model.ink.canUndo
            contentItem: MaterialIcon { name: "undo"; color: "white"; opacity: parent.enabled ? 1 : 0.4 }
            onClicked: root.model.ink.undo()
        }
        ToolButton {
            objectName: "videoEditDone"
            Layout.rightMargin: Theme.spacing.xs
            enabled: !root.model.generating
            contentItem: MaterialIcon { name: "check"; color: "white"; opacity: parent.enabled ? 1 : 0.4 }
            onClicked: ink.grabToImage(result => root.model.finish({ overlay: result.image }))
        }
    }

    Item {
        id: stage
        visible: root.editing
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: controls.top
        clip: true

        // The picture at its rendered size, scaled to fit: the drawing is kept in the rendered picture's pixels.
        Item {
            id: sheet
            objectName: "videoEditSheet"
            readonly property real fit: root.shown.width > 0
                ? Math.min(stage.width / root.shown.width, stage.height / root.shown.height) : 1
            width: root.shown.width
            height: root.shown.height
            scale: sheet.fit
            transformOrigin: Item.TopLeft
            x: (stage.width - width * scale) / 2
            y: (stage.height - height * scale) / 2

            VideoOutput {
                id: surface
                objectName: "videoEditSurface"
                anchors.centerIn: parent
                width: root.model.displaySize.width
                height: root.model.displaySize.height
                fillMode: VideoOutput.Stretch
                rotation: root.model.quarterTurns * 90
                transform: Scale {
                    origin.x: surface.width / 2
                    xScale: root.model.flipHorizontal ? -1 : 1
                }
            }
            Binding {
                target: root.model.mediaPlayer
                when: root.model.mediaPlayer !== null
                property: "videoOutput"
                value: surface
            }
            Canvas {
                id: ink
                objectName: "videoEditInk"
                anchors.fill: parent
                onPaint: {
                    const context = getContext("2d");
                    context.clearRect(0, 0, width, height);
                    context.lineCap = "round";
                    context.lineJoin = "round";
                    for (const stroke of root.model.ink.strokes) {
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
                    target: root.model.ink
                    function onStrokesChanged() { ink.requestPaint(); }
                }
            }
            MouseArea {
                objectName: "videoEditDrawArea"
                anchors.fill: parent
                cursorShape: Qt.CrossCursor
                onPressed: mouse => root.model.ink.beginStroke(mouse.x, mouse.y, 4 / sheet.fit)
                onPositionChanged: mouse => root.model.ink.extendStroke(mouse.x, mouse.y)
            }
        }

        Rectangle {
            objectName: "videoEditRendering"
            anchors.centerIn: parent
            visible: root.model.generating
            width: 64
            height: 64
            radius: 12
            color: "#B0000000"
            BusyIndicator { anchors.centerIn: parent; running: parent.visible; Material.accent: "white" }
        }
    }

    ColumnLayout {
        id: controls
        visible: root.editing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacing.s
        spacing: Theme.spacing.xs

        Label {
            objectName: "videoEditRenderError"
            visible: root.model.renderError !== ""
            text: root.model.renderError
            color: Theme.error
        }
        RowLayout {
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "videoEditPlay"
                contentItem: MaterialIcon { name: root.model.playing ? "pause" : "play_arrow"; color: "white" }
                onClicked: root.model.playing ? root.model.pause() : root.model.play()
            }
            ToolButton {
                objectName: "videoEditMute"
                contentItem: MaterialIcon { name: root.model.muted ? "volume_off" : "volume_up"; color: "white" }
                onClicked: root.model.setMuted(!root.model.muted)
            }
            TrimBar {
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                model: root.model
            }
        }
    }

    // The trim bar: seven thumbnails, two handles and the play time.
    component TrimBar: Item {
        id: bar
        required property VideoEditPageModel model
        readonly property real msPerPixel: bar.model.durationMs > 0 && width > 0 ? bar.model.durationMs / width : 1
        property real dragStart: bar.model.spanStartMs
        property real dragEnd: bar.model.spanEndMs

        Row {
            objectName: "videoEditThumbnails"
            anchors.fill: parent
            Repeater {
                model: bar.model.thumbnails
                delegate: Image {
                    required property string modelData
                    width: bar.width / 7
                    height: bar.height
                    source: modelData
                    fillMode: Image.PreserveAspectCrop
                }
            }
        }
        Rectangle {
            objectName: "videoEditSpan"
            x: bar.dragStart / bar.msPerPixel
            width: Math.max(0, (bar.dragEnd - bar.dragStart) / bar.msPerPixel)
            height: bar.height
            color: "transparent"
            border.width: 3
            border.color: Theme.primaryAccent
        }
        Rectangle {
            objectName: "videoEditPlayhead"
            width: 2
            height: bar.height
            color: "white"
            x: bar.model.playTimeMs / bar.msPerPixel
            Behavior on x { NumberAnimation { duration: 600 } }
        }
        TrimHandle { objectName: "videoEditStartHandle"; bar: bar; isStart: true }
        TrimHandle { objectName: "videoEditEndHandle"; bar: bar; isStart: false }
    }

    // A handle of the trim bar.
    component TrimHandle: Rectangle {
        id: handle
        required property var bar
        required property bool isStart
        width: 14
        height: handle.bar.height
        radius: 4
        color: Theme.primaryAccent
        x: (handle.isStart ? handle.bar.dragStart : handle.bar.dragEnd) / handle.bar.msPerPixel - (handle.isStart ? 0 : width)
        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            cursorShape: Qt.SizeHorCursor
            onPressed: handle.bar.model.spanChanging()
            onPositionChanged: mouse => {
                const atMs = Math.max(0, Math.min(handle.bar.model.durationMs,
                    mapToItem(handle.bar, mouse.x, 0).x * handle.bar.msPerPixel));
                if (handle.isStart)
                    handle.bar.dragStart = Math.min(atMs, handle.bar.dragEnd - handle.bar.model.shortestSpanMs);
                else
                    handle.bar.dragEnd = Math.max(atMs, handle.bar.dragStart + handle.bar.model.shortestSpanMs);
            }
            onReleased: {
                handle.bar.model.setSpan(handle.bar.dragStart, handle.bar.dragEnd);
                handle.bar.dragStart = Qt.binding(() => handle.bar.model.spanStartMs);
                handle.bar.dragEnd = Qt.binding(() => handle.bar.model.spanEndMs);
            }
        }
    }
}
