#include "backend/documents/document-limits.h"

#include "backend/backend-error.h"

namespace movara::backend::documentLimits {

namespace {

[[noreturn]] void refuse(const std::string &message)
{
    throw BackendError("invalid-argument", message);
}

/// Walks a value at the given depth; pathBytes is the length of the dotted field path that leads to it.
void checkValue(const Json &value, size_t depth, size_t maxDepth, size_t pathBytes)
{
    if (!value.is_structured() || value.empty())
        return;
    if (depth >= maxDepth)
        refuse("maps and lists nest deeper than " + std::to_string(maxDepth) + " levels");
    if (value.is_array()) {
        for (const Json &element : value)
            checkValue(element, depth + 1, maxDepth, pathBytes);
        return;
    }
    for (const auto &[key, child] : value.items()) {
        const size_t childPathBytes = pathBytes + (pathBytes ? 1 : 0) + key.size();
        if (childPathBytes > kMaxFieldPathBytes)
            refuse("a field path is longer than " + std::to_string(kMaxFieldPathBytes) + " bytes");
        checkValue(child, depth + 1, maxDepth, childPathBytes);
    }
}

} // namespace

void checkFieldPath(std::string_view fieldPath)
{
    if (fieldPath.size() > kMaxFieldPathBytes)
        refuse("a field path is longer than " + std::to_string(kMaxFieldPathBytes) + " bytes");
}

void checkNesting(const Json &value, size_t depth)
{
    checkValue(value, 0, depth, 0);
}

std::string storedText(const Json &data)
{
    // The document itself is level 0: its fields are at depth 1.
    checkValue(data, 0, kMaxDepth, 0);
    std::string text = data.dump();
    if (text.size() > kMaxDocumentBytes)
        refuse("a document is larger than 1 MiB");
    return text;
}

} // namespace movara::backend::documentLimits
