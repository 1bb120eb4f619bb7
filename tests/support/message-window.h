#pragma once

#include "api/firestore/social.h"
#include "models/message.model.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace movara::test_support {

/// The window's part of a thread's messages as the store answers it: by send time, from `sentFrom` on, the
/// last `count` of them.
inline std::vector<Message> messagesInWindow(std::vector<Message> messages, const firestore::MessageWindow &window)
{
    std::stable_sort(messages.begin(), messages.end(), [](const Message &a, const Message &b) { return a.sendAt < b.sendAt; });
    if (window.sentFrom)
        std::erase_if(messages, [&window](const Message &message) { return message.sendAt < *window.sentFrom; });
    if (window.count && int64_t(messages.size()) > *window.count)
        messages.erase(messages.begin(), messages.end() - *window.count);
    return messages;
}

/// The ids of the messages, in their order.
inline std::vector<std::string> messageIdsOf(const std::vector<std::shared_ptr<const Message>> &messages)
{
    std::vector<std::string> ids;
    for (const auto &message : messages)
        ids.push_back(message->id);
    return ids;
}

} // namespace movara::test_support
