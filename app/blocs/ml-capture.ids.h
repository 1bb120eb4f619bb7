#pragma once

#include "models/ml-capture-clip.model.h"

#include <optional>
#include <string>

namespace movara::mlcapture {

/// The text lower-cased, every run of characters other than a-z, 0-9, "_" and "-" made one "-", runs of
/// "-" collapsed and a leading or trailing "-" removed: "Pull-Up (Weighted)!" is "pull-up-weighted".
std::string slug(const std::string &text);
/// The first 8 lower-case hexadecimal characters of a new version-4 UUID.
std::string shortRandom();
/// The slug of the exercise id, "_" and a short random.
std::string newSessionId(const std::string &exerciseId);
/// The slug of the exercise id, "_", the angle's name ("unset" without one), "_" and a short random.
std::string newClipId(const std::string &exerciseId, const std::optional<MlCaptureClipAngle> &angle);
/// Whether an id may become part of a storage path: 1 to 64 of A-Z, a-z, 0-9, "_" and "-". Session ids
/// come from documents other devices wrote.
bool isStorageSafeId(const std::string &id);

} // namespace movara::mlcapture
