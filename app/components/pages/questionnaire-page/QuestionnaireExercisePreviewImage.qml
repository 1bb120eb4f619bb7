import QtQuick
import Movara.Shared
import Movara.QuestionnairePage

// The square preview picture of an exercise asked about, 150 points across, scaled to cover. A path is
// loaded from the configured preview host; with no host, no address or a failed load the bundled
// placeholder shows. With `defaultImage` the path is one on the default-image host instead.
MyCard {
    id: root
    property string imageUrl
    property bool defaultImage: false

    readonly property url source: root.defaultImage ? QuestionnaireServices.defaultImageSource(root.imageUrl)
                                                    : QuestionnaireServices.previewImageSource(root.imageUrl)

    objectName: "exercisePreviewImage"
    width: 150
    height: 150
    implicitWidth: 150
    implicitHeight: 150

    content: Image {
        id: picture
        // A failed load shows the placeholder until the address changes; binding the source to the status
        // alone would retry the failing address after every placeholder load.
        property bool failed: false
        readonly property url wanted: root.source
        onWantedChanged: picture.failed = false
        onStatusChanged: if (picture.status === Image.Error) picture.failed = true
        objectName: "previewPicture"
        width: root.width
        height: root.height
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        sourceSize.width: 300
        source: picture.failed ? QuestionnaireServices.previewPlaceholder : picture.wanted
    }
}
