import QtQuick
import QtMultimedia
import Movara.Shared

// Where a player's frames show. The software renderer draws no VideoOutput, so there the frames are painted as
// images instead; a player sends its frames to `sink`, whichever of the two that is.
Item {
    id: root
    property int fillMode: VideoOutput.PreserveAspectFit
    readonly property QtObject sink: software.needed ? software.videoSink : output

    VideoOutput {
        id: output
        objectName: "videoOutput"
        anchors.fill: parent
        visible: !software.needed
        fillMode: root.fillMode
    }
    SoftwareVideoOutput {
        id: software
        objectName: "softwareVideoOutput"
        anchors.fill: parent
        visible: software.needed
    }
}
