#include "api/dataconnect/_base.h"

#include "api/firestore/_base.h"
#include "models/services/model-services.h"
#include "sdk/data-connect.h"
#include "utils/debug-print.h"
#include "utils/logging.h"
#include "utils/qt-tick-source.h"

namespace movara::dataconnect {

namespace {

TickSourceFactory &tickSourceFactory()
{
    static TickSourceFactory factory;
    return factory;
}

} // namespace

bool isTestHarness()
{
    return firestore::isTestHarness();
}

Scope currentScope()
{
    return {services::signedInUserId(), services::currentOrganizationId()};
}

void debugLine(const std::string &text)
{
    debugPrint("[DataConnect] " + text);
}

std::string errorText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const embedding::PlatformException &e) {
        return e.message().value_or(e.code());
    } catch (const std::exception &e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

void logSevere(const std::string &message, const std::exception_ptr &error)
{
    log().severe(message + "\n" + errorText(error));
}

bool isOperationError(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const OperationError &) {
        return true;
    } catch (...) {
        return false;
    }
}

DefaultConnector &connector()
{
    static DefaultConnector connector = DefaultConnector::instance();
    return connector;
}

SortOrder sortOrderOf(const std::optional<std::string> &sortKey, bool sortAscending, const std::string &nameKey)
{
    return {sortKey == nameKey, sortAscending ? OrderDirection::ASC : OrderDirection::DESC};
}

std::string searchPattern(const std::string &query)
{
    return "%" + query + "%";
}

std::string joinTexts(const std::vector<std::string> &texts, const std::string &separator)
{
    std::string joined;
    for (size_t i = 0; i < texts.size(); ++i)
        joined += (i == 0 ? "" : separator) + texts[i];
    return joined;
}

std::string joinFirstNonEmpty(const std::vector<std::string> &texts, size_t limit)
{
    std::vector<std::string> kept;
    for (const std::string &text : texts) {
        if (kept.size() == limit)
            break;
        if (!text.empty())
            kept.push_back(text);
    }
    return joinTexts(kept, ", ");
}

int64_t epochMillis(const Timestamp &timestamp)
{
    return timestamp.seconds * 1000 + timestamp.nanoseconds / 1'000'000;
}

void unwrapAnyValue(Json &, const std::string &) { }

void setTimeoutTickSource(TickSourceFactory factory)
{
    tickSourceFactory() = std::move(factory);
}

std::unique_ptr<ITickSource> timeoutTickSource()
{
    if (tickSourceFactory())
        return tickSourceFactory()();
    return std::make_unique<QtTickSource>();
}

} // namespace movara::dataconnect
