import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.Organization
import Movara.Testing

TestCase {
    id: testCase
    name: "CatalogueAndAffiliate"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    CatalogueAffiliateFixture { id: fixture }

    Component {
        id: holderComponent
        Rectangle { color: Theme.background00 }
    }
    Component {
        id: productComponent
        ProductDetailPage { anchors.fill: parent }
    }
    Component {
        id: dashboardComponent
        AffiliateDashboardPage { anchors.fill: parent }
    }

    function shoot(item, file) {
        if (fixture.screenshotDir.length > 0)
            grabImage(item).save(fixture.screenshotDir + "/" + file)
    }

    function open(component, width, model) {
        const holder = createTemporaryObject(holderComponent, testCase, { width: width, height: 800 })
        const page = createTemporaryObject(component, holder, { model: model })
        waitForRendering(page)
        return page
    }

    function test_theProductPageShowsItsSections_data() {
        return [{ tag: "800", width: 800 }, { tag: "1280", width: 1280 }]
    }
    function test_theProductPageShowsItsSections(data) {
        const page = open(productComponent, data.width, fixture.product("rack"))
        tryVerify(() => !page.model.loading)
        compare(findChild(page, "productDots").children.length - 1, 3, "three images, three dots")
        verify(findChild(page, "productFeatures").visible)
        tryVerify(() => findChild(page, "complementary_rings") !== null, 2000, "the other four products are listed")
        verify(findChild(page, "productExercises").visible)
        waitForRendering(page)
        shoot(page, "product-" + data.tag + ".png")
        mouseClick(findChild(page, "productWebshop"))
        compare(fixture.opened[fixture.opened.length - 1], "https://shop.test", "no address of its own: the partner shop")
        const scroll = findChild(page, "productScroll")
        scroll.contentY = scroll.contentHeight - scroll.height
        waitForRendering(page)
        shoot(page, "product-lower-" + data.tag + ".png")
    }

    function test_pulledBeyondItsTopTheHeaderStretches() {
        const page = open(productComponent, 800, fixture.product("rack"))
        tryVerify(() => !page.model.loading)
        const scroll = findChild(page, "productScroll")
        const gallery = findChild(page, "productGallery")
        const header = gallery.height
        const below = gallery.mapToItem(scroll, 0, gallery.height).y
        scroll.contentY = -60
        compare(gallery.height, header + 60, "the header grows by the pull")
        compare(gallery.mapToItem(scroll, 0, 0).y, 0, "and still starts at the top")
        compare(gallery.mapToItem(scroll, 0, gallery.height).y, below + 60, "its bottom moves down with the page")
        scroll.contentY = 0
        compare(gallery.height, header, "let go, it is as high as before")
    }

    function test_aProductWithoutMediaAndFeaturesAndAnUnknownKey() {
        const page = open(productComponent, 800, fixture.product("mat"))
        tryVerify(() => !page.model.loading)
        verify(findChild(page, "productPlaceholder").visible)
        verify(!findChild(page, "productFeatures").visible)
        const unknown = open(productComponent, 800, fixture.product("nope"))
        tryVerify(() => findChild(unknown, "productUnavailable").visible)
    }

    function test_theDashboardShowsTwoHeadedCodes_data() {
        return [{ tag: "800", width: 800 }, { tag: "1280", width: 1280 }]
    }
    function test_theDashboardShowsTwoHeadedCodes(data) {
        const page = open(dashboardComponent, data.width, fixture.dashboard("p1"))
        tryVerify(() => page.model.loaded)
        compare(findChild(page, "affiliateName").text, "Dora Fit")
        verify(findChild(page, "affiliateCodeHeading_SPRING").visible)
        verify(findChild(page, "affiliateCodeHeading_GYM20").visible)
        const spring = findChild(page, "affiliateSummary_SPRING")
        tryVerify(() => findChild(spring, "affiliateMonth4") !== null, 2000, "March 2025 down to November 2024")
        compare(findChild(findChild(spring, "affiliateMonth0"), "monthAmount").text, "24.69 USD")
        verify(findChild(findChild(spring, "affiliateMonth4"), "monthPaid").visible)
        waitForRendering(page)
        shoot(page, "affiliate-" + data.tag + ".png")
    }

    function test_anotherPartnersDashboardIsNotPermitted() {
        const page = open(dashboardComponent, 800, fixture.dashboard("p2"))
        tryVerify(() => page.model.loaded)
        verify(findChild(page, "affiliateNotPermitted").visible)
        verify(!findChild(page, "affiliateHeader").visible)
    }
}
