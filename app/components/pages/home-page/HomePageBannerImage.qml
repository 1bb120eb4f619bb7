import QtQuick
import Movara.Shared

// The banner picture of the edition's theme: a packaged asset or an address. It covers its box, centred
// across and placed 30 % of the way from the top towards the middle.
Item {
    id: root
    /// The theme's banner path; "assets/..." names a packaged picture.
    required property string banner

    objectName: "homePageBannerImage"
    clip: true

    Image {
        id: picture
        source: AppBarState.imageUrl(root.banner)
        asynchronous: true
        readonly property real scale_: picture.implicitWidth > 0 && picture.implicitHeight > 0
                                       ? Math.max(root.width / picture.implicitWidth, root.height / picture.implicitHeight) : 1
        width: picture.implicitWidth * picture.scale_
        height: picture.implicitHeight * picture.scale_
        x: (root.width - width) / 2
        // Alignment -0.7: 15 % of the overflow above, 85 % below.
        y: (root.height - height) * 0.15
    }
}
