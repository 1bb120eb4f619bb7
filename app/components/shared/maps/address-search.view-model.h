#pragma once

#include "api/media-http.h"
#include "components/shared/maps/address-hit-list.list-model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace movara {

/// How one page searches addresses; the pages that share the search keep their own values.
struct AddressSearchOptions {
    std::chrono::milliseconds debounce{500};
    /// The text is trimmed before its length is counted (the landing editors) or counted as typed (the map).
    bool trimBeforeCounting = true;
    /// Hits show the icon of their kind of place instead of the location pin.
    bool typeIcons = false;
    /// A failed search is written to the debug log after this prefix; none logs nothing.
    std::optional<std::string> failureLogPrefix;
};

/// What the search is made with.
struct AddressSearchServices {
    /// One request to the geocoder for the query; any status is an answer, no answer fails.
    std::function<QFuture<media::HttpResponse>(const QString &query)> geocode;
    /// Runs the callback once after the delay: the debounce's clock, virtual in tests.
    std::function<void(std::chrono::milliseconds delay, std::function<void()> callback)> singleShot;
    std::function<void(const std::string &message)> logDebug;
};

/// The address search behind a search field: a pause in typing after a text of at least three characters
/// sends one request; only the answer to the newest query is taken, read strictly (a malformed answer keeps
/// the former hits); a short text clears the hits. The page owning it takes a hit by its row.
class AddressSearch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that searches.")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)
    Q_PROPERTY(movara::AddressHitList *hits READ hits CONSTANT)
    Q_PROPERTY(int hitCount READ hitCount NOTIFY hitsChanged)
public:
    AddressSearch(AddressSearchServices services, AddressSearchOptions options, QObject *parent = nullptr);

    QString text() const { return m_text; }
    bool searching() const { return m_searching; }
    AddressHitList *hits() const { return m_hits; }
    int hitCount() const { return m_hits->rowCount(); }
    /// The hit at the row, none when there is no such row.
    std::optional<AddressSearchResult> hit(int row) const;

    /// Every change of the field's whole text: restarts the pause, or clears the hits for a short text.
    Q_INVOKABLE void setText(const QString &text);
    /// Empties the field and the hits; an answer still on its way is dropped.
    Q_INVOKABLE void clear();
    /// Puts a text into the field without searching for it (a chosen hit's name): the pending pause and any
    /// answer on its way are dropped, the spinner stops and the hits stay.
    void putText(const QString &text);

signals:
    void textChanged();
    void searchingChanged();
    void hitsChanged();

private:
    bool longEnough(const QString &text) const;
    void send(const QString &query);
    void take(const QString &query, const media::HttpResponse &response);
    void failed(const QString &query, const std::string &error);
    void setSearching(bool searching);
    void setHits(std::vector<AddressSearchResult> hits);

    AddressSearchServices m_services;
    AddressSearchOptions m_options;
    AddressHitList *m_hits;
    QString m_text;
    /// The newest query sent; only its answer is taken.
    QString m_lastQuery;
    /// Counts the changes, so that a pause that ended before the latest change sends nothing.
    int m_generation = 0;
    bool m_searching = false;
};

} // namespace movara
