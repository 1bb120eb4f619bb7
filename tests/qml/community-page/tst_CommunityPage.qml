import QtQuick
import QtTest
import Movara.CommunityPage
import Movara.PostPage
import Movara.Shared
import Movara.Testing

// The feed's wiring: a scroll within 100 pixels of the end asks for the next page, a pull at the top asks
// for the first page again, the card menu blocks the author; the post page's comment menu is its author's.
TestCase {
    id: testCase
    name: "CommunityPage"
    when: windowShown
    visible: true
    width: 600
    height: 800

    CommunityFixture { id: fixture }

    Component {
        id: feedComponent
        CommunityPage { width: testCase.width; height: testCase.height }
    }
    Component {
        id: postComponent
        PostPage { width: testCase.width; height: testCase.height }
    }

    Component {
        id: avatarComponent
        CircleAvatar { }
    }

    readonly property string picture: Qt.resolvedUrl("../../../app/assets/images/jump.jpg")

    // A picture shows in place of the person symbol, also when another avatar loaded it first; none, or one
    // that cannot be read, leaves the symbol.
    function test_avatarsShowTheirPictureOrThePersonSymbol() {
        const first = createTemporaryObject(avatarComponent, testCase, { url: testCase.picture })
        tryVerify(() => !findChild(first, "avatarFallback").visible, 5000, "the picture replaces the symbol")
        const second = createTemporaryObject(avatarComponent, testCase, { url: "" })
        verify(findChild(second, "avatarFallback").visible)
        second.url = testCase.picture
        tryVerify(() => !findChild(second, "avatarFallback").visible, 5000, "a picture loaded before shows too")
        const missing = createTemporaryObject(avatarComponent, testCase, { url: Qt.resolvedUrl("missing.jpg") })
        wait(200)
        verify(findChild(missing, "avatarFallback").visible)
    }

    function cleanup() {
        fixture.clear()
    }

    // The card of the feed's row, as its Repeater made it, once the feed's column has placed the cards.
    function cardAt(page, row) {
        const cards = findChild(page, "postFeedCards")
        tryVerify(() => cards.itemAt(cards.count - 1).y > 0)
        return findChild(cards.itemAt(row), "postCard")
    }

    function test_scrollingNearTheEndLoadsTheNextPage() {
        const page = createTemporaryObject(feedComponent, testCase, { model: fixture.communityPage() })
        const scroller = findChild(page, "communityScroller")
        tryCompare(page.model.feed, "count", 15)
        const reads = fixture.pageReads
        scroller.contentY = scroller.contentHeight - scroller.height - 150
        compare(fixture.pageReads, reads, "150 pixels before the end asks for nothing")
        scroller.contentY = scroller.contentHeight - scroller.height - 50
        tryCompare(page.model.feed, "count", 20)
        compare(fixture.pageReads, reads + 1)
    }

    function test_pullingDownAtTheTopRefreshes() {
        const page = createTemporaryObject(feedComponent, testCase, { model: fixture.communityPage() })
        const scroller = findChild(page, "communityScroller")
        tryCompare(page.model.feed, "count", 15)
        fixture.clear()
        mouseDrag(scroller, scroller.width / 2, 20, 0, 400, Qt.LeftButton, Qt.NoModifier, 20)
        tryVerify(() => fixture.done.indexOf("firstPage") >= 0)
    }

    function test_theCardMenuBlocksTheAuthor() {
        const page = createTemporaryObject(feedComponent, testCase, { model: fixture.communityPage() })
        tryCompare(page.model.feed, "count", 15)
        const firstCard = cardAt(page, 0)
        mouseClick(findChild(firstCard, "postMenuButton"))
        tryVerify(() => findChild(firstCard, "postMenu").opened)
        const block = findChild(firstCard, "postMenuBlock")
        mouseClick(block)
        tryVerify(() => fixture.done.indexOf("block:alice") >= 0)
        tryCompare(page.model.feed, "count", 11)
        verify(fixture.done.indexOf("message:User Alice has been blocked!") >= 0)
    }

    // A card makes a picture, a video player and a program card only for a post with one: the first three
    // posts have one each, the fourth none.
    function test_aCardMakesOnlyTheMediaOfItsPost_data() {
        return [
            { tag: "picture", part: "postImage", row: 0 },
            { tag: "video", part: "postVideo", row: 1 },
            { tag: "program", part: "postContentCard", row: 2 },
        ]
    }
    function test_aCardMakesOnlyTheMediaOfItsPost(data) {
        fixture.addMedia(testCase.picture, Qt.resolvedUrl("clip.mp4"))
        const page = createTemporaryObject(feedComponent, testCase, { model: fixture.communityPage() })
        tryCompare(page.model.feed, "count", 15)
        for (const row of [0, 1, 2, 3])
            compare(findChild(cardAt(page, row), data.part) !== null, row === data.row, data.part + " on card " + row)
    }

    function test_aCardTapOpensThePost() {
        const page = createTemporaryObject(feedComponent, testCase, { model: fixture.communityPage() })
        tryCompare(page.model.feed, "count", 15)
        mouseClick(findChild(cardAt(page, 0), "postTitle"))
        compare(fixture.done, ["firstPage", "open:p100"])
    }

    function test_onlyOwnCommentsHaveTheMenuAndItDeletes() {
        const page = createTemporaryObject(postComponent, testCase, { model: fixture.postPage("alice") })
        tryCompare(page.model.comments, "count", 15)
        verify(findChild(page, "postOwnerMenuButton").visible, "the post's author has the owner menu")
        const list = findChild(page, "commentList")
        const cards = []
        for (let i = 0; i < list.children.length; ++i)
            if (list.children[i].objectName === "commentCard")
                cards.push(list.children[i])
        compare(cards.length, 15)
        tryVerify(() => cards[14].y > 0)
        verify(findChild(cards[0], "commentMenuButton").visible)
        verify(!findChild(cards[1], "commentMenuButton").visible, "bob's comment has no menu for alice")
        waitForRendering(page)
        mouseClick(findChild(cards[0], "commentMenuButton"))
        tryVerify(() => findChild(cards[0], "commentMenu").opened)
        const remove = findChild(cards[0], "commentMenuDelete")
        mouseClick(remove)
        tryVerify(() => fixture.done.indexOf("deleteComment:c0") >= 0)
        tryCompare(page.model.comments, "count", 14)
        compare(findChild(page, "commentsHeading").text, "Comments (16)")
    }

    // "Edit" opens the comment sheet on the comment's text; sending writes the changed text over it.
    function test_editingAnOwnComment() {
        const page = createTemporaryObject(postComponent, testCase, { model: fixture.postPage("alice") })
        tryCompare(page.model.comments, "count", 15)
        const list = findChild(page, "commentList")
        let card = null
        for (let i = 0; i < list.children.length && !card; ++i)
            if (list.children[i].objectName === "commentCard")
                card = list.children[i]
        tryVerify(() => card.y >= 0 && card.height > 0)
        const before = findChild(card, "commentBody").text
        waitForRendering(page)
        mouseClick(findChild(card, "commentMenuButton"))
        tryVerify(() => findChild(card, "commentMenu").opened)
        mouseClick(findChild(card, "commentMenuEdit"))
        tryVerify(() => page.model.commentSheetOpen)
        const input = findChild(page, "commentInput")
        compare(input.text, before)
        verify(findChild(page, "commentSheetEditing").visible)
        input.text = before + " (edited)"
        const send = findChild(page, "commentSend")
        waitForRendering(page)
        mouseClick(send)
        tryVerify(() => fixture.done.indexOf("updateComment:c0:" + before + " (edited)") >= 0)
        tryVerify(() => !page.model.commentSheetOpen)
        compare(findChild(card, "commentBody").text, before + " (edited)")
    }

    function test_anotherViewerHasNoOwnerMenu() {
        const page = createTemporaryObject(postComponent, testCase, { model: fixture.postPage("bob") })
        tryCompare(page.model.comments, "count", 15)
        verify(!findChild(page, "postOwnerMenuButton").visible)
        const visitor = createTemporaryObject(postComponent, testCase, { model: fixture.postPage("") })
        tryCompare(visitor.model.comments, "count", 15)
        verify(!findChild(visitor, "postOwnerMenuButton").visible)
    }
}
