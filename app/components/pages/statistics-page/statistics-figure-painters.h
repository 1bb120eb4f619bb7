#pragma once

#include "components/shared/interactive-anatomy-view/anatomy-figure-painters.h"

#include <memory>

namespace movara::statistics {

// The heat map's body figures draw the interactive map's geometry: one source per figure for both.

class MaleFrontAnatomyPainter final : public anatomy::FigurePainter {
public:
    MaleFrontAnatomyPainter() : FigurePainter(anatomy::AnatomyFigure::MaleFront) {}
};

class MaleBackAnatomyPainter final : public anatomy::FigurePainter {
public:
    MaleBackAnatomyPainter() : FigurePainter(anatomy::AnatomyFigure::MaleBack) {}
};

class FemaleFrontAnatomyPainter final : public anatomy::FigurePainter {
public:
    FemaleFrontAnatomyPainter() : FigurePainter(anatomy::AnatomyFigure::FemaleFront) {}
};

class FemaleBackAnatomyPainter final : public anatomy::FigurePainter {
public:
    FemaleBackAnatomyPainter() : FigurePainter(anatomy::AnatomyFigure::FemaleBack) {}
};

/// The heat map's painter of the figure.
std::unique_ptr<anatomy::FigurePainter> figurePainter(anatomy::AnatomyFigure::Value figure);

} // namespace movara::statistics
