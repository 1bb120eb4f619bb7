import QtQuick
import Movara.Shared

// The message bar after something was saved or done.
SnackbarBar {
    iconName: "check_circle_outline"
    background: Theme.success
}
