import QtQuick
import Movara.Shared

// The plain preview: a muted video that loops and starts by itself, without controls.
VideoItemBase {
    plain: true
}
