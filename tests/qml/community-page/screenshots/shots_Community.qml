import QtQuick
import QtTest
import Movara.CommunityPage
import Movara.CreatePostPage
import Movara.PostPage
import Movara.Testing

// Not a test: pictures of the feed, a post with comments and the editor's two tabs at three widths, for
// looking at. Run under xvfb: qml_tests -input <this file>; the pictures go to /tmp/community-shots.
TestCase {
    id: testCase
    name: "CommunityShots"
    when: windowShown
    visible: true
    width: 1600
    height: 1000

    CommunityFixture { id: fixture }

    Component { id: feedComponent; CommunityPage { } }
    Component { id: postComponent; PostPage { } }
    Component { id: editorComponent; CreatePostPage { } }

    readonly property string assets: Qt.resolvedUrl("../../../../app/assets/")
    readonly property string picture: assets + "images/jump.jpg"

    function shoot(component, model, name, width, after) {
        const page = createTemporaryObject(component, testCase, { model: model, width: width, height: 1000 })
        verify(page !== null, name)
        // The bar follows the window, which here is wider than the page.
        const bar = findChild(page, "communityAppBar")
        if (bar)
            bar.windowWidth = width
        if (after)
            after(page)
        wait(1500)
        const image = grabImage(page)
        image.save("/tmp/community-shots/" + name + "-" + width + ".png")
        page.destroy()
    }

    function test_shots_data() {
        return [{ tag: "600", width: 600 }, { tag: "1000", width: 1000 }, { tag: "1600", width: 1600 }]
    }

    function test_shots(data) {
        fixture.addMedia(picture, assets + "landing/exercises/pull-up/clip.mp4")
        shoot(feedComponent, fixture.communityPage(), "feed", data.width)
        // The third post links a program.
        shoot(feedComponent, fixture.communityPage(), "feed-program", data.width,
              page => { const feed = findChild(page, "postFeedCards"); wait(300); findChild(page, "communityScroller").contentY = feed.itemAt(2).y })
        shoot(postComponent, fixture.postPage("alice"), "post", data.width)
        const localPicture = picture.toString().replace("file://", "")
        shoot(editorComponent, fixture.editor(localPicture), "editor-post", data.width)
        shoot(editorComponent, fixture.editor(localPicture), "editor-preview", data.width,
              page => { findChild(page, "createPostTabs").currentIndex = 1 })
    }
}
