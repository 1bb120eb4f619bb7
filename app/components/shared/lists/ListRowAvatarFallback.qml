import QtQuick
import Movara.Shared

// A person's symbol in a row's leading disc while the person's picture loads or when it cannot be loaded
// (offline, where it never comes). Made only while it shows: most pictures come from the cache at once.
SymbolFace {
    objectName: "rowAvatarFallback"
    anchors.centerIn: parent
    width: 24
    height: 24
    text: "person"
    font.family: "Material Icons"
    font.pixelSize: 24
    color: Theme.textAlpha
}
