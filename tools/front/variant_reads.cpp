#include "variant_reads.h"

#include "fault_report.h"
#include "input.h"
#include "path_text.h"
#include "reader.h"

namespace katalog {

std::vector<ReadFault> VariantReads::Faults() const { return FaultsOncePerLine(fault[0], fault[1]); }

VariantReads ReadVariants(const std::string& file, Section variants) {
    VariantReads reads;
    const std::optional<std::string> input = file == kStandardInputName
                                                 ? std::optional(ReadStandardInput())
                                                 : BytesUnlessRegular(PathOfText(file));
    for (const bool WantColor : {false, true}) {
        if (!Includes(variants, WantColor)) continue;
        OrderedScene& scene = reads.variant[WantColor ? 1 : 0];
        reads.fault[WantColor ? 1 : 0] = input ? ReadObjectText(scene, *input, WantColor)
                                               : LoadObjectFile(scene, PathOfText(file), WantColor);
    }
    return reads;
}

}  // namespace katalog
