#include "components/pages/admin-dashboard-page/admin-ai-conversation-detail.view-model.h"

#include "components/pages/admin-dashboard-page/admin-texts.h"
#include "i18n/translations.generated.h"
#include "utils/utils.h"
#include "utils/when-done.h"

#include <QDateTime>

namespace movara::admin {

namespace {

auto *adminTexts() { return Texts::instance().app()->adminDashboard(); }

const Json *member(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::optional<QString> textOf(const Json &object, const char *key)
{
    const Json *value = member(object, key);
    return value && value->is_string() ? std::optional(QString::fromStdString(value->get<std::string>())) : std::nullopt;
}

/// A number as it was stored (integers without decimals), "?" when absent.
QString numberOrUnknown(const Json *value)
{
    if (!value)
        return QStringLiteral("?");
    if (value->is_number_integer())
        return QString::number(value->get<int64_t>());
    if (value->is_number())
        return QString::number(value->get<double>());
    if (value->is_string())
        return QString::fromStdString(value->get<std::string>());
    return QString::fromStdString(value->dump());
}

QString dateTimeOf(const AiConversationLog::Date &date)
{
    return dateToDateAndTime(QDateTime::fromMSecsSinceEpoch(date.time_since_epoch().count()));
}

} // namespace

QString prettyJson(const Json &value)
{
    try {
        return QString::fromStdString(value.dump(2));
    } catch (const std::exception &) {
        // Text that is no valid UTF-8 cannot be written as JSON.
        return QString::fromStdString(value.dump(2, ' ', false, Json::error_handler_t::replace));
    }
}

AdminAiConversationDetailViewModel::AdminAiConversationDetailViewModel(AiConversationLog log, Services services, QObject *parent)
    : QAbstractListModel(parent), m_log(std::move(log)), m_services(std::move(services))
{
    layOut();
    if (const auto userId = m_log.userId())
        whenDone(
            this, m_services.getUser(*userId),
            [this](const std::optional<User> &user) {
                m_user = user;
                emit userChanged();
            },
            [](const std::exception &) {});
}

QString AdminAiConversationDetailViewModel::assistantName() const
{
    return m_log.assistantName() ? QString::fromStdString(*m_log.assistantName()) : adminText(QStringLiteral("aiAssistant"));
}

QString AdminAiConversationDetailViewModel::providerLine() const
{
    QStringList parts;
    for (const auto &part : {m_log.provider(), m_log.model()})
        if (part)
            parts << QString::fromStdString(*part);
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString AdminAiConversationDetailViewModel::userIdentity() const
{
    if (m_user && m_user->email)
        return QString::fromStdString(*m_user->email);
    if (m_user && m_user->username)
        return QString::fromStdString(*m_user->username);
    return QString::fromStdString(m_log.userId().value_or(""));
}

QString AdminAiConversationDetailViewModel::userAvatarUrl() const
{
    return QString::fromStdString(m_user && m_user->userImageUrl ? *m_user->userImageUrl : m_services.defaultAvatarUrl);
}

QString AdminAiConversationDetailViewModel::organizationLine() const
{
    const auto organization = m_log.organizationId();
    return organization ? adminTexts()->orgLine(QString::fromStdString(*organization)) : QString();
}

QString AdminAiConversationDetailViewModel::idLine() const
{
    return adminTexts()->idLine(QString::fromStdString(m_log.id));
}

QStringList AdminAiConversationDetailViewModel::meta() const
{
    QStringList meta;
    if (const auto created = m_log.createdAt())
        meta << adminTexts()->createdLine(dateTimeOf(*created));
    if (const auto updated = m_log.updatedAt())
        meta << adminTexts()->updatedLine(dateTimeOf(*updated));
    meta << adminTexts()->turnsLine(QString::number(m_log.turnCount()));
    if (const auto total = m_log.totalCostUsd())
        meta << adminTexts()->totalCostLine(dollars(*total));
    return meta;
}

void AdminAiConversationDetailViewModel::addIteration(const Json &iteration)
{
    if (const Json *calls = member(iteration, "toolCalls"); calls && calls->is_array())
        for (const Json &call : *calls) {
            Piece tile{ToolResult, adminTexts()->resultTile(textOf(call, "name").value_or(adminTexts()->unknownName()))};
            if (const Json *duration = member(call, "durationMs"))
                tile.duration = numberOrUnknown(duration) + QStringLiteral("ms");
            if (const Json *input = member(call, "input"))
                tile.extra = prettyJson(*input);
            const Json *result = member(call, "result");
            tile.json = prettyJson(result ? *result : Json());
            m_pieces.push_back(std::move(tile));
        }
    if (const Json *response = member(iteration, "llmResponse"); response && response->is_array())
        for (const Json &block : *response) {
            if (!block.is_object())
                continue;
            const std::optional<QString> type = textOf(block, "type");
            if (type == QStringLiteral("text")) {
                m_pieces.push_back({TextBlock, textOf(block, "text").value_or(QString())});
            } else if (type == QStringLiteral("tool_use")) {
                Piece use{ToolUse, adminTexts()->toolTile(textOf(block, "name").value_or(adminTexts()->unknownName()))};
                if (const Json *input = member(block, "input"))
                    use.json = prettyJson(*input);
                m_pieces.push_back(std::move(use));
            } else {
                m_pieces.push_back({RawJson, {}, prettyJson(block)});
            }
        }
    const Json *usage = member(iteration, "usage");
    const Json *input = usage ? member(*usage, "inputTokens") : nullptr;
    const Json *output = usage ? member(*usage, "outputTokens") : nullptr;
    m_pieces.push_back({Statistics, QStringLiteral("#") + numberOrUnknown(member(iteration, "index")) + QStringLiteral(" \u00b7 ") +
                                        numberOrUnknown(member(iteration, "durationMs")) + QStringLiteral("ms \u00b7 in ") +
                                        numberOrUnknown(input) + QStringLiteral(" / out ") + numberOrUnknown(output)});
}

void AdminAiConversationDetailViewModel::layOut()
{
    const std::vector<Json> turns = m_log.turns();
    for (size_t i = 0; i < turns.size(); ++i) {
        const Json &turn = turns[i];
        if (i > 0)
            m_pieces.push_back({Divider});
        QString line = adminTexts()->turnLine(QString::number(i + 1));
        if (const auto timestamp = textOf(turn, "timestamp"))
            line += QStringLiteral(" \u00b7 ") + *timestamp;
        m_pieces.push_back({TurnLine, line});
        m_pieces.push_back({UserBubble, textOf(turn, "userMessage").value_or(QString())});
        if (const Json *iterations = member(turn, "iterations"); iterations && iterations->is_array())
            for (const Json &iteration : *iterations)
                addIteration(iteration);
        Piece footer{TurnFooter, textOf(turn, "status").value_or(QStringLiteral("completed"))};
        footer.isError = footer.text == QStringLiteral("error");
        if (const Json *duration = member(turn, "durationMs"))
            footer.duration = numberOrUnknown(duration) + QStringLiteral("ms");
        if (const Json *cost = member(turn, "cost"))
            footer.extra = textOf(*cost, "formatted").value_or(QString());
        footer.error = textOf(turn, "error").value_or(QString());
        m_pieces.push_back(std::move(footer));
    }
}

int AdminAiConversationDetailViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_pieces.size());
}

QHash<int, QByteArray> AdminAiConversationDetailViewModel::roleNames() const
{
    return {{KindRole, "kind"},         {TextRole, "text"},       {JsonRole, "json"},   {DurationRole, "duration"},
            {ExpandedRole, "expanded"}, {IsErrorRole, "isError"}, {ErrorRole, "error"}, {ExtraRole, "extra"}};
}

QVariant AdminAiConversationDetailViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_pieces.size()))
        return {};
    const Piece &piece = m_pieces[size_t(index.row())];
    switch (role) {
    case KindRole: return int(piece.kind);
    case TextRole: return piece.text;
    case JsonRole: return piece.json;
    case DurationRole: return piece.duration;
    case ExpandedRole: return piece.expanded;
    case IsErrorRole: return piece.isError;
    case ErrorRole: return piece.error;
    case ExtraRole: return piece.extra;
    default: return {};
    }
}

void AdminAiConversationDetailViewModel::copyId()
{
    m_services.copyText(QString::fromStdString(m_log.id));
    m_services.showSnackbar(adminText(QStringLiteral("idCopied")), 1000);
}

void AdminAiConversationDetailViewModel::toggleResult(int row)
{
    if (row < 0 || row >= int(m_pieces.size()) || m_pieces[size_t(row)].kind != ToolResult)
        return;
    m_pieces[size_t(row)].expanded = !m_pieces[size_t(row)].expanded;
    emit dataChanged(index(row), index(row), {ExpandedRole});
}

} // namespace movara::admin
