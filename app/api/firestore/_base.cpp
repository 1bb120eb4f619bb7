#include "api/firestore/_base.h"

#include "models/services/model-services.h"
#include "utils/debug-print.h"
#include "utils/logging.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace movara::firestore {

namespace {

DocumentDatabase *g_database = nullptr;

class NoListener : public ListenerRegistration {
public:
    void cancel() override {}
};

std::string childPath(const std::string &parent, const std::string &key)
{
    return parent.empty() ? key : parent + "." + key;
}

std::string elementPath(const std::string &parent, size_t index)
{
    return parent + "[" + std::to_string(index) + "]";
}

bool isNonFinite(const Json &value)
{
    return value.is_number_float() && !std::isfinite(value.get<double>());
}

/// A number as the console shows it: NaN, Infinity and -Infinity by name.
std::string numberText(const Json &value)
{
    const double number = value.get<double>();
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    return value.dump();
}

/// A warning both printed to the debug console (with its prefix) and logged.
void warn(const std::string &text)
{
    debugPrint("WARNING: " + text);
    log().warning(text);
}

} // namespace

bool isTestHarness()
{
    return qEnvironmentVariableIsSet(kTestHarnessMarker);
}

DocumentDatabase &database()
{
    if (!g_database)
        throw std::logic_error("no document database installed");
    return *g_database;
}

void setDefaultDatabase(DocumentDatabase *database)
{
    g_database = database;
}

const std::string &pathSegment(const std::string &id)
{
    const bool reserved = id.size() >= 4 && id.starts_with("__") && id.ends_with("__");
    if (id.empty() || id == "." || id == ".." || id.find('/') != std::string::npos || reserved || id.size() > 1500)
        throw InvalidDocumentId("not a document id: \"" + id.substr(0, 64) + "\"");
    return id;
}

bool isPathSegment(const std::string &id)
{
    try {
        pathSegment(id);
        return true;
    } catch (const InvalidDocumentId &) {
        return false;
    }
}

SchedulePtr docToStatus(const Json &data, const std::string &id)
{
    SchedulePtr schedule = SequentialSchedule::fromJson(data);
    schedule->id = id;
    return schedule;
}

Json dataWithDocumentId(const Json &data, const std::string &id)
{
    Json copy = deepCastMap(data);
    if (!copy.contains("id") || copy["id"].is_null())
        copy["id"] = id;
    return copy;
}

void logFailure(const std::string &message, const std::exception &error)
{
    log().severe(message + "\n" + error.what());
}

std::optional<Query> organizationScoped(const Query &query)
{
    if (!services::isCoachingPlatform())
        return query;
    const std::optional<std::string> organizationId = services::currentOrganizationId();
    if (!organizationId)
        return std::nullopt;
    return query.where("organizationId", "==", *organizationId);
}

std::unique_ptr<ListenerRegistration> silentListener()
{
    return std::make_unique<NoListener>();
}

QFuture<void> guardedWrite(const std::function<QFuture<void>()> &write, OnFailure onFailure, const std::string &message,
                           bool skipUnderHarness)
{
    if (skipUnderHarness && isTestHarness())
        return QtFuture::makeReadyFuture();
    QFuture<void> future;
    try {
        future = write();
    } catch (...) {
        future = QtFuture::makeExceptionalFuture(std::current_exception());
    }
    if (onFailure == OnFailure::propagates)
        return future;
    return future.onFailed([onFailure, message](const std::exception &error) {
        logFailure(message, error);
        if (onFailure == OnFailure::logAndRethrow)
            throw;
    });
}

Json sanitizeForFirestore(const Json &value, const std::string &path)
{
    if (value.is_object()) {
        Json cleaned = Json::object();
        for (const auto &[key, child] : value.items()) {
            if (key.empty()) {
                warn("Empty map key at path: " + path + " - skipping");
                continue;
            }
            std::string newKey = key;
            if (key.starts_with("__")) {
                warn("Map key starts with __ at path: " + childPath(path, key) + ", key: \"" + key +
                     "\" - adding prefix");
                newKey = "f" + key;
            }
            cleaned[newKey] = sanitizeForFirestore(child, childPath(path, newKey));
        }
        return cleaned;
    }
    if (value.is_array()) {
        Json cleaned = Json::array();
        for (size_t i = 0; i < value.size(); ++i)
            cleaned.push_back(sanitizeForFirestore(value[i], elementPath(path, i)));
        return cleaned;
    }
    if (isNonFinite(value)) {
        warn("Found infinity/NaN at path: " + path + ", value: " + numberText(value) + " - replacing with 0");
        return Json(0.0);
    }
    return value;
}

void searchForInfinityInJson(const Json &value, const std::string &path)
{
    const auto inspect = [](const Json &child, const std::string &childPath) {
        if (isNonFinite(child)) {
            const std::string text = "Found infinity/NaN at path: " + childPath + ", value: " + numberText(child);
            debugPrint(text);
            log().severe(text);
        } else if (child.is_object() || child.is_array()) {
            searchForInfinityInJson(child, childPath);
        }
    };
    if (value.is_object()) {
        for (const auto &[key, child] : value.items())
            inspect(child, childPath(path, key));
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            inspect(value[i], elementPath(path, i));
    }
}

void debugCheckForInvalidValues(const Json &value, const std::string &path)
{
    if (value.is_object()) {
        for (const auto &[key, child] : value.items()) {
            const std::string here = childPath(path, key);
            if (isNonFinite(child))
                debugPrint("INVALID: NaN/Infinity at " + here + " = " + numberText(child));
            else if (key == "id" && child.is_string() && child.get<std::string>().empty())
                debugPrint("INVALID: Empty id at " + here);
            else if (child.is_object() || child.is_array())
                debugCheckForInvalidValues(child, here);
        }
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            if (value[i].is_object() || value[i].is_array())
                debugCheckForInvalidValues(value[i], elementPath(path, i));
    }
}

void logFieldSizes(const Json &map)
{
    if (!map.is_object())
        return;
    std::vector<std::pair<std::string, size_t>> sizes;
    for (const auto &[key, child] : map.items())
        sizes.emplace_back(key, Json{{key, child}}.dump(-1, ' ', false, Json::error_handler_t::replace).size());
    std::stable_sort(sizes.begin(), sizes.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    for (size_t i = 0; i < sizes.size() && i < 10; ++i) {
        char kilobytes[32];
        std::snprintf(kilobytes, sizeof kilobytes, "%.2f", double(sizes[i].second) / 1024.0);
        debugPrint("  " + sizes[i].first + ": " + kilobytes + " KB");
    }
}

Json deepCastMap(const Json &value)
{
    Json map = Json::object();
    if (!value.is_object())
        return map;
    for (const auto &[key, child] : value.items())
        map[key] = deepCastValue(child);
    return map;
}

Json deepCastValue(const Json &value)
{
    if (value.is_object())
        return deepCastMap(value);
    if (value.is_array()) {
        Json list = Json::array();
        for (const auto &element : value)
            list.push_back(deepCastValue(element));
        return list;
    }
    return value;
}

std::optional<std::vector<std::vector<std::string>>> getListListStringFromListDynamic(const Json &value)
{
    if (value.is_null())
        return std::nullopt;
    std::vector<std::vector<std::string>> lists;
    for (const auto &element : value) {
        std::vector<std::string> texts;
        if (element.is_array())
            for (const auto &item : element)
                texts.push_back(item.is_null() ? std::string() : item.is_string() ? item.get<std::string>() : item.dump());
        lists.push_back(std::move(texts));
    }
    return lists;
}

} // namespace movara::firestore
