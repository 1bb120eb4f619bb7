#pragma once

#include "components/pages/admin-dashboard-page/admin-texts.h"
#include "models/ai-conversation-log.model.h"
#include "models/user.model.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara::admin {

/// Writes a JSON value with two spaces per level; its plain text form when it cannot be written as JSON.
QString prettyJson(const Json &value);

/// One logged assistant conversation, turn by turn: the header's texts, and the turns laid out as one
/// column of pieces (a turn's line, the user's bubble, tool results, answer blocks, statistics, the footer).
class AdminAiConversationDetailViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The log list opens the detail")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString assistantName READ assistantName CONSTANT)
    Q_PROPERTY(QString providerLine READ providerLine CONSTANT)
    Q_PROPERTY(bool hasUser READ hasUser CONSTANT)
    Q_PROPERTY(QString userIdentity READ userIdentity NOTIFY userChanged)
    Q_PROPERTY(QString userAvatarUrl READ userAvatarUrl NOTIFY userChanged)
    Q_PROPERTY(QString organizationLine READ organizationLine CONSTANT)
    Q_PROPERTY(QString idLine READ idLine CONSTANT)
    Q_PROPERTY(QStringList meta READ meta CONSTANT)

public:
    enum Kind { TurnLine, UserBubble, ToolResult, TextBlock, ToolUse, RawJson, Statistics, TurnFooter, Divider };
    Q_ENUM(Kind)
    enum Role { KindRole = Qt::UserRole + 1, TextRole, JsonRole, DurationRole, ExpandedRole, IsErrorRole, ErrorRole, ExtraRole };

    struct Services {
        std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
        std::function<void(const QString &text)> copyText;
        std::function<void(const QString &text, int durationMs)> showSnackbar;
        std::string defaultAvatarUrl;
    };

    AdminAiConversationDetailViewModel(AiConversationLog log, Services services, QObject *parent = nullptr);

    QString title() const { return adminText(QStringLiteral("conversation")); }
    QString assistantName() const;
    QString providerLine() const;
    bool hasUser() const { return m_log.userId().has_value(); }
    QString userIdentity() const;
    QString userAvatarUrl() const;
    QString organizationLine() const;
    QString idLine() const;
    QStringList meta() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Puts the bare document id on the clipboard.
    Q_INVOKABLE void copyId();
    /// Shows or hides a tool result.
    Q_INVOKABLE void toggleResult(int row);

signals:
    void userChanged();

private:
    struct Piece {
        Kind kind;
        QString text;
        QString json;
        QString duration;
        bool isError = false;
        QString error;
        QString extra;
        bool expanded = false;
    };
    void layOut();
    void addIteration(const Json &iteration);

    AiConversationLog m_log;
    Services m_services;
    std::optional<User> m_user;
    std::vector<Piece> m_pieces;
};

} // namespace movara::admin
