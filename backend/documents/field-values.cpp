#include "backend/documents/field-values.h"

#include "backend/backend-error.h"
#include "backend/documents/document-limits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace movara::backend::fieldValues {

namespace {

[[noreturn]] void refuse(const std::string &message)
{
    throw BackendError("invalid-argument", message);
}

const std::string *operationOf(const Json &value)
{
    if (!value.is_object())
        return nullptr;
    const auto it = value.find(kOperationKey);
    if (it == value.end() || !it->is_string())
        return nullptr;
    return it->get_ptr<const std::string *>();
}

/// depth counts the objects and arrays from the document down to value, the document being 1; the check stops
/// at the first level past kMaxDocumentDepth, so it never recurses further than that.
void checkValue(const Json &value, bool allowDelete, bool inList, const std::string &where, int depth)
{
    if (value.is_structured() && depth > kMaxDocumentDepth)
        refuse("data nested deeper than " + std::to_string(kMaxDocumentDepth) + " levels at " + where);
    if (const std::string *operation = operationOf(value)) {
        if (inList)
            refuse("a field operation cannot stand inside a list (" + where + ")");
        if (*operation == "delete") {
            if (!allowDelete)
                refuse("a field delete is allowed only in an update or a merge (" + where + ")");
        } else if (*operation == "arrayUnion" || *operation == "arrayRemove") {
            const auto it = value.find("elements");
            if (it == value.end() || !it->is_array())
                refuse("array operation without elements (" + where + ")");
            for (const Json &element : *it)
                checkValue(element, false, true, where, depth + 1);
        } else if (*operation == "arrayMergeWhere") {
            const auto match = value.find("match");
            const auto fields = value.find("fields");
            if (match == value.end() || !match->is_object() || match->empty() || fields == value.end() ||
                !fields->is_object())
                refuse("arrayMergeWhere needs a match and fields (" + where + ")");
            for (const Json &part : {*match, *fields})
                for (const auto &[key, child] : part.items()) {
                    if (key.empty() || key.rfind("__", 0) == 0)
                        refuse("empty or reserved key in arrayMergeWhere (" + where + ")");
                    checkValue(child, false, true, where + "." + key, depth + 1);
                }
        } else if (*operation == "increment") {
            const auto it = value.find("operand");
            if (it == value.end() || !it->is_number())
                refuse("increment without a number (" + where + ")");
            checkValue(*it, false, true, where, depth);
        } else if (*operation != "serverTimestamp") {
            refuse("unknown field operation " + *operation);
        }
        return;
    }
    if (value.is_number_float() && !std::isfinite(value.get<double>()))
        refuse("NaN or infinite number at " + where);
    if (value.is_object()) {
        for (const auto &[key, child] : value.items()) {
            if (key.empty())
                refuse("empty field name under " + (where.empty() ? std::string("the document") : where));
            if (key.starts_with("__"))
                refuse("reserved field name " + key);
            checkValue(child, allowDelete, inList, where.empty() ? key : where + "." + key, depth + 1);
        }
    } else if (value.is_array()) {
        for (const Json &element : value)
            checkValue(element, false, true, where, depth + 1);
    }
}

bool isUtf8(const std::string &text)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return true;
    // The JSON library's writer knows well-formed UTF-8 (surrogates and overlong forms excluded); it refuses
    // the rest, which is the one failure a text can cause it.
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::type_error &) {
        return false;
    }
}

/// A text fit for a message: the bytes that are not UTF-8 replaced.
std::string readable(const std::string &text)
{
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string fieldName(const std::string &where)
{
    return where.empty() ? std::string("the document") : where;
}

/// Refuses the first text or field name in the value that is not UTF-8.
void refuseBadText(const Json &value, const std::string &where)
{
    if (value.is_string() && !isUtf8(value.get_ref<const std::string &>()))
        refuse("the text of " + fieldName(where) + " is not UTF-8");
    if (value.is_object()) {
        for (const auto &[key, child] : value.items()) {
            if (!isUtf8(key))
                refuse("a field name in " + fieldName(where) + " is not UTF-8: " + readable(key));
            refuseBadText(child, where.empty() ? key : where + "." + key);
        }
    } else if (value.is_array()) {
        for (const Json &element : value)
            refuseBadText(element, where);
    }
}

/// Hashes values so that equal ones (as == compares them: 1 equals 1.0, map keys in order) hash alike.
struct ValueHash {
    size_t operator()(const Json *value) const { return hashOf(*value); }

    static size_t combine(size_t seed, size_t hash) { return seed ^ (hash + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)); }

    static size_t hashOf(const Json &value)
    {
        switch (value.type()) {
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: {
            // Numbers of either kind that are equal must meet in one bucket.
            const double real = value.get<double>();
            return std::hash<double>()(real == 0.0 ? 0.0 : real);
        }
        case Json::value_t::array: {
            size_t seed = value.size();
            for (const Json &element : value)
                seed = combine(seed, hashOf(element));
            return seed;
        }
        case Json::value_t::object: {
            size_t seed = value.size() + 1;
            for (const auto &[key, element] : value.items())
                seed = combine(combine(seed, std::hash<std::string>()(key)), hashOf(element));
            return seed;
        }
        default:
            return std::hash<Json>()(value);
        }
    }
};

struct ValueEqual {
    bool operator()(const Json *a, const Json *b) const { return *a == *b; }
};

using ValueSet = std::unordered_set<const Json *, ValueHash, ValueEqual>;

// Union and removal look each element up in a hash set, so that both take time in proportion to the two
// lists rather than to their product.
Json arrayUnion(const Json &existing, const Json &elements)
{
    Json result = existing;
    ValueSet present;
    for (const Json &element : existing)
        present.insert(&element);
    for (const Json &element : elements)
        if (present.insert(&element).second)
            result.push_back(element);
    return result;
}

Json arrayRemove(const Json &existing, const Json &elements)
{
    ValueSet removed;
    for (const Json &element : elements)
        removed.insert(&element);
    Json result = Json::array();
    for (const Json &element : existing)
        if (!removed.contains(&element))
            result.push_back(element);
    return result;
}

/// The list with the given fields written into each map element that holds every key of match with its value;
/// other elements and keys stay as they are, so one element changes without the rest being sent again.
Json arrayMergeWhere(const Json &existing, const Json &match, const Json &fields)
{
    Json result = existing;
    for (Json &element : result) {
        if (!element.is_object())
            continue;
        bool matches = true;
        for (const auto &[key, wanted] : match.items()) {
            const auto it = element.find(key);
            matches = matches && it != element.end() && *it == wanted;
        }
        if (matches)
            for (const auto &[key, value] : fields.items())
                element[key] = value;
    }
    return result;
}

/// The sum of an increment, refused rather than stored wrong: a whole sum past the 64-bit range would wrap
/// around to the other end, and a sum past the largest double is infinite, which a document cannot hold.
Json incremented(const Json &current, const Json &operand)
{
    static const std::string kOverflow = "an increment would carry the field past the range of its numbers";
    const auto whole = [](const Json &number) {
        if (number.is_number_unsigned() && number.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
            refuse(kOverflow);
        return number.get<int64_t>();
    };
    if (current.is_number_integer() && operand.is_number_integer()) {
        int64_t sum = 0;
        if (__builtin_add_overflow(whole(current), whole(operand), &sum))
            refuse(kOverflow);
        return Json(sum);
    }
    const double sum = current.get<double>() + operand.get<double>();
    if (!std::isfinite(sum))
        refuse(kOverflow);
    return Json(sum);
}

/// The new value of a field given its current one; none removes the field. Maps merge key by key when
/// mergeMaps is set, and replace the field otherwise.
std::optional<Json> resolve(const Json *current, const Json &value, bool mergeMaps, int64_t nowMs)
{
    if (const std::string *operation = operationOf(value)) {
        if (*operation == "serverTimestamp")
            return Json(nowMs);
        if (*operation == "delete")
            return std::nullopt;
        if (*operation == "increment") {
            const Json &operand = value["operand"];
            if (!current || !current->is_number())
                return operand;
            return incremented(*current, operand);
        }
        const Json empty = Json::array();
        const Json &existing = current && current->is_array() ? *current : empty;
        if (*operation == "arrayMergeWhere")
            return arrayMergeWhere(existing, value["match"], value["fields"]);
        return *operation == "arrayUnion" ? arrayUnion(existing, value["elements"])
                                          : arrayRemove(existing, value["elements"]);
    }
    if (!value.is_object())
        return value;
    const bool keepCurrent = mergeMaps && current && current->is_object();
    Json result = keepCurrent ? *current : Json::object();
    for (const auto &[key, child] : value.items()) {
        const auto existing = result.find(key);
        const Json *childCurrent = existing != result.end() ? &*existing : nullptr;
        std::optional<Json> resolved = resolve(childCurrent, child, mergeMaps, nowMs);
        if (resolved)
            result[key] = std::move(*resolved);
        else
            result.erase(key);
    }
    return result;
}

} // namespace

void check(const Json &data, bool allowDelete)
{
    if (!data.is_object())
        refuse("document data must be a map");
    checkValue(data, allowDelete, false, "", 1);
}

std::vector<std::string> splitFieldPath(const std::string &fieldPath)
{
    documentLimits::checkFieldPath(fieldPath);
    std::vector<std::string> segments;
    size_t start = 0;
    while (true) {
        const size_t dot = fieldPath.find('.', start);
        std::string segment = fieldPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (segment.empty())
            refuse("invalid field path \"" + fieldPath + "\"");
        if (segment.starts_with("__"))
            refuse("reserved field name " + segment);
        if (!isUtf8(segment))
            refuse("a field name is not UTF-8: " + readable(segment));
        segments.push_back(std::move(segment));
        if (dot == std::string::npos)
            return segments;
        start = dot + 1;
    }
}

std::string checkedText(const Json &value, const std::string &where)
{
    try {
        return value.dump();
    } catch (const Json::type_error &) {
        refuseBadText(value, where);
        throw;
    }
}

Json applySet(const Json *existing, const Json &data, bool merge, int64_t nowMs)
{
    check(data, merge);
    return *resolve(merge ? existing : nullptr, data, merge, nowMs);
}

Json applyUpdate(const Json &existing, const Json &fields, int64_t nowMs)
{
    if (!fields.is_object() || fields.empty())
        refuse("an update needs at least one field");
    Json result = existing;
    for (const auto &[fieldPath, value] : fields.items()) {
        const auto segments = splitFieldPath(fieldPath);
        checkValue(value, true, false, fieldPath, static_cast<int>(segments.size()) + 1);
        Json *parent = &result;
        for (size_t i = 0; i + 1 < segments.size(); ++i) {
            Json &next = (*parent)[segments[i]];
            if (!next.is_object())
                next = Json::object();
            parent = &next;
        }
        const auto leaf = parent->find(segments.back());
        std::optional<Json> resolved = resolve(leaf != parent->end() ? &*leaf : nullptr, value, false, nowMs);
        if (resolved)
            (*parent)[segments.back()] = std::move(*resolved);
        else
            parent->erase(segments.back());
    }
    return result;
}

} // namespace movara::backend::fieldValues
