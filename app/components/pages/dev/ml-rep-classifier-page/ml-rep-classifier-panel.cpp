#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier-panel.h"

#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier-readouts.h"
#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier.h"

#include <QString>

#include <algorithm>

namespace movara {

namespace {

std::string fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toStdString();
}

std::vector<ClassifierProbabilityBar> probabilityBars(const std::vector<double> &probs)
{
    const auto bar = [&probs](const char *label, size_t index, const QColor &color) {
        const double value = std::clamp(index < probs.size() ? probs[index] : 0.0, 0.0, 1.0);
        return ClassifierProbabilityBar{label, value, fixed(value, 2), color};
    };
    return {bar("neutral", 0, ClassifierPanelColors::blueGrey()), bar("flexed", 1, ClassifierPanelColors::orange())};
}

} // namespace

ClassifierPanel classifierPanel(const MlRepClassifier &classifier)
{
    ClassifierPanel panel;
    const MlRepCore &core = classifier.core();
    const MlRepModelSpec *spec = classifier.spec();
    if (core.loadError()) {
        panel.message = "Model load failed: " + *core.loadError();
        panel.messageColor = ClassifierPanelColors::red();
        return panel;
    }
    if (!spec) {
        panel.message = "No spec loaded";
        return panel;
    }
    panel.repCount = classifier.repCount();
    const std::string phase = classifier.state();
    panel.phaseChip = QString::fromStdString(phase).toUpper().toStdString();
    panel.phaseColor = phase == "flexed" ? ClassifierPanelColors::orange() : ClassifierPanelColors::blueGrey();
    panel.lost = classifier.trackingLost();
    panel.bars = probabilityBars(core.lastProbs());

    const bool slow = isSlowFrameRate(core.fps());
    const bool sided = core.visibleSide().has_value();
    panel.rateRow = {
        {"fps", fixed(core.fps(), 1), slow ? ClassifierPanelColors::orange() : ClassifierPanelColors::text()},
        {"ticks", ticksText(core.ticks(), spec->windowFrames)},
        {"side", sided ? *core.visibleSide() : "—", sided ? ClassifierPanelColors::text() : ClassifierPanelColors::dimmed()},
        {"valid", core.lastBaseValid() ? "Y" : "fill",
         core.lastBaseValid() ? ClassifierPanelColors::text() : ClassifierPanelColors::orange()},
    };
    panel.featureRow = {{"dz", fixed(core.sideScore(), 3), sided ? ClassifierPanelColors::text() : ClassifierPanelColors::dimmed()}};
    if (const std::optional<std::vector<double>> &base = core.lastBase()) {
        const size_t shown = std::min(base->size(), spec->features.size());
        for (size_t i = 0; i < shown; ++i)
            panel.featureRow.push_back({shortRecipeLabel(spec->features[i]), featureValueText(spec->features[i], (*base)[i])});
    }
    const bool downloaded = spec->modelSource == ModelSource::network;
    panel.sourceRow = {{"src", modelSourceWire(spec->modelSource),
                        downloaded ? ClassifierPanelColors::cyan() : ClassifierPanelColors::text()},
                       {"ver", spec->version}};
    panel.slowRateNote = slow;
    panel.warmingUpNote = core.ticks() < spec->windowFrames;
    return panel;
}

} // namespace movara
