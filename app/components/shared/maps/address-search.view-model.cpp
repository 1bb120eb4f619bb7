#include "components/shared/maps/address-search.view-model.h"

#include "utils/when-done.h"

#include <QPointer>

namespace movara {

AddressSearch::AddressSearch(AddressSearchServices services, AddressSearchOptions options, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_options(std::move(options)),
      m_hits(new AddressHitList(m_options.typeIcons, this))
{
}

std::optional<AddressSearchResult> AddressSearch::hit(int row) const
{
    if (row < 0 || row >= hitCount())
        return std::nullopt;
    return m_hits->hits()[static_cast<std::size_t>(row)];
}

bool AddressSearch::longEnough(const QString &text) const
{
    return (m_options.trimBeforeCounting ? text.trimmed() : text).size() >= 3;
}

void AddressSearch::setText(const QString &text)
{
    const int generation = ++m_generation;
    if (m_text != text) {
        m_text = text;
        emit textChanged();
    }
    if (!longEnough(text)) {
        setHits({});
        setSearching(false);
        return;
    }
    setSearching(true);
    QPointer<AddressSearch> self(this);
    m_services.singleShot(m_options.debounce, [self, text, generation] {
        if (self && self->m_generation == generation)
            self->send(text);
    });
}

void AddressSearch::clear()
{
    setText(QString());
}

void AddressSearch::putText(const QString &text)
{
    ++m_generation;
    m_lastQuery.clear();
    if (m_text != text) {
        m_text = text;
        emit textChanged();
    }
    setSearching(false);
}

void AddressSearch::send(const QString &query)
{
    m_lastQuery = query;
    whenDone(
        this, failedOnThrow([this, &query] { return m_services.geocode(query); }),
        [this, query](const media::HttpResponse &response) { take(query, response); },
        [this, query](const std::exception &e) { failed(query, e.what()); });
}

void AddressSearch::take(const QString &query, const media::HttpResponse &response)
{
    // A newer query owns the spinner; so does a text that changed since this one was sent.
    if (query != m_lastQuery || query != m_text)
        return;
    if (response.status != 200) {
        setSearching(false);
        return;
    }
    try {
        setHits(parseAddressSearchAnswer(std::string_view(response.body.constData(), static_cast<std::size_t>(response.body.size()))));
    } catch (const MalformedAddressAnswer &e) {
        failed(query, e.what());
        return;
    }
    setSearching(false);
}

void AddressSearch::failed(const QString &query, const std::string &error)
{
    if (query != m_lastQuery || query != m_text)
        return;
    if (m_options.failureLogPrefix && m_services.logDebug)
        m_services.logDebug(*m_options.failureLogPrefix + error);
    setSearching(false);
}

void AddressSearch::setSearching(bool searching)
{
    if (m_searching == searching)
        return;
    m_searching = searching;
    emit searchingChanged();
}

void AddressSearch::setHits(std::vector<AddressSearchResult> hits)
{
    if (hits.empty() && m_hits->rowCount() == 0)
        return;
    m_hits->replace(std::move(hits));
    emit hitsChanged();
}

} // namespace movara
