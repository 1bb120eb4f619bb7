#pragma once

#include "api/firestore/_base.h"
#include "blocs/message-thread.state.h"
#include "sdk/document-database.h"

#include <optional>
#include <string>

namespace movara::test_support {

/// A signed-in athlete without a coach or an organisation, as the message threads see them.
inline MessageThreadState::Account messageThreadsAccountOf(const std::string &uid, bool coach = false)
{
    return MessageThreadState::Account{.uid = [uid] { return std::optional<std::string>(uid); },
                                       .isCoach = [coach] { return coach; },
                                       .coachUid = [] { return std::optional<std::string>(); },
                                       .organizationId = [] { return std::optional<std::string>(); }};
}

/// A store whose thread listener never calls back; the test fills in the routines it needs.
inline MessageThreadState::Store silentMessageThreadsStore()
{
    MessageThreadState::Store store;
    store.listenMessageThreads = [](MessageThreadState::ThreadsListener, const std::string &) {
        return firestore::silentListener();
    };
    return store;
}

} // namespace movara::test_support
