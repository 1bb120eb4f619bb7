#pragma once

#include "models/schedule/program-config-models/program-config.model.h"

#include <utility>
#include <vector>

namespace movara {

/// The copy of a program configuration that a page edits. Its abilities take their exercise options from the
/// caller's record only when an editor of the ability is made or the whole copy is read: a page shows a few
/// of its cards, and the options are the bulk of an ability. Until then the caller's record must stand as it
/// was copied, as the page's leave guard requires anyway.
class ProgramWorkingCopy {
public:
    explicit ProgramWorkingCopy(ProgramConfig &caller);
    // The owed options are paired with the copy's abilities by address.
    ProgramWorkingCopy(const ProgramWorkingCopy &) = delete;
    ProgramWorkingCopy &operator=(const ProgramWorkingCopy &) = delete;

    /// The copy as it is: an ability whose options are owed holds none yet. Enough for everything but the
    /// options.
    ProgramConfig &partial() { return m_copy; }
    const ProgramConfig &partial() const { return m_copy; }
    /// The copy with every ability's options, for a save or a comparison.
    const ProgramConfig &whole();
    /// Gives the ability of the copy its options, if still owed, before an editor reads or changes them.
    void bringOptions(const ProgramAbility &ability);

private:
    ProgramConfig m_copy;
    /// The copy's abilities still owed their options, each with the caller's ability it takes them from.
    std::vector<std::pair<ProgramAbility *, const ProgramAbility *>> m_owed;
};

} // namespace movara
