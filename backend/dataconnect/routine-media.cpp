#include "backend/dataconnect/routine-media.h"

#include "backend/media/media-address.h"

namespace movara::backend::dataconnect {

void rewriteFollowAlongAddresses(Json &extraData,
                                 const std::function<std::optional<std::string>(const std::string &address)> &change)
{
    if (!extraData.is_object())
        return;
    const auto video = extraData.find("workoutVideo");
    if (video == extraData.end() || !video->is_object())
        return;
    for (const char *key : {"videoUrl", "thumbnailUrl"}) {
        const auto address = video->find(key);
        if (address == video->end() || !address->is_string())
            continue;
        if (auto changed = change(address->get_ref<const std::string &>()))
            *address = std::move(*changed);
    }
}

namespace {

/// The base, asked for on first use only: the media store's lock may be held by a request it serves.
class LazyBase {
public:
    explicit LazyBase(const std::function<std::string()> &base) : m_base(base) {}
    const std::string &get()
    {
        if (!m_value)
            m_value = m_base ? m_base() : std::string();
        return *m_value;
    }

private:
    const std::function<std::string()> &m_base;
    std::optional<std::string> m_value;
};

} // namespace

void resolveFollowAlongPaths(Json &extraData, const std::function<std::string()> &base)
{
    LazyBase lazy(base);
    rewriteFollowAlongAddresses(extraData, [&lazy](const std::string &address) -> std::optional<std::string> {
        if (!media::isMediaPath(address) || lazy.get().empty())
            return std::nullopt;
        return media::mediaPathAddress(address, lazy.get());
    });
}

void storeFollowAlongPaths(Json &extraData, const std::function<std::string()> &base)
{
    LazyBase lazy(base);
    rewriteFollowAlongAddresses(extraData, [&lazy](const std::string &address) { return media::mediaPathOf(address, lazy.get()); });
}

} // namespace movara::backend::dataconnect
