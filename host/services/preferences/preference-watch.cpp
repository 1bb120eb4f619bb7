#include "host/services/preferences/preference-watch.h"

#include <map>
#include <utility>
#include <vector>

namespace movara::host {

namespace {

struct Entry {
    std::string key;
    PreferenceWatch::Watcher watcher;
};

std::map<int, Entry> &watchers()
{
    static std::map<int, Entry> all;
    return all;
}

} // namespace

int PreferenceWatch::watch(std::string key, Watcher watcher)
{
    static int lastId = 0;
    watchers().emplace(++lastId, Entry{std::move(key), std::move(watcher)});
    return lastId;
}

void PreferenceWatch::unwatch(int id) { watchers().erase(id); }

void PreferenceWatch::notify(const std::string &key, const std::optional<std::string> &text)
{
    // A watcher may end its own watch or another's while it is called: the ones to call are taken first.
    std::vector<int> ids;
    for (const auto &[id, entry] : watchers())
        if (entry.key == key)
            ids.push_back(id);
    for (const int id : ids)
        if (const auto found = watchers().find(id); found != watchers().end()) {
            const Watcher watcher = found->second.watcher;
            watcher(text);
        }
}

} // namespace movara::host
