import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.OrganizationLandingPage
import Movara.Testing

TestCase {
    id: testCase
    name: "OrganizationLandingPage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    LandingFixture { id: fixture }

    Component { id: listComponent; OrganizationLandingEditPage { anchors.fill: parent; routedPage: null } }
    Component { id: galleryComponent; LandingGalleryEditPage { anchors.fill: parent; routedPage: null } }
    Component { id: testimonialsComponent; LandingTestimonialsEditPage { anchors.fill: parent; routedPage: null } }
    Component { id: expertiseComponent; LandingExpertiseEditPage { anchors.fill: parent; routedPage: null } }
    Component { id: addSheetComponent; Rectangle { color: Theme.background00; width: 420; height: 420
            property alias model: sheet.model
            AddSectionSheet { id: sheet; x: 16; y: 16; width: 388; model: null } } }
    Component { id: emojiSheetComponent; Rectangle { color: Theme.background00; width: 520; height: 520
            property alias model: sheet.model
            EmojiPickerSheet { id: sheet; x: 16; y: 16; width: 488; model: null } } }

    function init() {
        fixture.reset();
    }

    function show(component, model) {
        fixture.clear();
        const shown = createTemporaryObject(component, testCase, { model: model });
        waitForRendering(shown);
        return shown;
    }

    function test_tilesFollowTheOrderAndForwardTheirActions() {
        const page = show(listComponent, fixture.listPage());
        compare(findChild(findChild(page, "sectionTile_gallery_1"), "sectionTileSubtitle").text, "3 images");
        compare(findChild(page, "sectionSlot_mystery_key").height, 0, "an unknown key takes no room");
        mouseClick(findChild(page, "sectionTile_faqs"));
        mouseClick(findChild(findChild(page, "sectionTile_testimonials"), "removeSectionButton"));
        mouseClick(findChild(page, "addSectionButton"));
        mouseClick(findChild(page, "headerTile"));
        mouseClick(findChild(page, "copyLandingUrlButton"));
        tryCompare(fixture, "done", ["open faqs", "confirm remove", "add sheet", "open header",
                                     "copy http://127.0.0.1:8123/org/gym"]);
        mouseClick(findChild(page, "openLandingPageButton"));
        compare(fixture.done[fixture.done.length - 1], "Page Not Public", "a page kept private is not opened");
    }

    // The page opens where this machine serves it, not at an address of another host.
    function test_openPageOpensThePageServedHere() {
        fixture.setPublic(true);
        const page = show(listComponent, fixture.listPage());
        mouseClick(findChild(page, "openLandingPageButton"));
        tryCompare(fixture, "done", ["open http://127.0.0.1:8123/org/gym"]);
    }

    function test_cardsEditTheirOwnItems() {
        const page = show(testimonialsComponent, fixture.testimonialsEditor());
        compare(findChild(findChild(page, "testimonialCard1"), "itemCardHeading").text, "Testimonial 2");
        mouseClick(findChild(findChild(page, "testimonialCard0"), "deleteItemButton"));
        compare(fixture.testimonialCount(), 1);
        tryVerify(() => findChild(page, "testimonialCard0") !== null);
        const card = findChild(page, "testimonialCard0");
        compare(findChild(findChild(card, "nameField"), "textField").text, "Bob Kay");
        compare(findChild(card, "itemCardHeading").text, "Testimonial 1");
        mouseClick(findChild(page, "landingEditorSave"));
        compare(fixture.done, ["save page", "Testimonials saved successfully", "close"]);
    }

    function test_theRatingTakesOnlyDigits() {
        const page = show(testimonialsComponent, fixture.testimonialsEditor());
        const card = findChild(page, "testimonialCard0");
        const field = findChild(findChild(card, "ratingField"), "textField");
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_4);
        keyClick(Qt.Key_X);
        keyClick(Qt.Key_Minus);
        keyClick(Qt.Key_2);
        compare(field.text, "42", "letters and signs are not let in");
    }

    function test_theIconBoxOpensTheSheetAndTheSheetAnswers() {
        const page = show(expertiseComponent, fixture.expertiseEditor());
        mouseClick(findChild(page, "iconBox"));
        tryCompare(findChild(page, "iconEmoji"), "text", "\u{1F525}");
        compare(fixture.expertiseIcon(), "\u{1F525}");
        mouseClick(findChild(page, "removeIconButton"));
        compare(fixture.expertiseIcon(), "");
        const sheet = show(emojiSheetComponent, fixture.emojiSheet());
        const joined = findChild(sheet, "emoji_Body_10");
        const scroller = findChild(sheet, "emojiScroller");
        scroller.contentY = joined.mapToItem(scroller.contentItem, 0, 0).y;
        waitForRendering(sheet);
        mouseClick(joined);
        mouseClick(findChild(sheet, "emojiSheetClose"));
        compare(fixture.done, ["emoji \u{1F3C3}\u200D\u2642\uFE0F", "emoji "]);
    }

    function test_screenshots() {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set");
        const dir = fixture.screenshotDir;
        for (const width of [700, 1280]) {
            testCase.width = width;
            const list = show(listComponent, fixture.listPage());
            wait(300);
            grabImage(list).save(dir + "/landing-sections-" + width + ".png");
        }
        testCase.width = 1280;
        const sheet = show(addSheetComponent, fixture.addSheet());
        wait(200);
        grabImage(sheet).save(dir + "/landing-add-sheet.png");
        const gallery = show(galleryComponent, fixture.galleryEditor());
        wait(300);
        grabImage(gallery).save(dir + "/landing-gallery.png");
        const testimonials = show(testimonialsComponent, fixture.testimonialsEditor());
        wait(300);
        grabImage(testimonials).save(dir + "/landing-testimonials.png");
        const emoji = show(emojiSheetComponent, fixture.emojiSheet());
        wait(300);
        grabImage(emoji).save(dir + "/landing-emoji-sheet.png");
    }
}
