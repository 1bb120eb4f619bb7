#pragma once

#include "models/content-attachment.model.h"
#include "models/file-attachment.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// What a sender gives a new message besides their id; every part is optional.
struct MessageContent {
    std::optional<std::string> sendToUid;
    /// The performed workout (workout thread) the message is about.
    std::optional<std::string> referenceWorkoutId;
    std::optional<std::string> referencingExerciseId;
    /// The exercise's parent preset, or its own preset when it has none.
    std::optional<std::string> referencingParentPresetId;
    std::optional<std::string> referencingPresetId;
    std::optional<std::string> referencingSetId;
    /// Owner of the referenced exercise entry when that is not the sender.
    std::optional<std::string> referencingExerciseOwnerUid;
    /// True for the automatic workout and set submissions that introduced the reference.
    std::optional<bool> isOriginalReferenceMessage;
    std::optional<std::string> replyToMessageId;
    std::optional<std::string> body;
    std::optional<std::vector<FileAttachment>> attachments;
    std::optional<std::vector<ContentAttachment>> contentAttachments;
    /// The uploaded recording of a set submission.
    std::optional<std::string> mediaUrl;
    std::optional<std::string> mediaType;
};

/// One message of a thread. It may refer to a performed workout, one logged exercise and set of it, and
/// presets, and may carry files and references to app content.
class Message : public MessageContent {
public:
    /// A new message by the sender: a fresh id, sent now, not read. The sender joins the given readers.
    explicit Message(std::string sendByUid, MessageContent content = {}, const std::vector<std::string> &readByUids = {});

    std::string id;
    int64_t sendAt = 0;
    std::string sendByUid;
    std::optional<bool> read;
    std::optional<int64_t> readAt;

    // Not part of the JSON form.
    /// Held back because its workout thread is not saved yet.
    bool notSent = false;
    /// The replies of this message, once a thread's messages are grouped.
    std::optional<std::vector<Message>> childMessages;

    static Message fromJson(const Json &j);
    Json toJson() const;

    /// Who has read the message, in the order they were added; the sender is always among them.
    const std::vector<std::string> &readByUids() const { return m_readByUids; }
    /// Adds a reader once.
    void markReadBy(const std::string &uid);

    /// One line for thread lists.
    std::string messagePreview() const;
    /// Whether the signed-in user has still to read it; their own messages never are.
    bool isUnread() const;
    int unreadChildMessages() const;

private:
    std::vector<std::string> m_readByUids;
};

} // namespace movara
