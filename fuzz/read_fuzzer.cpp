// The reader over arbitrary bytes: the first byte picks the variant, the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scene/reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool wantColor = (data[0] & 1) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    katalog::Scene scene;
    const auto fault = katalog::ReadObjectText(scene, text, wantColor);
    // The keeping and the checking reader are one parser: they must agree on the first fault.
    const auto checked = katalog::CheckObjectText(text, wantColor);
    if (fault.has_value() != checked.has_value() || (fault && fault->line != checked->line))
        __builtin_trap();
    if (fault) (void)fault->Detail();
    return 0;
}
