#pragma once

#include "auto_router/client-routes.h"
#include "blocs/chat-thread.state.h"

namespace movara {

class ChatPageModel;
class ChatThreadListViewModel;
class RootContext;

/// The conversation pages over the root: on their routes, beside the thread list, and embedded in the
/// workspace's pages.
class ChatPages {
public:
    explicit ChatPages(RootContext &root);

    /// What the thread state of a conversation reads and where it leads from the root.
    ChatThreadState::Services threadServices();
    /// A conversation's page with a thread state of its own, or over a shared one.
    ChatPageModel *makeChatPage(const ChatThreadRouteArgs &args);
    /// The conversations list with its side-by-side conversation, for the messages route and the workspace.
    ChatThreadListViewModel *makeThreadList();

private:
    RootContext &m_root;
};

} // namespace movara
