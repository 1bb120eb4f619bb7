import QtQuick
import Movara.Shared
import Movara.Texts

// Where a view of a later part of the App will stand: the work-in-progress notice and the part that brings it.
Item {
    id: root
    required property string comesWith

    EmptyStateWidget {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing.xl, Theme.sizes.dialogWidth)
        iconName: "build"
        message: Texts.app.workInProgressDialog.title
        text: root.comesWith
    }
}
