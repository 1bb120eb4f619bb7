import QtQuick
import Movara.Shared
import Movara.Texts

// The large title block of a detail page: an optional overline (the subtitle, or "Preview" for a
// preview) above a one-line title that shrinks to fit before it is cut.
Item {
    id: root
    required property string title
    property string subtitle
    property bool isPreview: false
    property real leftPadding: Theme.spacing.l
    property real topPadding: Theme.spacing.l
    property real rightPadding: Theme.spacing.xl
    property real bottomPadding: 0

    implicitWidth: column.implicitWidth + root.leftPadding + root.rightPadding
    implicitHeight: column.implicitHeight + root.topPadding + root.bottomPadding

    Column {
        id: column
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding

        Text {
            objectName: "pageTitleOverline"
            visible: root.isPreview || root.subtitle.length > 0
            width: parent.width
            text: root.isPreview ? Texts.app.lectures.preview : root.subtitle
            font.family: Theme.labelMedium.font.family
            font.pixelSize: Theme.labelMedium.font.pixelSize
            font.weight: Theme.labelMedium.font.weight
            font.capitalization: Font.AllUppercase
            color: root.isPreview ? Theme.labelMedium.color : Theme.primaryText
            elide: Text.ElideRight
            maximumLineCount: 1
            bottomPadding: root.isPreview ? 0 : Theme.spacing.xs
        }
        Text {
            objectName: "pageTitleText"
            width: parent.width
            text: root.title
            font.family: Theme.displayLarge.font.family
            font.weight: Theme.displayLarge.font.weight
            font.letterSpacing: Theme.displayLarge.font.letterSpacing
            font.pixelSize: Theme.sizes.pageTitleMax
            minimumPixelSize: Theme.sizes.pageTitleMin
            fontSizeMode: Text.HorizontalFit
            color: Theme.displayLarge.color
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }
}
