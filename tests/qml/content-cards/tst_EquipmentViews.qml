import QtQuick
import QtTest
import Movara.Shared
import Movara.ContentCards

TestCase {
    id: testCase
    name: "EquipmentViews"
    when: windowShown
    visible: true
    width: 800
    height: 600

    SignalSpy { id: openedSpy; target: KitServices; signalName: "linkOpened" }
    SignalSpy { id: refusedSpy; target: KitServices; signalName: "linkRefused" }

    Component { id: wrap; PresetEquipmentPreviewWrap { width: 600 } }
    Component { id: tile; EquipmentPreviewComponent {} }
    Component { id: card; EquipmentCard { width: 500 } }

    function init() {
        openedSpy.clear()
        refusedSpy.clear()
    }

    function test_wrapShowsOnlyTheGroupsThePresetHas_data() {
        return [
            { tag: "both", json: { id: "p", name: "P", equipment: ["Dumbbells"], optionalEquipment: ["Bench"] },
              required: true, optional: true },
            { tag: "optional only", json: { id: "p", name: "P", optionalEquipment: ["Bench"] }, required: false, optional: true },
            { tag: "empty lists", json: { id: "p", name: "P", equipment: [], optionalEquipment: [] }, required: false, optional: false },
        ]
    }
    function test_wrapShowsOnlyTheGroupsThePresetHas(data) {
        var item = createTemporaryObject(wrap, testCase, { preset: ContentCards.presetFromJson(data.json) })
        var required = findChild(item, "equipmentGroup_required")
        var optional = findChild(item, "equipmentGroup_optional")
        compare(item.visible, data.required || data.optional)
        if (!item.visible) {
            compare(item.height, 0)
            return
        }
        compare(required.visible, data.required)
        compare(optional.visible, data.optional)
        // The space between the groups stands only between two of them.
        compare(optional.x, data.required ? required.width + 16 : 0)
    }

    function test_wrapTilesShowTheDrawingOfTheirKind() {
        var item = createTemporaryObject(wrap, testCase, { preset: ContentCards.presetFromJson(
            { id: "p", name: "P", equipment: ["Dumbbells"], optionalEquipment: ["Flat Bench"] }) })
        var required = findChild(findChild(item, "equipmentGroup_required"), "equipmentTilePicture")
        var optional = findChild(findChild(item, "equipmentGroup_optional"), "equipmentTilePicture")
        verify(required.source.toString().endsWith("/weights.svg"), required.source)
        verify(optional.source.toString().endsWith("/bench.svg"), optional.source)
        // A picture the App does not ship would leave the tile blank.
        tryCompare(required, "status", Image.Ready)
        tryCompare(optional, "status", Image.Ready)
        verify(required.visible)
    }

    function test_tileWithoutPictureKeepsItsSizeAndLabel() {
        var item = createTemporaryObject(tile, testCase, { equipment: "Mystery Gadget", showLabel: true,
                                                           pictureWidth: 50, pictureHeight: 50 })
        var frame = findChild(item, "equipmentTile")
        compare(frame.width, 50)
        compare(frame.height, 50)
        compare(findChild(item, "equipmentLabel").text, "Mystery Gadget")
    }

    function test_shopButtonOpensOnlyWebAddressesAndNeedsOne_data() {
        return [
            { tag: "web", url: "https://shop.example.com/bar", button: true, opened: 1, refused: 0 },
            { tag: "local file", url: "file:///etc/passwd", button: true, opened: 0, refused: 1 },
            { tag: "no address", url: "", button: false, opened: 0, refused: 0 },
        ]
    }
    function test_shopButtonOpensOnlyWebAddressesAndNeedsOne(data) {
        var item = createTemporaryObject(card, testCase, { item: { name: "Bar", description: "Fits doors",
                                                                   productUrl: data.url, productCta: "Buy" } })
        var button = findChild(item, "equipmentShopButton")
        compare(button.visible, data.button)
        compare(findChild(item, "equipmentPicture").visible, false)
        compare(findChild(item, "equipmentName").x, 0)
        if (data.button)
            mouseClick(button)
        compare(openedSpy.count, data.opened)
        compare(refusedSpy.count, data.refused)
    }
}
