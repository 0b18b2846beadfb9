#pragma once
// One object file read for each variant asked for, keeping the file order of its elements.

#include <optional>
#include <string>
#include <vector>

#include "options.h"
#include "ordered_scene.h"
#include "read_fault.h"

namespace katalog {

struct VariantReads {
    // [0] the monochrome variant, [1] the colour variant; a variant not asked for stays empty.
    OrderedScene variant[2];
    std::optional<ReadFault> fault[2];

    const OrderedScene& Of(bool WantColor) const { return variant[WantColor ? 1 : 0]; }
    // The faults of both, once per line, as check reports them.
    std::vector<ReadFault> Faults() const;
};

// Reads `file` ("-": standard input, read once) for the variants in `variants`. Throws OpenError
// when it cannot be opened.
VariantReads ReadVariants(const std::string& file, Section variants);

}  // namespace katalog
