#pragma once

namespace movara {

/// The device preferences that records and their calculations read.
class IRecordSettings {
public:
    virtual ~IRecordSettings() = default;
    /// "USE_LBS": weights shown in pounds.
    virtual bool useLbs() const = 0;
    /// "USE_YARDS": distances shown in yards.
    virtual bool useYards() const = 0;
    /// "PLAY_GET_READY": a get-ready phase runs before a set.
    virtual bool playGetReady() const = 0;
    /// "STORE_VIDEO_RECORDING": set recordings are kept.
    virtual bool storeVideoRecording() const = 0;
    /// "AGREED_TO_TERMS": the terms were accepted on this device before signing up.
    virtual bool agreedToTerms() const = 0;
    /// "AUTO_FILL_RECOMMENDATIONS": recommended repetitions and weights are entered into open sets.
    virtual bool autoFillRecommendations() const = 0;
    /// "SHOW_PROGRESSION_RECOMMENDATION": the progressive overload recommendations are shown.
    virtual bool showProgressionRecommendation() const = 0;
};

} // namespace movara
