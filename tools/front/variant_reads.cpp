#include "tools/front/variant_reads.h"

#include "scene/path_text.h"
#include "scene/reader.h"
#include "tools/front/fault_report.h"
#include "tools/front/input.h"

namespace katalog {

std::vector<ReadFault> VariantReads::Faults() const {
    std::vector<ReadFault> faults;
    for (const std::optional<ReadFault>& one : fault) {
        if (one) faults.push_back(*one);
    }
    return FaultsOncePerLine(std::move(faults));
}

bool Reads(Variants variants, bool WantColor) {
    return variants == Variants::Both || (variants == Variants::Color) == WantColor;
}

VariantReads ReadVariants(const std::string& file, Variants variants) {
    VariantReads reads;
    const std::optional<std::string> input =
        file == kStandardInputName ? std::optional(ReadStandardInput()) : std::nullopt;
    for (const bool WantColor : {false, true}) {
        if (!Reads(variants, WantColor)) continue;
        OrderedScene& scene = reads.variant[WantColor ? 1 : 0];
        reads.fault[WantColor ? 1 : 0] = input ? ReadObjectText(scene, *input, WantColor)
                                               : LoadObjectFile(scene, PathOfText(file), WantColor);
    }
    return reads;
}

}  // namespace katalog
