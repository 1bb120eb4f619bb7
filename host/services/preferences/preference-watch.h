#pragma once

#include <functional>
#include <optional>
#include <string>

namespace movara::host {

/// Lets the host's own parts follow what the App stores: a watcher of a key is called on the interface thread
/// with the key's new text after the App stores it, and with none when the App removes it or stores another
/// kind of value. Interface thread only.
class PreferenceWatch {
public:
    using Watcher = std::function<void(const std::optional<std::string> &text)>;

    /// Starts watching key; the returned number ends it through unwatch().
    static int watch(std::string key, Watcher watcher);
    static void unwatch(int id);

    /// Tells the key's watchers its new text.
    static void notify(const std::string &key, const std::optional<std::string> &text);
};

} // namespace movara::host
