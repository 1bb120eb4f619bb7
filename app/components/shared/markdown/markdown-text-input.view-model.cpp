#include "components/shared/markdown/markdown-text-input.view-model.h"

#include "components/shared/markdown/markdown-formatting.h"

#include <QVariantMap>

#include <array>
#include <optional>
#include <utility>

namespace movara {

namespace {

using markdown::MarkdownAction;

constexpr std::array<std::pair<const char *, MarkdownAction>, 10> kMarkdownActions{{
    {"bold", MarkdownAction::bold},
    {"italic", MarkdownAction::italic},
    {"strikethrough", MarkdownAction::strikethrough},
    {"link", MarkdownAction::link},
    {"heading", MarkdownAction::heading},
    {"list", MarkdownAction::list},
    {"code", MarkdownAction::code},
    {"quote", MarkdownAction::quote},
    {"separator", MarkdownAction::separator},
    {"image", MarkdownAction::image},
}};

std::optional<MarkdownAction> markdownActionNamed(const QString &name)
{
    for (const auto &[actionName, action] : kMarkdownActions) {
        if (name == QLatin1String(actionName))
            return action;
    }
    return std::nullopt;
}

} // namespace

QStringList MarkdownTextInputModel::allActions()
{
    QStringList names;
    for (const auto &entry : kMarkdownActions)
        names.append(QString::fromLatin1(entry.first));
    return names;
}

void MarkdownTextInputModel::setActions(const QStringList &actions)
{
    if (m_actions == actions)
        return;
    m_actions = actions;
    emit actionsChanged();
}

void MarkdownTextInputModel::select(int base, int extent)
{
    if (base == -1 || (base == m_base && extent == m_extent))
        return;
    m_base = base;
    m_extent = extent;
    emit selectionChanged();
}

void MarkdownTextInputModel::follow(int selectionStart, int selectionEnd, int cursorPosition, bool focused)
{
    m_tracking = m_tracking || focused;
    if (!m_tracking)
        return;
    select(selectionStart == cursorPosition ? selectionEnd : selectionStart, cursorPosition);
}

QVariantMap MarkdownTextInputModel::apply(const QString &text, const QString &action, int titleSize)
{
    const auto known = markdownActionNamed(action);
    if (!known)
        return {{"text", text}, {"cursor", m_extent}};
    const markdown::Formatted result = markdown::applyMarkdownAction(text, m_base, m_extent, *known, titleSize);
    m_tracking = true;
    select(result.cursor, result.cursor);
    return {{"text", result.text}, {"cursor", result.cursor}};
}

QString MarkdownTextInputModel::icon(const QString &action)
{
    static const QVariantMap icons{
        {"bold", "format_bold"},          {"italic", "format_italic"}, {"strikethrough", "format_strikethrough"},
        {"link", "link"},                 {"list", "format_list_bulleted"}, {"code", "code"},
        {"quote", "format_quote"},        {"separator", "remove"},     {"image", "image"},
    };
    return icons.value(action).toString();
}

} // namespace movara
