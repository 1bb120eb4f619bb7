#pragma once

#include "models/content-attachment.model.h"
#include "models/message.model.h"
#include "models/user.model.h"

#include <QColor>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <optional>
#include <string>

namespace movara::social {

/// A chat partner's name: the user name, else the e-mail, else "No Username".
QString partnerName(const std::optional<User> &user);
/// The partner's picture; empty without one (the avatar's person symbol stands in).
QString partnerImageUrl(const std::optional<User> &user);
/// A time of a thread or message as "dd.MM.yyyy HH:mm" in local time; empty without one.
QString chatTime(std::optional<int64_t> epochMs);
/// The second line of a thread row: the message's preview, after "You: " when the signed-in user sent it.
QString previewLine(const Message &latest, const std::optional<std::string> &signedInUid);

/// Whether anybody but the sender has read a message, as the administrators' receipt says it.
struct ReadReceipt {
    bool read = false;
    /// "Read" for one reader, "Read by " and the number for more, "Sent, unread" for none.
    QString tooltip;
};
ReadReceipt readReceipt(const Message &message);

/// A message's body with its addresses as links: addresses of any scheme written with "://", then web
/// addresses, then e-mail addresses. The text is escaped; only the links are markup.
QString bodyWithLinks(const QString &body, const QColor &linkColor);

/// The width of a message card in a row of the given width: 85 % of it, at most 600.
double messageCardWidth(double rowWidth);

/// How a content reference of a message is labelled by its kind ("routine", "preset", ...).
struct ContentKind {
    QString label;
    QString icon;
    QColor color;
};
ContentKind contentKind(const QString &contentType);
/// The kind of live card that shows a content kind ("workout" for a routine, "program" for a schedule,
/// "exercise" for a preset, "article" for a lecture); empty for the kinds shown as the plain card.
QString referenceKindOf(const QString &contentType);
/// A content reference as its cards read it: "id", "contentType", "name", "description", "label", "icon"
/// "color" and "referenceKind".
QVariantMap contentAttachmentView(const ContentAttachment &content);

} // namespace movara::social
