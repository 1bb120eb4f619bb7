import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtMultimedia
import Movara.Shared

// The trimming page over the whole window: the video (cropped, turned and mirrored as it will be rendered)
// with a drawing over it; the tools (draw, crop, colour filter, blur), play, mute, a trim bar of thumbnails,
// and finish (render, then close with the video) or close without a result.
Rectangle {
    id: root
    required property VideoEditPageModel model
    readonly property bool editing: root.model.phase === VideoEditPageModel.Editing

    color: "black"
    // Light controls on the black page.
    Material.theme: Material.Dark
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
        ToolSeparator {}
        Repeater {
            model: [
                { tool: VideoEditPageModel.Draw, icon: "brush", name: "Draw" },
                { tool: VideoEditPageModel.Crop, icon: "crop", name: "Crop" },
                { tool: VideoEditPageModel.Filter, icon: "photo_filter", name: "Filter" },
                { tool: VideoEditPageModel.Blur, icon: "blur_on", name: "Blur" }
            ]
            delegate: ToolButton {
                required property var modelData
                objectName: "videoEditTool" + modelData.name
                checkable: true
                checked: root.model.tool === modelData.tool
                ToolTip.visible: hovered
                ToolTip.text: modelData.name
                contentItem: MaterialIcon {
                    name: parent.modelData.icon
                    color: parent.checked ? Theme.primaryAccent : "white"
                }
                onClicked: root.model.tool = modelData.tool
            }
        }
        Item { Layout.fillWidth: true }
        Repeater {
            model: root.model.tool === VideoEditPageModel.Draw ? root.model.ink.palette : []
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
            ToolTip.visible: hovered
            // While cropping the check applies the crop; the drawing is grabbed only at the rendered size.
            ToolTip.text: sheet.cropping ? qsTr("Apply crop") : qsTr("Finish")
            contentItem: MaterialIcon { name: "check"; color: "white"; opacity: parent.enabled ? 1 : 0.4 }
            onClicked: {
                if (sheet.cropping)
                    root.model.tool = VideoEditPageModel.Draw;
                else
                    ink.grabToImage(result => root.model.finish({ overlay: result.image }));
            }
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

        // The picture at its rendered size (the whole turned picture while cropping), scaled to fit: the
        // drawing and the crop frame are kept in the picture's own pixels.
        Item {
            id: sheet
            objectName: "videoEditSheet"
            readonly property bool cropping: root.model.tool === VideoEditPageModel.Crop
            readonly property size area: sheet.cropping ? root.model.viewSize : root.model.outputSize
            // Room for the crop frame's handles, which reach past the picture's edges.
            readonly property real margin: sheet.cropping ? 16 : 0
            readonly property real fit: sheet.area.width > 0
                ? Math.min((stage.width - 2 * sheet.margin) / sheet.area.width,
                           (stage.height - 2 * sheet.margin) / sheet.area.height) : 1
            width: sheet.area.width
            height: sheet.area.height
            scale: sheet.fit
            transformOrigin: Item.TopLeft
            x: (stage.width - width * scale) / 2
            y: (stage.height - height * scale) / 2
            // While cropping the whole picture is shown and the frame's handles reach past its edges.
            clip: !sheet.cropping

            // The whole picture, turned and mirrored; moved so that the crop fills the sheet.
            Item {
                objectName: "videoEditPicture"
                x: sheet.cropping ? 0 : -root.model.cropRect.x
                y: sheet.cropping ? 0 : -root.model.cropRect.y
                width: root.model.viewSize.width
                height: root.model.viewSize.height

                Item {
                    id: upright
                    anchors.centerIn: parent
                    width: root.model.displaySize.width
                    height: root.model.displaySize.height
                    rotation: root.model.quarterTurns * 90
                    transform: Scale {
                        origin.x: upright.width / 2
                        xScale: root.model.flipHorizontal ? -1 : 1
                    }
                    VideoSurface {
                        id: surface
                        objectName: "videoEditSurface"
                        anchors.fill: parent
                        fillMode: VideoOutput.Stretch
                    }
                    // The filter and blur tools show their look on the frame at the play time; a playing video
                    // shows itself.
                    Image {
                        objectName: "videoEditLookStill"
                        anchors.fill: parent
                        visible: (root.model.tool === VideoEditPageModel.Filter || root.model.tool === VideoEditPageModel.Blur)
                                 && root.model.lookStill !== "" && !root.model.playing
                        source: visible ? root.model.lookStill : ""
                        fillMode: Image.Stretch
                        cache: false
                    }
                }
            }
            Binding {
                target: root.model.mediaPlayer
                when: root.model.mediaPlayer !== null
                property: "videoOutput"
                value: surface.sink
            }
            Canvas {
                id: ink
                objectName: "videoEditInk"
                anchors.fill: parent
                visible: !sheet.cropping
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
                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()
                Connections {
                    target: root.model.ink
                    function onStrokesChanged() { ink.requestPaint(); }
                }
            }
            MouseArea {
                objectName: "videoEditDrawArea"
                anchors.fill: parent
                enabled: root.model.tool === VideoEditPageModel.Draw
                cursorShape: Qt.CrossCursor
                onPressed: mouse => root.model.ink.beginStroke(mouse.x, mouse.y, 4 / sheet.fit)
                onPositionChanged: mouse => root.model.ink.extendStroke(mouse.x, mouse.y)
            }
            CropFrame {
                visible: sheet.cropping
                anchors.fill: parent
                model: root.model
                handleSize: 28 / sheet.fit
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

        ToolPanel {
            Layout.fillWidth: true
            model: root.model
        }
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

    // The chosen tool's choices: the crop's shapes, the colour filters with their look, or the blur's amount.
    component ToolPanel: Item {
        id: panel
        required property VideoEditPageModel model
        implicitHeight: panel.model.tool === VideoEditPageModel.Filter ? 112
                        : panel.model.tool === VideoEditPageModel.Draw ? 0 : 44
        visible: implicitHeight > 0

        Row {
            objectName: "videoEditCropAspects"
            visible: panel.model.tool === VideoEditPageModel.Crop
            anchors.centerIn: parent
            spacing: Theme.spacing.s
            Repeater {
                model: panel.model.cropAspectNames
                delegate: Button {
                    required property string modelData
                    required property int index
                    objectName: "videoEditCropAspect" + index
                    text: modelData
                    flat: true
                    font.bold: panel.model.cropAspect === index
                    Material.foreground: panel.model.cropAspect === index ? Theme.primaryAccent : "white"
                    onClicked: panel.model.setCropAspect(index)
                }
            }
        }

        ListView {
            objectName: "videoEditFilters"
            visible: panel.model.tool === VideoEditPageModel.Filter
            anchors.fill: parent
            orientation: ListView.Horizontal
            spacing: Theme.spacing.s
            model: panel.model.filters
            delegate: Column {
                required property var modelData
                required property int index
                objectName: "videoEditFilter" + index
                spacing: 4
                Rectangle {
                    width: 84
                    height: 84
                    radius: 6
                    color: "#303030"
                    border.width: panel.model.filterIndex === parent.index ? 3 : 0
                    border.color: Theme.primaryAccent
                    Image {
                        anchors.fill: parent
                        anchors.margins: 3
                        source: parent.parent.modelData.preview
                        fillMode: Image.PreserveAspectCrop
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: panel.model.setFilter(parent.parent.index)
                    }
                }
                Label {
                    width: 84
                    horizontalAlignment: Text.AlignHCenter
                    text: parent.modelData.name
                    color: "white"
                    elide: Text.ElideRight
                }
            }
        }

        RowLayout {
            visible: panel.model.tool === VideoEditPageModel.Blur
            anchors.fill: parent
            spacing: Theme.spacing.s
            MaterialIcon { name: "blur_on"; color: "white" }
            Slider {
                objectName: "videoEditBlur"
                Layout.fillWidth: true
                from: 0
                to: panel.model.maxBlur
                value: panel.model.blur
                onMoved: panel.model.blur = value
            }
            Label {
                text: panel.model.blur.toFixed(1)
                color: "white"
            }
        }
    }

    // The crop frame over the whole picture: dragged inside to move it, by its corners to resize it; the
    // model gets the frame when the user lets go.
    component CropFrame: Item {
        id: cropFrame
        required property VideoEditPageModel model
        required property real handleSize
        property rect frame: cropFrame.model.cropRect

        Connections {
            target: cropFrame.model
            function onChanged() { cropFrame.frame = cropFrame.model.cropRect; }
        }
        // The parts the render leaves out, dimmed.
        Repeater {
            model: [
                Qt.rect(0, 0, cropFrame.width, cropFrame.frame.y),
                Qt.rect(0, cropFrame.frame.y + cropFrame.frame.height, cropFrame.width,
                        cropFrame.height - cropFrame.frame.y - cropFrame.frame.height),
                Qt.rect(0, cropFrame.frame.y, cropFrame.frame.x, cropFrame.frame.height),
                Qt.rect(cropFrame.frame.x + cropFrame.frame.width, cropFrame.frame.y,
                        cropFrame.width - cropFrame.frame.x - cropFrame.frame.width, cropFrame.frame.height)
            ]
            delegate: Rectangle {
                required property rect modelData
                x: modelData.x
                y: modelData.y
                width: Math.max(0, modelData.width)
                height: Math.max(0, modelData.height)
                color: "#A0000000"
            }
        }
        Rectangle {
            objectName: "videoEditCropFrame"
            x: cropFrame.frame.x
            y: cropFrame.frame.y
            width: cropFrame.frame.width
            height: cropFrame.frame.height
            color: "transparent"
            border.width: cropFrame.handleSize / 8
            border.color: "white"
            MouseArea {
                objectName: "videoEditCropMove"
                anchors.fill: parent
                cursorShape: Qt.SizeAllCursor
                property point grabbed
                property rect started
                onPressed: mouse => { grabbed = mapToItem(cropFrame, mouse.x, mouse.y); started = cropFrame.frame; }
                onPositionChanged: mouse => {
                    const at = mapToItem(cropFrame, mouse.x, mouse.y);
                    const x = Math.max(0, Math.min(cropFrame.width - started.width, started.x + at.x - grabbed.x));
                    const y = Math.max(0, Math.min(cropFrame.height - started.height, started.y + at.y - grabbed.y));
                    cropFrame.frame = Qt.rect(x, y, started.width, started.height);
                }
                onReleased: cropFrame.model.setCropRect(cropFrame.frame)
            }
        }
        Repeater {
            model: [Qt.point(0, 0), Qt.point(1, 0), Qt.point(0, 1), Qt.point(1, 1)]
            delegate: Rectangle {
                required property point modelData
                required property int index
                objectName: "videoEditCropCorner" + index
                width: cropFrame.handleSize
                height: cropFrame.handleSize
                radius: width / 4
                color: Theme.primaryAccent
                x: cropFrame.frame.x + modelData.x * cropFrame.frame.width - width / 2
                y: cropFrame.frame.y + modelData.y * cropFrame.frame.height - height / 2
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.SizeFDiagCursor
                    onPositionChanged: mouse => {
                        const at = mapToItem(cropFrame, mouse.x, mouse.y);
                        const px = Math.max(0, Math.min(cropFrame.width, at.x));
                        const py = Math.max(0, Math.min(cropFrame.height, at.y));
                        const f = cropFrame.frame;
                        // The corner moves; the opposite corner stays.
                        const left = parent.modelData.x === 0 ? Math.min(px, f.x + f.width) : f.x;
                        const right = parent.modelData.x === 1 ? Math.max(px, f.x) : f.x + f.width;
                        const top = parent.modelData.y === 0 ? Math.min(py, f.y + f.height) : f.y;
                        const bottom = parent.modelData.y === 1 ? Math.max(py, f.y) : f.y + f.height;
                        cropFrame.frame = Qt.rect(left, top, right - left, bottom - top);
                    }
                    onReleased: cropFrame.model.setCropRect(cropFrame.frame)
                }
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
