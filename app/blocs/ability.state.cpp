#include "blocs/ability.state.h"

#include "api/firestore/content.h"
#include "utils/logging.h"

#include <stdexcept>

namespace movara {

AbilityState::AbilityState(Services services) : m_services(std::move(services))
{
    if (!m_services.fetchAbilities)
        m_services.fetchAbilities = [] { return firestore::fetchAbilities(); };
    fetchAllAbilities().onFailed([](const std::exception &error) {
        log().severe(std::string("Fetching the abilities failed: ") + error.what());
        return Abilities();
    });
}

AbilityState &AbilityState::instance()
{
    return Instance::get();
}

void AbilityState::reset()
{
    Instance::replace(std::make_unique<AbilityState>(instance().m_services));
}

AbilityState::Abilities AbilityState::Core::values() const
{
    Abilities out;
    out.reserve(order.size());
    for (const std::string &id : order)
        out.push_back(cache.at(id));
    return out;
}

QFuture<AbilityState::Abilities> AbilityState::fetchAllAbilities()
{
    std::weak_ptr<Core> weak = m_core;
    return m_services.fetchAbilities().then([weak](Abilities read) {
        const auto core = weak.lock();
        if (!core)
            return read;
        for (const AbilityDefinition &ability : read) {
            if (!ability.id)
                throw std::invalid_argument("An ability without id cannot be cached");
            if (core->cache.insert_or_assign(*ability.id, ability).second)
                core->order.push_back(*ability.id);
        }
        core->subject.add(core->values());
        return core->values();
    });
}

AbilityState::Abilities AbilityState::abilities() const
{
    return m_core->values();
}

std::optional<AbilityDefinition> AbilityState::getAbilityLocally(const std::string &id) const
{
    const auto found = m_core->cache.find(id);
    return found == m_core->cache.end() ? std::nullopt : std::optional<AbilityDefinition>(found->second);
}

} // namespace movara
