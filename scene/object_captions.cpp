/*
 * Reads the file once per variant, one pass after the other, and merges both outcomes.
 */
#include "object_captions.h"

#include <utility>

#include "reader.h"

namespace katalog {

ObjectCaptions ReadObjectCaptions(const std::filesystem::path& path) {
    CaptionReading monochrome = ReadObjectCaption(path, false);
    CaptionReading colored = ReadObjectCaption(path, true);
    std::optional<ReadFault> fault = std::move(monochrome.fault);
    // With equal lines the monochrome fault stays; monochrome 9 and colored 4 give 4.
    if (colored.fault && (!fault || colored.fault->line < fault->line)) fault = std::move(colored.fault);
    return {std::move(monochrome.caption), std::move(colored.caption), std::move(fault)};
}

}  // namespace katalog
