#pragma once

#include <QColor>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class MlRepClassifier;

/// The colours of the classifier page's stats panel, which lies over the camera picture.
struct ClassifierPanelColors {
    static QColor text() { return Qt::white; }
    static QColor dimmed() { return QColor::fromRgbF(1, 1, 1, 0.5f); }
    static QColor orange() { return QColor(0xFF, 0x98, 0x00); }
    static QColor blueGrey() { return QColor(0x60, 0x7D, 0x8B); }
    static QColor red() { return QColor(0xF4, 0x43, 0x36); }
    static QColor cyan() { return QColor(0x00, 0xBC, 0xD4); }
};

/// A readout of the panel: the key in faint small type, then the value in its colour.
struct ClassifierReadout {
    std::string key;
    std::string value;
    QColor color = ClassifierPanelColors::text();
    bool operator==(const ClassifierReadout &) const = default;
};

struct ClassifierProbabilityBar {
    std::string label;
    /// Clamped to 0 .. 1.
    double value = 0;
    std::string valueText;
    QColor color;
};

/// What the stats panel shows for the classifier's state, decided once per notification.
struct ClassifierPanel {
    /// In place of everything else: the model's load failure (red) or "No spec loaded".
    std::optional<std::string> message;
    QColor messageColor = ClassifierPanelColors::text();
    int64_t repCount = 0;
    /// The counter's phase in capitals, orange while flexed.
    std::string phaseChip;
    QColor phaseColor;
    /// The orange "LOST" chip follows while tracking is lost.
    bool lost = false;
    /// "neutral" then "flexed".
    std::vector<ClassifierProbabilityBar> bars;
    /// fps, ticks, side, valid.
    std::vector<ClassifierReadout> rateRow;
    /// dz, then each feature of the latest vector by its short label.
    std::vector<ClassifierReadout> featureRow;
    /// src, ver.
    std::vector<ClassifierReadout> sourceRow;
    /// "⚠ fps < 30: …" while the measured rate is slow.
    bool slowRateNote = false;
    /// "warming up window…" while the window is not full.
    bool warmingUpNote = false;
};

ClassifierPanel classifierPanel(const MlRepClassifier &classifier);

} // namespace movara
