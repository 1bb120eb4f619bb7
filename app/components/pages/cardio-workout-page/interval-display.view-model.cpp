#include "components/pages/cardio-workout-page/interval-display.view-model.h"

#include <QVariantMap>

#include <cmath>

namespace movara {

IntervalDisplayViewModel::IntervalDisplayViewModel(ICardioSession *session, std::unique_ptr<ITickSource> ticker,
                                                   QObject *parent)
    : QObject(parent), m_ticker(std::move(ticker))
{
    setSession(session);
}

void IntervalDisplayViewModel::setSession(ICardioSession *session)
{
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    if (session)
        connect(session, &ICardioSession::changed, this, &IntervalDisplayViewModel::changed);
    emit changed();
}

void IntervalDisplayViewModel::setActive(bool active)
{
    if (!m_ticker || active == m_ticker->isActive())
        return;
    if (active)
        m_ticker->start(1000, [this] { emit changed(); });
    else
        m_ticker->stop();
}

const std::vector<CardioInterval> *IntervalDisplayViewModel::intervals() const
{
    if (!m_session)
        return nullptr;
    const auto &list = m_session->workout().intervals;
    return list && !list->empty() ? &*list : nullptr;
}

std::optional<int64_t> IntervalDisplayViewModel::currentIndex() const
{
    const auto *list = intervals();
    const auto index = m_session ? m_session->workout().currentIntervalIndex : std::nullopt;
    if (!list || !index || *index < 0 || *index >= int64_t(list->size()))
        return std::nullopt;
    return index;
}

const CardioInterval *IntervalDisplayViewModel::current() const
{
    const auto index = currentIndex();
    return index ? &intervals()->at(std::size_t(*index)) : nullptr;
}

bool IntervalDisplayViewModel::shown() const
{
    return current() != nullptr;
}

QString IntervalDisplayViewModel::header() const
{
    const auto index = currentIndex();
    if (!index)
        return {};
    return QStringLiteral("Interval %1/%2").arg(*index + 1).arg(intervals()->size());
}

double IntervalDisplayViewModel::remainingValue() const
{
    const CardioInterval *interval = current();
    if (!interval)
        return 0;
    return m_session->currentIntervalRemainingValue().value_or(cardio::numberOf(interval->endValue));
}

QString IntervalDisplayViewModel::remainingText() const
{
    const CardioInterval *interval = current();
    if (!interval)
        return {};
    const int64_t rounded = std::llround(remainingValue());
    if (interval->endType == IntervalEndType::time)
        return QString::fromStdString(cardio::formatMmSs(rounded));
    return QString::number(rounded);
}

QString IntervalDisplayViewModel::remainingLabel() const
{
    const CardioInterval *interval = current();
    if (!interval)
        return {};
    switch (interval->endType) {
    case IntervalEndType::time: return QStringLiteral("Remaining");
    case IntervalEndType::distance: return QStringLiteral("m left");
    case IntervalEndType::work: return QStringLiteral("kJ left");
    }
    return {};
}

QString IntervalDisplayViewModel::targetText() const
{
    const CardioInterval *interval = current();
    const auto text = interval ? cardio::targetValueText(*interval) : std::nullopt;
    return text ? QString::fromStdString(*text) : QStringLiteral("–");
}

QString IntervalDisplayViewModel::targetLabel() const
{
    const CardioInterval *interval = current();
    if (!interval || !cardio::targetValueText(*interval))
        return QStringLiteral("Free");
    return QString::fromStdString(cardio::targetReadoutLabel(*interval->targetType));
}

bool IntervalDisplayViewModel::offTarget() const
{
    const CardioInterval *interval = current();
    return interval && cardio::isOffTarget(*interval, m_session->machineTargets());
}

double IntervalDisplayViewModel::barValue() const
{
    if (!current())
        return 0;
    return 1.0 - m_session->currentIntervalProgress().value_or(0.0);
}

bool IntervalDisplayViewModel::canPrevious() const
{
    const auto index = currentIndex();
    return index && *index >= 1;
}

bool IntervalDisplayViewModel::canNext() const
{
    const auto index = currentIndex();
    return index && *index + 1 < int64_t(intervals()->size());
}

void IntervalDisplayViewModel::previous()
{
    if (canPrevious())
        m_session->skipToInterval(*currentIndex() - 1);
}

void IntervalDisplayViewModel::next()
{
    if (canNext())
        m_session->skipToInterval(*currentIndex() + 1);
}

QVariantList IntervalDisplayViewModel::allIntervals() const
{
    QVariantList rows;
    const auto *list = intervals();
    if (!list)
        return rows;
    const auto index = currentIndex();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const CardioInterval &interval = list->at(i);
        const auto target = cardio::formatTargetValue(interval);
        rows.append(QVariantMap{
            {QStringLiteral("title"), QString::fromStdString(cardio::ordinalOf(int64_t(i)) + " Interval")},
            {QStringLiteral("endText"),
             QString::fromStdString(cardio::endTypeName(interval.endType) + ": " + cardio::formatEndValue(interval))},
            {QStringLiteral("targetText"), target ? QString::fromStdString(*target) : QStringLiteral("Free")},
            {QStringLiteral("free"), !target.has_value()},
            {QStringLiteral("current"), index && *index == int64_t(i)}});
    }
    return rows;
}

} // namespace movara
