import QtQuick
import Movara.Shared

// The message bar after an action failed.
SnackbarBar {
    iconName: "error"
    background: Theme.error
}
