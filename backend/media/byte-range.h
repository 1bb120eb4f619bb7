#pragma once

#include <cstdint>
#include <string_view>

namespace movara::backend::media {

/// What a "Range" request header asks of a file of `size` bytes. A player seeks in a video by asking for
/// the bytes from where it wants to go on; a file served whole from its start then would be read as
/// the bytes asked for.
struct ByteRange {
    enum class Kind {
        /// No range, or one this server does not serve in part (several ranges, a malformed header): the
        /// whole file, as a server may always answer.
        whole,
        /// The bytes `first` to `last`, both included.
        part,
        /// A range that starts beyond the file's end: answered with 416.
        unsatisfiable,
    };
    Kind kind = Kind::whole;
    uint64_t first = 0;
    uint64_t last = 0;

    uint64_t length() const { return kind == Kind::part ? last - first + 1 : 0; }
};

/// "bytes=first-last", "bytes=first-" and "bytes=-suffix" (the last bytes); a last beyond the file ends at
/// the file's end.
ByteRange byteRangeOf(std::string_view header, uint64_t size);

} // namespace movara::backend::media
