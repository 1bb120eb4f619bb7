// The community as a member uses it, in the real App in the host's window: the feed opened by its path as a
// pushed notification or a pasted link opens it, a post written with a picked picture, another member's post
// reported, and a post's page with its comments, on narrow, middle and wide windows.

#include "road-steps.h"
#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QDateTime>
#include <QUrl>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;
using movara::backend::DocumentQuery;
using movara::backend::DocumentWrite;
using movara::backend::Json;

namespace {

constexpr int kWidths[] = {600, 1000, 1600};

/// Lena's three posts in the road's organisation (a picture with three comments, one of them the athlete's; a
/// video; a shipped program), as her device and the server left them.
bool seedCommunityRoad(const FreshInstall &install, std::string &athlete)
{
    auto &backend = movara::host::BackendHost::instance();
    const std::string lena = roadPicture(install, "Lena", QColor("#C0CA33"));
    const std::string squat = roadPicture(install, "Squat", QColor("#F4511E"));
    const std::string clip = "file://" MOVARA_SOURCE_DIR "/app/assets/landing/exercises/pull-up/clip.mp4";
    bool seeded = false;
    backend.run<bool>(
        [&] {
            athlete = backend.callerUid();
            if (athlete.empty())
                return false;
            const int64_t now = QDateTime::currentMSecsSinceEpoch();
            const int64_t hour = 3600 * 1000;
            const auto post = [&](const std::string &id, int64_t at, Json fields) {
                Json data = {{"id", id}, {"creatorUid", "road-lena"}, {"organizationId", "road-gym"}, {"postedAt", at},
                             {"likes", 0}, {"comments", 0}};
                data.update(fields);
                return DocumentWrite{DocumentWrite::Kind::set, "Posts/" + id, data, false};
            };
            const auto comment = [&](const std::string &id, const std::string &by, int64_t at, const std::string &text) {
                return DocumentWrite{DocumentWrite::Kind::set, "Posts/road-squat/Comments/" + id,
                                     Json{{"id", id}, {"creatorUid", by}, {"postedAt", at}, {"comment", text}}, false};
            };
            backend.documents().commitAsServer({
                {DocumentWrite::Kind::update, "Users/" + athlete, {{"username", "Kai Berg"}}, false},
                {DocumentWrite::Kind::set, "Users/road-lena",
                 {{"uid", "road-lena"}, {"username", "Lena Park"}, {"organizationId", "road-gym"}, {"userImageUrl", lena}},
                 true},
                post("road-squat", now - hour,
                     {{"title", "New squat record"}, {"body", "**120 kg** for three. Depth checked on video."},
                      {"imageUrl", squat}, {"comments", 3}}),
                post("road-clip", now - 2 * hour, {{"title", "Pull-up form"}, {"videoUrl", clip}}),
                post("road-program", now - 3 * hour,
                     {{"title", "Starting this program"}, {"body", "Who joins me?"},
                      {"contentId", "catalogue-program-strength-foundations"}, {"contentType", "program"}}),
                comment("c1", "road-lena", now - 50 * 60 * 1000, "Thanks everyone!"),
                comment("c2", athlete, now - 40 * 60 * 1000, "Great depth, well done."),
                comment("c3", "road-lena", now - 30 * 60 * 1000, "Next goal: 125."),
            });
            return true;
        },
        [&seeded](bool done) { seeded = done; }, [](const movara::backend::BackendError &) {});
    return waitUntil([&seeded] { return seeded; });
}

/// The documents of a collection that the signed-in account reads with the filter, as the back end holds them.
std::vector<Json> readAsSignedIn(const std::string &collection, const std::string &field, const std::string &value)
{
    auto &backend = movara::host::BackendHost::instance();
    std::optional<std::vector<Json>> read;
    backend.run<std::vector<Json>>(
        [&] {
            DocumentQuery query{.collection = collection};
            query.filters.push_back({field, "==", value});
            std::vector<Json> found;
            for (const auto &document : backend.documents().query(backend.callerUid(), query)) {
                found.push_back(document.data);
                found.back()["id"] = document.id();
            }
            return found;
        },
        [&read](std::vector<Json> done) { read = std::move(done); },
        [&read](const movara::backend::BackendError &) { read = std::vector<Json>{}; });
    waitUntil([&read] { return read.has_value(); });
    return read.value_or(std::vector<Json>{});
}

void communitySettle(RoadDriver &app, int ms = 1200)
{
    app.waitUntil([] { return false; }, ms);
}

/// The feed's card whose title reads `title`, once it is shown.
QQuickItem *cardTitled(RoadDriver &app, const QString &title)
{
    return app.waitFor("postTitle", title);
}

} // namespace

TEST(Road, AMemberWritesReportsAndReadsCommunityPosts)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "kai@example.com", failure)) << failure;
    std::string athlete;
    ASSERT_TRUE(seedCommunityRoad(install, athlete));

    // No tab leads to the feed: its path opens it, as a notification or a link would.
    ASSERT_TRUE(app.resize(kWidths[0], 1000));
    ASSERT_TRUE(openLocation(app, "/posts"));
    ASSERT_TRUE(app.waitFor("communityPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(cardTitled(app, "New squat record")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("postAuthor", "Lena Park")) << "the author's record fills the card";
    ASSERT_TRUE(app.waitFor("postContentName")) << "the linked program loads into its card";
    for (const int width : kWidths) {
        ASSERT_TRUE(app.resize(width, 1000));
        communitySettle(app, 1500);
        app.screenshot(QStringLiteral("community-01-feed-%1").arg(width));
    }

    // The plus button writes a post with a picked picture; its title stays text inside the upload name.
    ASSERT_TRUE(app.resize(kWidths[1], 1000));
    ASSERT_TRUE(app.clickNamed("createPostButton"));
    ASSERT_TRUE(app.waitFor("createPostPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("savePostButton"));
    ASSERT_TRUE(app.waitForText("Title is required")) << "an empty title is refused";
    QQuickItem *titleInput = app.find("postTitleInput");
    ASSERT_TRUE(titleInput);
    ASSERT_TRUE(app.type(titleInput->findChild<QQuickItem *>("textField"), "Leg/day done"));
    QQuickItem *body = app.find("markdownField");
    ASSERT_TRUE(body);
    ASSERT_TRUE(app.type(body, "Five sets of squats."));
    const QString picture = QUrl(QString::fromStdString(roadPicture(install, "Leg day", QColor("#3949AB")))).toLocalFile();
    {
        FileDialogAnswer pick(picture);
        ASSERT_TRUE(app.clickNamed("addImageButton"));
        ASSERT_TRUE(app.waitUntil([&pick] { return pick.answered(); })) << "no file dialog";
        // Long enough for a refusal's message box to show and be read.
        app.waitUntil([] { return false; }, 500);
        ASSERT_TRUE(pick.refusal().isEmpty()) << pick.refusal().toStdString();
    }
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("postAddMediaButtons") == nullptr && app.find("postFileInput"); }))
        << "the picked picture takes the add buttons' place; " << app.shownNames().toStdString();
    for (const int width : kWidths) {
        ASSERT_TRUE(app.resize(width, 1000));
        communitySettle(app);
        app.screenshot(QStringLiteral("community-02-editor-post-%1").arg(width));
    }
    ASSERT_TRUE(app.clickNamed("previewTab"));
    ASSERT_TRUE(app.waitFor("localPostImage")) << "the preview shows the picked file";
    ASSERT_TRUE(app.waitFor("postTitle", "Leg/day done"));
    for (const int width : kWidths) {
        ASSERT_TRUE(app.resize(width, 1000));
        communitySettle(app);
        app.screenshot(QStringLiteral("community-03-editor-preview-%1").arg(width));
    }
    ASSERT_TRUE(app.clickNamed("savePostButton"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("createPostPage") == nullptr; }, 30000)) << app.shownNames().toStdString();
    ASSERT_TRUE(cardTitled(app, "Leg/day done")) << "the saved post stands in the feed at once";
    const std::vector<Json> mine = readAsSignedIn("Posts", "creatorUid", athlete);
    ASSERT_EQ(mine.size(), 1u);
    const std::string imageUrl =
        QUrl::fromPercentEncoding(QByteArray::fromStdString(mine[0].value("imageUrl", ""))).toStdString();
    // One file directly in the account's upload folder; the storage puts a unique prefix before each name.
    const std::string folder = "/cdn/users/" + athlete + "/uploads/";
    const size_t inFolder = imageUrl.find(folder);
    ASSERT_NE(inFolder, std::string::npos) << imageUrl;
    const std::string fileName = imageUrl.substr(inFolder + folder.size());
    EXPECT_EQ(fileName.find('/'), std::string::npos) << imageUrl;
    EXPECT_NE(fileName.find("-post_Leg_day_done_"), std::string::npos) << imageUrl;
    EXPECT_EQ(imageUrl.find(picture.toStdString()), std::string::npos) << "a download address, not the local path";
    EXPECT_EQ(mine[0].value("organizationId", ""), "road-gym");

    // Reporting Lena's video post stores a ticket with the reasons before it says so.
    QQuickItem *clipTitle = cardTitled(app, "Pull-up form");
    ASSERT_TRUE(clipTitle);
    QQuickItem *clipCard = clipTitle;
    while (clipCard && clipCard->objectName() != "postCard")
        clipCard = clipCard->parentItem();
    ASSERT_TRUE(clipCard);
    const QList<QQuickItem *> menus = app.findAll("postMenuButton", clipCard);
    ASSERT_FALSE(menus.isEmpty());
    scrollIntoView(app, menus.first());
    ASSERT_TRUE(app.click(menus.first()));
    ASSERT_TRUE(app.clickNamed("postMenuReport"));
    ASSERT_TRUE(app.clickNamed("reportReason_Spam"));
    ASSERT_TRUE(app.clickNamed("reportReason_Misinformation"));
    communitySettle(app, 500);
    app.screenshot("community-04-report");
    ASSERT_TRUE(app.clickNamed("dialogButton_Okay"));
    ASSERT_TRUE(app.waitForText("Post has been reported")) << app.shownNames().toStdString();
    const std::vector<Json> tickets = readAsSignedIn("SupportTickets", "uid", athlete);
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0].value("subject", ""), "post-report");
    EXPECT_EQ(tickets[0].value("postId", ""), "road-clip");
    EXPECT_EQ(tickets[0].value("postCreatorUid", ""), "road-lena");
    EXPECT_EQ(tickets[0]["reasons"], Json::array({"Spam", "Misinformation"}));
    ASSERT_TRUE(app.clickNamed("dialogButton_Okay"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("dialogButton_Okay") == nullptr; }));

    // A card opens its post's page ("/posts/:id") with the comments; only the athlete's own has the menu.
    QQuickItem *squatTitle = cardTitled(app, "New squat record");
    ASSERT_TRUE(squatTitle);
    scrollIntoView(app, squatTitle);
    ASSERT_TRUE(app.click(squatTitle));
    ASSERT_TRUE(app.waitFor("postPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("postPageTitle", "New squat record"));
    ASSERT_TRUE(app.waitFor("commentsHeading", "Comments (3)"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.findAll("commentCard").size() == 3; })) << app.shownNames().toStdString();
    EXPECT_EQ(app.find("postOwnerMenuButton"), nullptr) << "the post is Lena's";
    EXPECT_EQ(app.findAll("commentMenuButton").size(), 1) << "only the athlete's comment has the owner menu";
    for (const int width : kWidths) {
        ASSERT_TRUE(app.resize(width, 1000));
        communitySettle(app, 1500);
        app.screenshot(QStringLiteral("community-05-post-%1").arg(width));
    }

    // A sent comment is stored and read back with the post's comments; the sheet starts empty again.
    ASSERT_TRUE(app.clickNamed("openCommentSheet"));
    QQuickItem *input = app.waitFor("commentInput");
    ASSERT_TRUE(input);
    ASSERT_TRUE(app.type(input, "Count me in"));
    ASSERT_TRUE(app.clickNamed("commentSend"));
    ASSERT_TRUE(app.waitUntil([&] {
        for (QQuickItem *body : app.findAll("commentBody"))
            if (body->property("text").toString().contains(QStringLiteral("Count me in")))
                return true;
        return false;
    })) << app.shownNames().toStdString();
    QQuickItem *closedInput = app.find("commentInput");
    EXPECT_TRUE(!closedInput || closedInput->property("text").toString().isEmpty()) << "the sheet is closed and empty";
    communitySettle(app);
    app.screenshot("community-05b-comment-sent");

    // The athlete's own post, opened by its path, carries the owner menu.
    ASSERT_TRUE(openLocation(app, QStringLiteral("/posts/") + QString::fromStdString(mine[0].value("id", ""))));
    ASSERT_TRUE(app.waitFor("postPageTitle", "Leg/day done")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("postOwnerMenuButton"));
    ASSERT_TRUE(app.waitFor("noComments"));
    communitySettle(app);
    app.screenshot("community-06-own-post");

    // Its author edits it from there: the page shows the new title at once, the store keeps who and when.
    ASSERT_TRUE(app.clickNamed("postOwnerMenuButton"));
    ASSERT_TRUE(app.clickNamed("postOwnerEdit"));
    QQuickItem *editedTitle = app.waitFor("postTitleInput");
    ASSERT_TRUE(editedTitle) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(editedTitle->findChild<QQuickItem *>("textField"), "Leg day, done"));
    ASSERT_TRUE(app.clickNamed("savePostButton"));
    ASSERT_TRUE(app.waitFor("postPageTitle", "Leg day, done", 30000)) << app.shownNames().toStdString();
    const std::vector<Json> edited = readAsSignedIn("Posts", "creatorUid", athlete);
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0]["id"], mine[0]["id"]);
    EXPECT_EQ(edited[0]["postedAt"], mine[0]["postedAt"]);
    EXPECT_EQ(edited[0].value("imageUrl", ""), mine[0].value("imageUrl", "")) << "the uploaded picture is not uploaded again";
    EXPECT_TRUE(edited[0].contains("editedAt") && edited[0].contains("beforeEdit"));
}
