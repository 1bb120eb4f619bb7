#pragma once

// The shared core of the organisation's reusable content holders (exercise templates, prescriptions): with
// the document back end an insertion-ordered cache by id that publishes its values after every change, with
// the relational back end a pass-through to the access layer that caches and publishes nothing.

#include "utils/latest-value.h"
#include "utils/logging.h"
#include "utils/measured-future.h"
#include "utils/values.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace movara {

template <typename Item> class ContentLibraryCache {
public:
    using Items = std::vector<Item>;

    /// What one back end offers for the content.
    struct Access {
        std::function<QFuture<Items>()> fetchAll;
        std::function<QFuture<std::optional<Item>>(const std::string &id)> fetchOne;
        std::function<QFuture<void>(const Item &item)> push;
        std::function<QFuture<void>(const Item &item)> remove;
        /// The timing label of a single read.
        std::string fetchOneLabel;
    };

    struct Binding {
        /// Read at every call.
        std::function<AppBackend()> backend;
        Access relational;
        Access document;
        std::function<std::string(const Item &)> idOf;
    };

    explicit ContentLibraryCache(Binding binding) : m_core(std::make_shared<Core>(std::move(binding))) {}

    bool relational() const { return m_core->binding.backend() == AppBackend::dataConnect; }
    bool isFetched() const { return m_core->isFetched; }
    /// The cached values in insertion order.
    Items values() const { return m_core->values(); }
    LatestValue<Items> &subject() { return m_core->subject; }

    QFuture<Items> fetchAll()
    {
        if (!relational() && m_core->isFetched)
            return QtFuture::makeReadyFuture(m_core->values());
        if (relational())
            return access().fetchAll();
        std::weak_ptr<Core> weak = m_core;
        return access().fetchAll()
            .then([weak](Items items) {
                if (const auto core = weak.lock()) {
                    core->isFetched = true;
                    for (const Item &item : items)
                        core->put(item);
                    core->publish();
                }
                return items;
            })
            .onFailed([weak](const std::exception &) -> Items {
                // A failed full read still counts as the read, so that pages do not ask again and again.
                if (const auto core = weak.lock())
                    core->isFetched = true;
                throw;
            });
    }

    QFuture<std::optional<Item>> get(const std::string &id)
    {
        if (!relational()) {
            if (const auto cached = m_core->cache.find(id); cached != m_core->cache.end())
                return QtFuture::makeReadyFuture(std::optional<Item>(cached->second));
        }
        const bool cacheIt = !relational();
        std::weak_ptr<Core> weak = m_core;
        return analytics::measuredFuture(access().fetchOne(id), access().fetchOneLabel)
            .then([weak, cacheIt](std::optional<Item> item) {
                if (item && cacheIt)
                    if (const auto core = weak.lock()) {
                        core->put(*item);
                        core->publish();
                    }
                return item;
            });
    }

    /// Writes the item; the cache changes only after the write succeeded.
    QFuture<void> save(const Item &item)
    {
        const bool cacheIt = !relational();
        std::weak_ptr<Core> weak = m_core;
        return access().push(item).then([weak, cacheIt, item]() {
            if (!cacheIt)
                return;
            if (const auto core = weak.lock()) {
                core->put(item);
                core->publish();
            }
        });
    }

    QFuture<void> remove(const Item &item)
    {
        const bool cacheIt = !relational();
        const std::string id = m_core->binding.idOf(item);
        std::weak_ptr<Core> weak = m_core;
        return access().remove(item).then([weak, cacheIt, id]() {
            if (!cacheIt)
                return;
            if (const auto core = weak.lock()) {
                core->erase(id);
                core->publish();
            }
        });
    }

    /// The full read a new holder starts with the document back end; nobody waits for it, so its failure is
    /// the process-wide handler's.
    void startInitialFetch(const std::string &what)
    {
        if (relational())
            return;
        fetchAll().onFailed([what](const std::exception &error) {
            log().severe(what + " failed: " + error.what());
            return Items();
        });
    }

private:
    struct Core {
        explicit Core(Binding b) : binding(std::move(b)) {}
        Binding binding;
        std::vector<std::string> order;
        std::unordered_map<std::string, Item> cache;
        bool isFetched = false;
        LatestValue<Items> subject;

        void put(const Item &item)
        {
            const std::string id = binding.idOf(item);
            if (cache.insert_or_assign(id, item).second)
                order.push_back(id);
        }
        void erase(const std::string &id)
        {
            if (cache.erase(id))
                std::erase(order, id);
        }
        Items values() const
        {
            Items out;
            out.reserve(order.size());
            for (const std::string &id : order)
                out.push_back(cache.at(id));
            return out;
        }
        void publish() { subject.add(values()); }
    };

    const Access &access() const { return relational() ? m_core->binding.relational : m_core->binding.document; }

    std::shared_ptr<Core> m_core;
};

} // namespace movara
