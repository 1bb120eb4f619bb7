import QtQuick
import Movara.Shared

// A video with the standard controls (play and pause, muting, position, full screen); it waits for the
// user to press play.
VideoItemBase {
    plain: false
    frameStepping: false
}
