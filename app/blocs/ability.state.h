#pragma once

#include "models/ability-definition.model.h"
#include "utils/latest-value.h"
#include "utils/static-instance.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace movara {

/// The organisation's ability definitions from the document database, always cached; the full read starts
/// as the holder is made. Replaced by a fresh instance whenever the signed-in account or organisation changes.
class AbilityState {
public:
    using Instance = StaticInstance<AbilityState>;
    using Abilities = std::vector<AbilityDefinition>;

    struct Services {
        /// Every ability of the selected organisation; the default reads "Abilities".
        std::function<QFuture<Abilities>()> fetchAbilities;
    };

    explicit AbilityState(Services services);

    static AbilityState &instance();
    static void reset();

    /// Reads every ability, caches it and answers the cached values; an ability without id fails the read.
    QFuture<Abilities> fetchAllAbilities();
    Abilities abilities() const;
    /// The cached ability; never reads.
    std::optional<AbilityDefinition> getAbilityLocally(const std::string &id) const;
    LatestValue<Abilities> &abilitiesSubject() { return m_core->subject; }

private:
    struct Core {
        std::vector<std::string> order;
        std::unordered_map<std::string, AbilityDefinition> cache;
        LatestValue<Abilities> subject;
        Abilities values() const;
    };

    Services m_services;
    std::shared_ptr<Core> m_core = std::make_shared<Core>();
};

} // namespace movara
