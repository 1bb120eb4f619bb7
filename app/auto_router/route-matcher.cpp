#include "auto_router/route-matcher.h"

namespace movara {

namespace {

/// Redirects that lead into each other would otherwise never end.
constexpr int kMaxRedirects = 16;

using Segments = std::vector<std::string>;

bool isParameter(const std::string &segment)
{
    return segment.size() > 1 && segment.front() == ':';
}

/// How many segments of the location the pattern consumes as a beginning, with what it captured.
std::optional<std::size_t> matchPrefix(const Segments &pattern, const Segments &segments, std::size_t from,
                                       RouteParams &captured)
{
    if (segments.size() - from < pattern.size())
        return std::nullopt;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string &segment = segments[from + i];
        if (isParameter(pattern[i]))
            captured[pattern[i].substr(1)] = segment;
        else if (pattern[i] != segment)
            return std::nullopt;
    }
    return pattern.size();
}

std::string fillTarget(const std::string &target, const RouteParams &params)
{
    std::string filled;
    for (const auto &segment : pathSegments(target)) {
        const auto found = isParameter(segment) ? params.find(segment.substr(1)) : params.end();
        filled += "/" + (found != params.end() ? found->second : segment);
    }
    return filled.empty() ? "/" : filled;
}

struct TableResult {
    std::vector<RouteMatch> stack;
    bool complete = false;
};

class Matcher {
public:
    explicit Matcher(RouteLocation location) : m_location(std::move(location)) {}

    std::optional<Resolution> run(const RouteTable &table)
    {
        TableResult result = match(table, 0, {}, "", true);
        if (!result.complete)
            return std::nullopt;
        return Resolution{m_location, std::move(result.stack)};
    }

private:
    /// Applies the first redirect of the table that matches the whole location; false when none does.
    bool redirect(const RouteTable &table)
    {
        for (const auto &redirect : table.redirects) {
            RouteParams captured;
            const Segments pattern = pathSegments(redirect.path);
            const auto consumed = matchPrefix(pattern, m_location.segments, 0, captured);
            if (!consumed || *consumed != m_location.segments.size())
                continue;
            m_location.segments = pathSegments(fillTarget(redirect.target(), captured));
            return true;
        }
        return false;
    }

    TableResult match(const RouteTable &table, std::size_t from, const RouteParams &inherited,
                      const std::string &parentPath, bool isRoot)
    {
        // Only the root table sees the whole location; a redirect there starts matching afresh.
        if (isRoot) {
            for (int i = 0; i < kMaxRedirects && redirect(table); ++i) {
            }
        }
        const Segments &segments = m_location.segments;
        TableResult result;
        for (const auto &entry : table.routes) {
            RouteParams captured;
            const Segments pattern = pathSegments(entry.path);
            const auto consumed = matchPrefix(pattern, segments, from, captured);
            if (!consumed)
                continue;
            const std::size_t next = from + *consumed;
            RouteMatch matched{&entry, captured, inherited, parentPath, {}};
            for (const auto &[name, value] : captured)
                matched.pathParams[name] = value;
            for (std::size_t i = from; i < next; ++i)
                matched.path += "/" + segments[i];
            if (matched.path.empty())
                matched.path = "/";

            if (next == segments.size()) {
                if (entry.children)
                    matched.children = initialChildren(*entry.children, matched);
                result.stack.push_back(std::move(matched));
                result.complete = true;
                return result;
            }
            if (entry.children) {
                TableResult inner = match(*entry.children, next, matched.pathParams,
                                          matched.path == "/" ? "" : matched.path, false);
                matched.children = std::move(inner.stack);
                if (inner.complete) {
                    result.stack.push_back(std::move(matched));
                    result.complete = true;
                    return result;
                }
            }
            // A beginning of the location: it stays below whatever matches the whole of it, but only when it
            // consumed something itself, so that the shell at "/" does not slip under every deep link.
            if (next > from || !matched.children.empty())
                result.stack.push_back(std::move(matched));
        }
        return result;
    }

    std::vector<RouteMatch> initialChildren(const RouteTable &children, const RouteMatch &parent)
    {
        for (const auto &child : children.routes) {
            if (child.initial && child.initial()) {
                RouteMatch matched{&child, {}, parent.pathParams, parent.path, {}};
                matched.path = (parent.path == "/" ? "" : parent.path) + "/" + child.path;
                if (child.children)
                    matched.children = initialChildren(*child.children, matched);
                return {std::move(matched)};
            }
        }
        return {};
    }

    RouteLocation m_location;
};

bool findIn(const RouteTable &table, const std::string &routeName, std::vector<const RouteEntry *> &chain)
{
    for (const auto &entry : table.routes) {
        if (entry.routeName == routeName) {
            chain.push_back(&entry);
            return true;
        }
    }
    for (const auto &entry : table.routes) {
        if (!entry.children)
            continue;
        chain.push_back(&entry);
        if (findIn(*entry.children, routeName, chain))
            return true;
        chain.pop_back();
    }
    return false;
}

} // namespace

std::optional<Resolution> resolveLocation(const RouteTable &table, const std::string &location)
{
    return Matcher(RouteLocation::parse(location)).run(table);
}

std::vector<const RouteEntry *> findRoute(const RouteTable &table, const std::string &routeName)
{
    std::vector<const RouteEntry *> chain;
    if (!findIn(table, routeName, chain))
        chain.clear();
    return chain;
}

} // namespace movara
