import QtQuick
import Movara.Shared

// The frame-stepping controls of the set review: no mute control.
VideoControls {
    frameStepping: true
    muteButton: false
}
