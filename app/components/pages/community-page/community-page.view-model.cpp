#include "components/pages/community-page/community-page.view-model.h"

#include "blocs/posts.state.h"
#include "components/shared/social/post/post-view.h"
#include "components/shared/social/community-texts.singleton.h"
#include "utils/when-done.h"

namespace movara {

CommunityPageViewModel::CommunityPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_feed(m_services.feed), m_actions(m_services.actions)
{
    // Two shimmering placeholders until the first page has arrived.
    m_feed.setPosts({PostView::skeletonPost(0), PostView::skeletonPost(1)});
    m_services.posts->postsSubject().listen(this, [this](const PostsState::Posts &posts) {
        // The cards shown are those of the publication shown last; after a further page only the new ones
        // are looked at.
        m_feed.setPosts(posts, m_shownRevision ? m_services.posts->unchangedSince(*m_shownRevision) : 0);
        m_shownRevision = m_services.posts->shownRevision();
        emit changed();
    });
}

QString CommunityPageViewModel::title() const
{
    return CommunityTexts::community();
}

void CommunityPageViewModel::scrolled(double remaining)
{
    if (remaining >= kLoadMoreExtent || m_loadingMore || m_atEnd || m_refreshing)
        return;
    m_loadingMore = true;
    emit changed();
    whenDone(
        this, m_services.posts->loadRecentPosts(),
        [this](bool empty) {
            m_atEnd = empty;
            m_loadingMore = false;
            emit changed();
        },
        [this](const std::exception &) {
            m_loadingMore = false;
            emit changed();
        });
}

void CommunityPageViewModel::refresh()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    emit changed();
    whenDone(
        this, m_services.posts->loadRecentPosts(true),
        [this](bool empty) {
            m_atEnd = empty;
            m_refreshing = false;
            emit changed();
        },
        [this](const std::exception &) {
            m_refreshing = false;
            emit changed();
        });
}

void CommunityPageViewModel::createPost()
{
    if (!m_services.uid())
        return m_services.showNotSignedIn();
    m_services.openEditor();
}

void CommunityPageViewModel::openPost(int row)
{
    const Post *post = m_feed.postAt(row);
    if (post && post->isSkeleton != true && post->id)
        m_services.openPost(*post->id);
}

void CommunityPageViewModel::openContent(int row)
{
    const Post *post = m_feed.postAt(row);
    if (post && post->contentType == "program" && post->contentId)
        m_services.openProgram(*post->contentId);
}

void CommunityPageViewModel::blockAuthor(int row)
{
    if (const Post *post = m_feed.postAt(row))
        whenDone(this, m_actions.block(*post, m_feed.authorOf(*post)), [] {}, [](const std::exception &) {});
}

void CommunityPageViewModel::reportPost(int row)
{
    if (const Post *post = m_feed.postAt(row))
        whenDone(this, m_actions.report(*post), [](bool) {}, [](const std::exception &) {});
}

void CommunityPageViewModel::openComments(int row)
{
    // The post's page holds its comments and the way to write one.
    openPost(row);
}

} // namespace movara
