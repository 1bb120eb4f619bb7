#include "backend/documents/document-path.h"

#include "backend/backend-error.h"

namespace movara::backend {

void DocumentPath::checkSegment(std::string_view segment)
{
    const auto refuse = [segment](const char *why) {
        throw BackendError("invalid-argument", "invalid path segment \"" + std::string(segment.substr(0, 64)) +
                                                   "\": " + why);
    };
    if (segment.empty())
        refuse("empty");
    if (segment.size() > kMaxSegmentBytes)
        refuse("too long");
    if (segment == "." || segment == "..")
        refuse("reserved name");
    if (segment.size() >= 4 && segment.starts_with("__") && segment.ends_with("__"))
        refuse("reserved name");
    for (const char c : segment) {
        if (c == '/')
            refuse("contains a slash");
        if (static_cast<unsigned char>(c) < 0x20)
            refuse("contains a control character");
    }
}

DocumentPath DocumentPath::parse(std::string_view text)
{
    DocumentPath path;
    size_t start = 0;
    while (true) {
        const size_t slash = text.find('/', start);
        const std::string_view segment = text.substr(start, slash == std::string_view::npos ? text.npos : slash - start);
        checkSegment(segment);
        path.m_segments.emplace_back(segment);
        if (path.m_segments.size() > kMaxSegments)
            throw BackendError("invalid-argument", "path too deep");
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    path.m_text = std::string(text);
    return path;
}

DocumentPath DocumentPath::document(std::string_view text)
{
    DocumentPath path = parse(text);
    if (!path.isDocument())
        throw BackendError("invalid-argument", "not a document path: " + path.text());
    return path;
}

DocumentPath DocumentPath::collection(std::string_view text)
{
    DocumentPath path = parse(text);
    if (path.isDocument())
        throw BackendError("invalid-argument", "not a collection path: " + path.text());
    return path;
}

DocumentPath DocumentPath::parent() const
{
    if (m_segments.size() < 2)
        throw BackendError("invalid-argument", "a top-level collection has no parent");
    DocumentPath path;
    path.m_segments.assign(m_segments.begin(), m_segments.end() - 1);
    path.m_text = m_text.substr(0, m_text.size() - m_segments.back().size() - 1);
    return path;
}

DocumentPath DocumentPath::child(std::string_view segment) const
{
    checkSegment(segment);
    DocumentPath path = *this;
    path.m_segments.emplace_back(segment);
    path.m_text += '/';
    path.m_text += segment;
    return path;
}

std::string DocumentPath::rootDocument() const
{
    if (m_segments.size() < 2)
        throw BackendError("invalid-argument", "a top-level collection lies under no document");
    return m_segments[0] + "/" + m_segments[1];
}

} // namespace movara::backend
