// The community's pages on the root: the feed, a post's page and the post editor, over the posts cache,
// the users, the account and this root's dialogs and navigator.
#include "api/firestore/business.h"
#include "api/firestore/social.h"
#include "api/storage.h"
#include "api/bunny-storage-upload.h"
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"
#include "blocs/posts.state.h"
#include "components/pages/community-page/community-page.view-model.h"
#include "components/pages/create-post-page/create-post-page.view-model.h"
#include "components/pages/post-page/post-page.view-model.h"
#include "components/shared/social/post/report-reasons.view-model.h"
#include "components/shared/social/community-texts.singleton.h"
#include "i18n/translations.generated.h"
#include "models/file-attachment.model.h"
#include "sdk/file-picker.client.h"
#include "utils/when-done.h"
#include "root/root-context.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"

#include <QDateTime>

namespace movara {

namespace {

int64_t nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

std::optional<QString> pathOf(const std::optional<PickedFile> &file)
{
    return file ? std::optional<QString>(QString::fromStdString(file->path)) : std::nullopt;
}

PostFeedModel::Services postFeedServices(RootContext &root)
{
    AppServices &app = root.app();
    return PostFeedModel::Services{
        .getUser = [&app](const std::string &uid) { return app.users().getUser(uid); },
        .getProgram = [&app](const std::string &id) { return app.programs().getProgram(id); },
    };
}

/// The block and report actions of a post's menu; on a post's page blocking closes the page.
PostActions::Services postActionServices(RootContext &root, bool closesPage)
{
    AppServices &app = root.app();
    PostActions::Services s;
    s.uid = [&app] { return app.auth().uid(); };
    s.email = [&app]() -> std::optional<std::string> { return app.auth().user() ? app.auth().user()->email : std::nullopt; };
    s.blockUser = [&app](const std::string &uid) { return app.auth().blockUser(uid); };
    s.updatePostState = [] { PostsState::instance().updatePostState(); };
    // The feed itself stays: its cards of the blocked author are gone already.
    s.closePage = [&root, closesPage] {
        if (closesPage)
            root.navigator()->popTopmost();
    };
    s.showNotSignedIn = [&root] { (void)root.commonDialogs().showNotSignedInDialog(); };
    s.showMessage = [&root](const QString &title, const QString &content) {
        (void)root.commonDialogs().showAlertDialog(content, title,
                                                   {DialogButton{CommunityTexts::okay(), DialogButtonStyle::FilledAccent, true}});
    };
    s.chooseReasons = [&root] {
        auto *reasons = new ReportReasonsViewModel;
        DialogStack::Request request;
        request.kind = DialogStack::Kind::Custom;
        request.title = CommunityTexts::reportTitle();
        request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Shared/social/post/ReportPostDialog.qml"));
        request.bodyModel = reasons;
        request.buttons = {DialogButton{CommunityTexts::okay(), DialogButtonStyle::FilledAccent, true}};
        return root.dialogs().show(std::move(request)).outcome.then(continuationAnchor(), [reasons](const DialogOutcome &) {
            reasons->deleteLater();
            return reasons->chosenReasons();
        });
    };
    s.storeReport = [](const Json &ticket) {
        return firestore::pushSupportTicket(ticket).then([](const std::string &) {});
    };
    s.showError = [&root](const QString &error) { (void)root.commonDialogs().showErrorDialog(error); };
    s.nowMs = nowMs;
    return s;
}

/// The post editor over the whole window; settles with the saved post, or none when left unsaved.
QFuture<std::optional<Post>> openPostEditor(RootContext &root, const std::optional<Post> &post)
{
    AppServices &app = root.app();
    auto result = std::make_shared<QPromise<std::optional<Post>>>();
    result->start();
    CreatePostPageViewModel::Services s;
    s.uid = [&app] { return app.auth().uid(); };
    s.nowMs = nowMs;
    s.pickImage = [&app] { return AppImagePicker(app.filePicker).pickImage(ImageSource::gallery).then(pathOf); };
    s.pickVideo = [&app] { return AppImagePicker(app.filePicker).pickVideo().then(pathOf); };
    s.uploadAttachment = [](std::shared_ptr<FileAttachment> attachment, std::function<void(double)> onProgress) {
        media::UploadOptions options;
        options.onProgress = std::move(onProgress);
        return media::uploadAttachmentFileBunnyCDN(std::move(attachment), std::move(options));
    };
    s.uploadFile = [](const QString &localPath, const std::string &name) { return media::uploadFile(localPath, name); };
    s.addPost = [](const Post &saving) { return PostsState::instance().addPost(saving); };
    s.withProgress = [&root](std::function<QFuture<void>(std::function<double(double)>)> task) {
        return root.commonDialogs().showUploadProgressWhile<void>(task, CommunityTexts::uploading());
    };
    s.showError = [&root](const QString &error) { (void)root.commonDialogs().showErrorDialog(error); };
    s.feed = postFeedServices(root);
    // The dialog that shows the editor exists only once the editor does.
    auto closeEditor = std::make_shared<std::function<void(const std::optional<Post> &)>>();
    s.close = [closeEditor](const std::optional<Post> &saved) {
        if (*closeEditor)
            (*closeEditor)(saved);
    };
    auto *model = new CreatePostPageViewModel(post, std::move(s));
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/CreatePostPage/CreatePostPage.qml"));
    request.bodyModel = model;
    request.dismissible = false;
    const auto shown = root.dialogs().show(std::move(request));
    auto saved = std::make_shared<std::optional<Post>>();
    *closeEditor = [&root, id = shown.id, saved](const std::optional<Post> &closedWith) {
        *saved = closedWith;
        root.dialogs().close(id, {});
    };
    const auto finish = [model, result, saved] {
        model->deleteLater();
        result->addResult(*saved);
        result->finish();
    };
    whenDone(&root, shown.outcome, [finish](const DialogOutcome &) { finish(); }, [finish](const std::exception &) { finish(); });
    return result->future();
}

} // namespace

void installCommunityPages(PageCatalog &catalog, RootContext &root)
{
    AppServices &app = root.app();
    const auto makeFeed = [&root, &app] {
        CommunityPageViewModel::Services s;
        s.posts = &PostsState::instance();
        s.feed = postFeedServices(root);
        s.actions = postActionServices(root, false);
        s.uid = [&app] { return app.auth().uid(); };
        s.showNotSignedIn = [&root] { (void)root.commonDialogs().showNotSignedInDialog(); };
        s.openEditor = [&root] { (void)openPostEditor(root, std::nullopt); };
        s.openPost = [&root](const std::string &id) { root.navigator()->push(PostRoute(id)); };
        s.openProgram = [&root](const std::string &id) { root.navigator()->push(ProgramRoute({}, id)); };
        return new CommunityPageViewModel(std::move(s));
    };
    catalog.add({CommunityRoute::kName, [makeFeed](const RouteData &) {
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/CommunityPage/CommunityPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeFeed())}}};
                    }});
    // The coach workspace's community page is the same feed under the workspace's title bar.
    catalog.add({CoachingCommunityRoute::kName, [makeFeed](const RouteData &) {
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/CoachDashboard/CoachingCommunityPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeFeed())}}};
                    }});
    catalog.add({PostRoute::kName, [&root, &app](const RouteData &data) {
                        const auto args = data.argsAs<PostRouteArgs>(&PostRouteArgs::fromPath);
                        PostPageViewModel::Services s;
                        s.getPost = [](const std::string &id) { return PostsState::instance().getPost(id); };
                        s.fetchComments = [](const std::string &postId, const std::optional<DocumentSnapshot> &after) {
                            return after ? firestore::fetchPostCommentsPagination(postId, *after)
                                         : firestore::fetchPostCommentsPagination(postId, nowMs());
                        };
                        s.deleteComment = [](const std::string &postId, const PostComment &comment) {
                            return firestore::deletePostComment(postId, comment);
                        };
                        s.addComment = [](const std::string &postId, const PostComment &comment) {
                            return firestore::addPostComment(postId, comment);
                        };
                        s.updateComment = [](const std::string &postId, const PostComment &comment) {
                            return firestore::updatePostComment(postId, comment);
                        };
                        s.deletePost = [](const Post &post) { return PostsState::instance().deletePost(post); };
                        s.uid = [&app] { return app.auth().uid(); };
                        s.user = [&app] { return app.auth().user(); };
                        s.nowMs = nowMs;
                        s.confirm = [&root](const QString &title, const QString &description) {
                            return root.commonDialogs().showConfirmDialog(description, title).then([](const std::optional<bool> &answer) {
                                return answer == true;
                            });
                        };
                        s.whileBusy = [&root](QFuture<void> work) { return root.commonDialogs().showSpinnerWhile(std::move(work)); };
                        s.showError = [&root](const QString &error) { (void)root.commonDialogs().showErrorDialog(error); };
                        s.showNotSignedIn = [&root] { (void)root.commonDialogs().showNotSignedInDialog(); };
                        s.openEditor = [&root](const Post &post) { return openPostEditor(root, post); };
                        s.openProgram = [&root](const std::string &id) { root.navigator()->push(ProgramRoute({}, id)); };
                        s.closePage = [&root] { root.navigator()->popTopmost(); };
                        s.feed = postFeedServices(root);
                        s.commenters = CommentListModel::Services{
                            .getUser = [&app](const std::string &uid) { return app.users().getUser(uid); },
                            .uid = [&app] { return app.auth().uid(); },
                        };
                        s.actions = postActionServices(root, true);
                        auto *model = new PostPageViewModel(args->postId, std::move(s));
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/PostPage/PostPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                    }});
}

} // namespace movara
