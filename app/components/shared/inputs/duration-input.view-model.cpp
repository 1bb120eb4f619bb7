#include "components/shared/inputs/duration-input.view-model.h"

#include "components/shared/inputs/duration-text.h"

namespace movara {

namespace {

std::optional<int> secondsOf(const QVariant &value)
{
    bool ok = false;
    const int seconds = value.toInt(&ok);
    if (!value.isValid() || value.isNull() || !ok)
        return std::nullopt;
    return seconds;
}

} // namespace

QVariant DurationInput::value() const
{
    return m_value ? QVariant(*m_value) : QVariant();
}

void DurationInput::setValue(const QVariant &value)
{
    const std::optional<int> seconds = secondsOf(value);
    if (seconds == m_value)
        return;
    m_value = seconds;
    showSeconds(seconds);
    emit valueChanged();
}

void DurationInput::editMinutes(const QString &text)
{
    if (edit(m_minutes, text))
        report(duration_text::totalSeconds(m_minutes, m_seconds));
}

void DurationInput::editSeconds(const QString &text)
{
    if (edit(m_seconds, text))
        report(duration_text::totalSeconds(m_minutes, m_seconds));
}

void DurationInput::editCompact(const QString &text)
{
    if (edit(m_compact, text))
        report(duration_text::parseCompact(m_compact));
}

bool DurationInput::edit(QString &field, const QString &text)
{
    if (text == field)
        return false;
    field = text;
    emit textsChanged();
    return true;
}

void DurationInput::toggleUnlimited()
{
    const bool unlimited = !m_unlimited;
    showSeconds(unlimited ? std::optional(duration_text::kUnlimited) : std::nullopt);
    report(unlimited ? std::optional(duration_text::kUnlimited) : std::nullopt);
}

void DurationInput::showSeconds(std::optional<int> seconds)
{
    const duration_text::Texts texts = duration_text::textsOf(seconds);
    m_unlimited = texts.unlimited;
    m_minutes = texts.minutes;
    m_seconds = texts.seconds;
    m_compact = texts.compact;
    emit textsChanged();
}

void DurationInput::report(std::optional<int> seconds)
{
    emit edited(seconds ? QVariant(*seconds) : QVariant());
}

} // namespace movara
