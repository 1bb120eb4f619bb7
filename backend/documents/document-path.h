#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace movara::backend {

/// A checked path of a collection (odd number of segments) or a document (even number). Segments never
/// hold "/", are never empty, "." or "..", never have the reserved "__...__" form and are bounded in
/// length, so a path always names exactly one place and can be stored and compared as text.
class DocumentPath {
public:
    static constexpr size_t kMaxSegmentBytes = 1500;
    static constexpr size_t kMaxSegments = 100;

    /// Throws BackendError("invalid-argument") for a malformed path.
    static DocumentPath parse(std::string_view text);
    static DocumentPath document(std::string_view text);
    static DocumentPath collection(std::string_view text);
    /// Checks one segment on its own, such as a collection-group id or a generated document id.
    static void checkSegment(std::string_view segment);

    bool isDocument() const { return m_segments.size() % 2 == 0; }
    const std::vector<std::string> &segments() const { return m_segments; }
    const std::string &text() const { return m_text; }
    /// The last segment: the document id, or the collection id.
    const std::string &id() const { return m_segments.back(); }
    /// The collection a document lies in, or the document a sub-collection lies under.
    DocumentPath parent() const;
    DocumentPath child(std::string_view segment) const;
    /// The top-level collection and document that a path lies under, on which access is decided.
    const std::string &rootCollection() const { return m_segments.front(); }
    std::string rootDocument() const;

private:
    std::vector<std::string> m_segments;
    std::string m_text;
};

} // namespace movara::backend
