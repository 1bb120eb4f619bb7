// The community's pages on the root: the feed, a post's page and the post editor, over the posts cache,
// the users, the account and this root's dialogs and navigator.
#include "root/my-app.state.h"

#include "api/firestore/business.h"
#include "api/firestore/social.h"
#include "api/storage.h"
#include "api/bunny-storage-upload.h"
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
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

} // namespace

PostFeedModel::Services MyAppState::postFeedServices()
{
    AppServices &app = *m_services.app;
    return PostFeedModel::Services{
        .getUser = [&app](const std::string &uid) { return app.users().getUser(uid); },
        .getProgram = [&app](const std::string &id) { return app.programs().getProgram(id); },
    };
}

PostActions::Services MyAppState::postActionServices(bool closesPage)
{
    AppServices &app = *m_services.app;
    PostActions::Services s;
    s.uid = [&app] { return app.auth().uid(); };
    s.email = [&app]() -> std::optional<std::string> { return app.auth().user() ? app.auth().user()->email : std::nullopt; };
    s.blockUser = [&app](const std::string &uid) { return app.auth().blockUser(uid); };
    s.updatePostState = [] { PostsState::instance().updatePostState(); };
    // The feed itself stays: its cards of the blocked author are gone already.
    s.closePage = [this, closesPage] {
        if (closesPage)
            m_router->navigator()->popTopmost();
    };
    s.showNotSignedIn = [this] { (void)m_commonDialogs->showNotSignedInDialog(); };
    s.showMessage = [this](const QString &title, const QString &content) {
        (void)m_commonDialogs->showAlertDialog(content, title,
                                               {DialogButton{CommunityTexts::okay(), DialogButtonStyle::FilledAccent, true}});
    };
    s.chooseReasons = [this] {
        auto *reasons = new ReportReasonsViewModel;
        DialogStack::Request request;
        request.kind = DialogStack::Kind::Custom;
        request.title = CommunityTexts::reportTitle();
        request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Shared/social/post/ReportPostDialog.qml"));
        request.bodyModel = reasons;
        request.buttons = {DialogButton{CommunityTexts::okay(), DialogButtonStyle::FilledAccent, true}};
        return m_dialogs.show(std::move(request)).outcome.then(continuationAnchor(), [reasons](const DialogOutcome &) {
            reasons->deleteLater();
            return reasons->chosenReasons();
        });
    };
    s.storeReport = [](const Json &ticket) {
        return firestore::pushSupportTicket(ticket).then([](const std::string &) {});
    };
    s.showError = [this](const QString &error) { (void)m_commonDialogs->showErrorDialog(error); };
    s.nowMs = nowMs;
    return s;
}

QFuture<std::optional<Post>> MyAppState::openPostEditor(const std::optional<Post> &post)
{
    AppServices &app = *m_services.app;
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
    s.withProgress = [this](std::function<QFuture<void>(std::function<double(double)>)> task) {
        return m_commonDialogs->showUploadProgressWhile<void>(task, CommunityTexts::uploading());
    };
    s.showError = [this](const QString &error) { (void)m_commonDialogs->showErrorDialog(error); };
    s.feed = postFeedServices();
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
    const auto shown = m_dialogs.show(std::move(request));
    auto saved = std::make_shared<std::optional<Post>>();
    *closeEditor = [this, id = shown.id, saved](const std::optional<Post> &closedWith) {
        *saved = closedWith;
        m_dialogs.close(id, {});
    };
    const auto finish = [model, result, saved] {
        model->deleteLater();
        result->addResult(*saved);
        result->finish();
    };
    whenDone(this, shown.outcome, [finish](const DialogOutcome &) { finish(); }, [finish](const std::exception &) { finish(); });
    return result->future();
}

void MyAppState::installCommunityPages()
{
    AppServices &app = *m_services.app;
    m_catalog->add({CommunityRoute::kName, [this, &app](const RouteData &) {
                        CommunityPageViewModel::Services s;
                        s.posts = &PostsState::instance();
                        s.feed = postFeedServices();
                        s.actions = postActionServices(false);
                        s.uid = [&app] { return app.auth().uid(); };
                        s.showNotSignedIn = [this] { (void)m_commonDialogs->showNotSignedInDialog(); };
                        s.openEditor = [this] { (void)openPostEditor(std::nullopt); };
                        s.openPost = [this](const std::string &id) { m_router->navigator()->push(PostRoute(id)); };
                        s.openProgram = [this](const std::string &id) { m_router->navigator()->push(ProgramRoute({}, id)); };
                        s.showUnimplemented = [this] { m_commonDialogs->showUnimplementedDialog(); };
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/CommunityPage/CommunityPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(new CommunityPageViewModel(std::move(s)))}}};
                    }});
    m_catalog->add({PostRoute::kName, [this, &app](const RouteData &data) {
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
                        s.deletePost = [](const Post &post) { return PostsState::instance().deletePost(post); };
                        s.uid = [&app] { return app.auth().uid(); };
                        s.user = [&app] { return app.auth().user(); };
                        s.nowMs = nowMs;
                        s.confirm = [this](const QString &title, const QString &description) {
                            return m_commonDialogs->showConfirmDialog(description, title).then([](const std::optional<bool> &answer) {
                                return answer == true;
                            });
                        };
                        s.whileBusy = [this](QFuture<void> work) { return m_commonDialogs->showSpinnerWhile(std::move(work)); };
                        s.showError = [this](const QString &error) { (void)m_commonDialogs->showErrorDialog(error); };
                        s.showNotSignedIn = [this] { (void)m_commonDialogs->showNotSignedInDialog(); };
                        s.showUnimplemented = [this] { m_commonDialogs->showUnimplementedDialog(); };
                        s.openEditor = [this](const Post &post) { return openPostEditor(post); };
                        s.openProgram = [this](const std::string &id) { m_router->navigator()->push(ProgramRoute({}, id)); };
                        s.closePage = [this] { m_router->navigator()->popTopmost(); };
                        s.feed = postFeedServices();
                        s.commenters = CommentListModel::Services{
                            .getUser = [&app](const std::string &uid) { return app.users().getUser(uid); },
                            .uid = [&app] { return app.auth().uid(); },
                        };
                        s.actions = postActionServices(true);
                        auto *model = new PostPageViewModel(args->postId, std::move(s));
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/PostPage/PostPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                    }});
}

} // namespace movara
