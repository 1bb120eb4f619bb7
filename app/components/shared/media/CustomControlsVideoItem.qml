import QtQuick
import Movara.Shared

// A video with the frame-stepping controls, whose owner reads the playback position.
VideoItemBase {
    id: root
    plain: false
    frameStepping: true
    processingPoster: false

    // The position in milliseconds, or null while there is no player.
    function getCurrentPosition() {
        return root.player ? root.player.position : null;
    }
}
