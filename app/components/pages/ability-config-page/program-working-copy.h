#pragma once

#include "models/schedule/program-config-models/program-config.model.h"

#include <utility>
#include <vector>

namespace movara {

/// The copy of a program configuration that a page edits. The parts of an ability that only the editors of
/// its own card read or change, its exercise options and prescriptions, come from the caller's record when
/// those editors are made or the whole copy is read: a page shows a few of its cards, and these parts are the
/// bulk of an ability. Until then the caller's record must stand as it was copied, as the page's leave guard
/// requires anyway. The copy's opening volumes are taken afresh, as a copy read back from the stored form
/// would: the caller's may hold phases that its volumes no longer have.
class ProgramWorkingCopy {
public:
    explicit ProgramWorkingCopy(ProgramConfig &caller);
    // The owed parts are paired with the copy's abilities by address.
    ProgramWorkingCopy(const ProgramWorkingCopy &) = delete;
    ProgramWorkingCopy &operator=(const ProgramWorkingCopy &) = delete;

    /// The copy as it is: an ability whose own parts are owed holds none yet.
    ProgramConfig &partial() { return m_copy; }
    const ProgramConfig &partial() const { return m_copy; }
    /// The copy with every ability's parts, for a save or a comparison.
    const ProgramConfig &whole();
    /// Gives the ability of the copy its own parts, if still owed, before an editor reads or changes them.
    void bringParts(const ProgramAbility &ability);

private:
    ProgramConfig m_copy;
    /// The copy's abilities still owed their parts, each with the caller's ability it takes them from.
    std::vector<std::pair<ProgramAbility *, const ProgramAbility *>> m_owed;
};

} // namespace movara
