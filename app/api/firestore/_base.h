#pragma once

// The shared base of the document routines: the conventions that every routine follows (the test-harness
// guard, the organisation filter, reads, queries, listeners and the four failure behaviours) and the value
// clean-up and diagnostics that run around writes.

#include "models/json.h"
#include "models/schedule/sequential-schedule.model.h"
#include "sdk/document-database.h"
#include "utils/when-done.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace movara::firestore {

/// The environment variable that marks a process run by the automated test harness.
inline constexpr const char *kTestHarnessMarker = "MOVARA_TEST_HARNESS";

/// Whether the marker is present, whatever its value.
bool isTestHarness();

/// The default database instance that every routine uses; the composition root installs it once.
DocumentDatabase &database();
void setDefaultDatabase(DocumentDatabase *database);

/// What a routine does when its database call or its conversion fails.
enum class OnFailure {
    /// Log at severe level with the routine's message, then throw on to the caller.
    logAndRethrow,
    /// Log, then give the routine's empty value.
    logAndReturnEmpty,
    /// Log, then complete normally with nothing.
    logAndGoOn,
    /// No handling: the failure reaches the caller unchanged.
    propagates,
};

/// An id that cannot stand as one segment of a document path.
class InvalidDocumentId : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The id itself when it is one path segment: not empty, not "." or "..", without "/", not of the reserved
/// "__...__" form, at most 1500 bytes. Ids that come from outside (assistant references, pushed message
/// data, "uid:entryId" keys) would otherwise name another document than the one asked for.
/// Throws InvalidDocumentId.
const std::string &pathSegment(const std::string &id);
/// Whether the id stands as one path segment (see pathSegment).
bool isPathSegment(const std::string &id);

/// The schedule stored in a document: every schedule document is read as a sequential schedule, with its
/// id set to the document id.
SchedulePtr docToStatus(const Json &data, const std::string &id);

/// A deep copy of a document's data (an empty map for none) with the document id under "id" where the data
/// holds none, for records that ask for an "id" that older writers left out.
Json dataWithDocumentId(const Json &data, const std::string &id);

/// Logs a failure at severe level on the shared logger: the message, the error and where it came from.
void logFailure(const std::string &message, const std::exception &error);

/// Builds a record from a document's data and id (the reader sets the identifier field).
template <typename T> using RecordReader = std::function<T(const Json &data, const std::string &id)>;

namespace detail {

template <typename T> QFuture<T> settled(T value)
{
    return QtFuture::makeReadyFuture(std::move(value));
}

/// Applies the failure behaviour to a future: empty is what logAndReturnEmpty gives.
template <typename T> QFuture<T> handleFailure(QFuture<T> future, OnFailure onFailure, std::string message, T empty)
{
    if (onFailure == OnFailure::propagates)
        return future;
    return future.onFailed([onFailure, message, empty](const std::exception &error) -> T {
        logFailure(message, error);
        if (onFailure == OnFailure::logAndRethrow)
            throw;
        return empty;
    });
}

} // namespace detail

/// Runs a routine body that builds its database call; a throw while building it (an invalid id) fails the
/// returned future instead of escaping to the caller.
using movara::failedOnThrow;

/// Organisation filter: with organisation mode on, the query gets "organizationId" == the selected
/// organisation, or none when no organisation is selected (the routine then returns its empty result
/// without a call). With organisation mode off the query is unchanged.
std::optional<Query> organizationScoped(const Query &query);

/// Single-document read: none for a missing document; otherwise the record read from its data.
template <typename T>
QFuture<std::optional<T>> readDocument(const DocumentReference &document, RecordReader<T> reader, OnFailure onFailure,
                                       const std::string &message, bool skipUnderHarness = true)
{
    if (skipUnderHarness && isTestHarness())
        return detail::settled<std::optional<T>>(std::nullopt);
    QFuture<std::optional<T>> read = document.get().then([reader](const DocumentSnapshot &snapshot) -> std::optional<T> {
        if (!snapshot.exists)
            return std::nullopt;
        return reader(snapshot.data, snapshot.id);
    });
    return detail::handleFailure<std::optional<T>>(read, onFailure, message, std::nullopt);
}

/// Query read: every returned document as a record, in the query's order. With a per-document guard, a
/// document that fails to convert is logged with guardMessage and left out.
template <typename T>
QFuture<std::vector<T>> readQuery(const std::optional<Query> &query, RecordReader<T> reader, OnFailure onFailure,
                                  const std::string &message, std::optional<std::string> guardMessage = std::nullopt,
                                  bool skipUnderHarness = true)
{
    if ((skipUnderHarness && isTestHarness()) || !query)
        return detail::settled(std::vector<T>{});
    QFuture<std::vector<T>> read = query->get().then([reader, guardMessage](const QuerySnapshot &snapshot) {
        std::vector<T> records;
        for (const auto &document : snapshot.docs) {
            if (!guardMessage) {
                records.push_back(reader(document.data, document.id));
                continue;
            }
            try {
                records.push_back(reader(document.data, document.id));
            } catch (const std::exception &error) {
                logFailure(*guardMessage, error);
            }
        }
        return records;
    });
    return detail::handleFailure<std::vector<T>>(read, onFailure, message, {});
}

/// A listener that never delivers: what a routine gives under the harness or without an organisation.
std::unique_ptr<ListenerRegistration> silentListener();

/// Listener on a query: every snapshot, the first included, is converted whole and its records handed over
/// for the listener to keep, so that a listener holding thousands of records takes them without a copy. A
/// failed snapshot or conversion is logged with the message.
template <typename T>
std::unique_ptr<ListenerRegistration> listenQueryHandingOver(const std::optional<Query> &query, RecordReader<T> reader,
                                                             std::function<void(std::vector<T>)> onChange,
                                                             const std::string &message, bool skipUnderHarness = true)
{
    if ((skipUnderHarness && isTestHarness()) || !query)
        return silentListener();
    return query->snapshots(
        [reader, onChange, message](const QuerySnapshot &snapshot) {
            std::vector<T> records;
            try {
                records.reserve(snapshot.docs.size());
                for (const auto &document : snapshot.docs)
                    records.push_back(reader(document.data, document.id));
            } catch (const std::exception &error) {
                logFailure(message, error);
                return;
            }
            onChange(std::move(records));
        },
        [message](const std::exception &error) { logFailure(message, error); });
}

/// The same for a listener that only reads each snapshot's records.
template <typename T>
std::unique_ptr<ListenerRegistration> listenQuery(const std::optional<Query> &query, RecordReader<T> reader,
                                                  std::function<void(const std::vector<T> &)> onChange,
                                                  const std::string &message, bool skipUnderHarness = true)
{
    return listenQueryHandingOver<T>(
        query, std::move(reader), [onChange = std::move(onChange)](std::vector<T> records) { onChange(records); }, message,
        skipUnderHarness);
}

/// A write, delete or batch: skipped (completes at once) under the harness; failures as onFailure says.
QFuture<void> guardedWrite(const std::function<QFuture<void>()> &write, OnFailure onFailure, const std::string &message,
                           bool skipUnderHarness = true);

// Value clean-up and diagnostics. A path names a value's place: "phases[0].name".

/// A copy that the store accepts: empty keys dropped, keys starting with "__" prefixed with "f", NaN and
/// infinite numbers replaced by 0.0, each with a warning.
Json sanitizeForFirestore(const Json &value, const std::string &path = "");
/// Reports every NaN or infinite number; changes nothing.
void searchForInfinityInJson(const Json &value, const std::string &path = "");
/// Prints NaN or infinite numbers and empty "id" texts to the debug console.
void debugCheckForInvalidValues(const Json &value, const std::string &path = "");
/// Prints the ten largest top-level fields of a map.
void logFieldSizes(const Json &map);
/// A map with text keys whose nested maps are converted too; anything else gives an empty map.
Json deepCastMap(const Json &value);
Json deepCastValue(const Json &value);
/// Each list element becomes a list of texts (null becomes ""); any other element an empty list.
std::optional<std::vector<std::vector<std::string>>> getListListStringFromListDynamic(const Json &value);

} // namespace movara::firestore
