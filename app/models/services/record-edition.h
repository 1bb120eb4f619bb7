#pragma once

namespace movara {

/// The edition configuration that records read.
class IRecordEdition {
public:
    virtual ~IRecordEdition() = default;
    /// REQUIRE_AGREE_TERMS: a new user takes the terms choice made on the device.
    virtual bool requireAgreeTerms() const = 0;
};

} // namespace movara
