#include "backend/media/media-address.h"

#include <cctype>

namespace movara::backend::media {

namespace {

bool isSchemeCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

/// A scheme is a letter, then letters, digits, "+", "-" or ".", then ":", before any "/", "?" or "#".
bool hasScheme(std::string_view address)
{
    if (address.empty() || !std::isalpha(static_cast<unsigned char>(address.front())))
        return false;
    for (char c : address.substr(1)) {
        if (c == ':')
            return true;
        if (!isSchemeCharacter(c))
            return false;
    }
    return false;
}

} // namespace

bool isMediaPath(std::string_view address)
{
    return !address.empty() && !hasScheme(address) && !address.starts_with("//");
}

std::string mediaPathAddress(std::string_view path, const std::string &base)
{
    if (base.empty())
        return std::string(path);
    std::string address = base;
    if (!address.ends_with('/'))
        address += '/';
    address += path.starts_with('/') ? path.substr(1) : path;
    return address;
}

std::optional<std::string> mediaPathOf(std::string_view address, const std::string &base)
{
    if (base.empty())
        return std::nullopt;
    const std::string prefix = base.ends_with('/') ? base : base + "/";
    if (!address.starts_with(prefix) || address.size() == prefix.size())
        return std::nullopt;
    return std::string(address.substr(prefix.size()));
}

} // namespace movara::backend::media
