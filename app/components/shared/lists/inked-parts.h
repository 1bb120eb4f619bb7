#pragma once

#include <QRect>

#include <vector>

class QImage;

namespace movara {

/// A part of a picture that holds ink, and whether all its pixels are opaque.
struct InkedPart {
    QRect rect;
    bool opaque = false;

    bool operator==(const InkedPart &) const = default;
};

/// The parts of a picture painted over a clear one that hold its ink, so that only they are drawn: a wide
/// picture of a row (a slider's track, a few texts and a divider, pills) is mostly clear, and the software
/// renderer blends every pixel of a picture it draws, clear or not. Clear pixels leave what is under them
/// as it was, so the parts drawn where they stand give the very pixels the whole picture gives.
///
/// The picture is cut along its clear rows and columns where leaving out what lies between two parts saves
/// more pixels than `partCost`, what drawing one picture more costs in pixels blended; each part is then
/// shrunk to the ink it holds. A part's band of whole rows that are all opaque (the inside of a filled
/// ground), or else of whole columns, is cut out as an opaque part of its own where it holds more than
/// twice `partCost` pixels: the renderer draws nothing under it. The parts do not
/// overlap and hold every pixel that is not clear. A picture of no more than twice `partCost` pixels is one
/// part, whole; a larger clear one has none.
std::vector<InkedPart> inkedParts(const QImage &picture, int partCost);

/// The pixels drawing one more picture costs the software renderer, about: a part of a picture is drawn
/// apart only where that saves more.
constexpr int kPixelsPerPicture = 4096;

} // namespace movara
