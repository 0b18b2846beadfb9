#include "variant_reads.h"

#include "fault_report.h"
#include "input.h"
#include "path_text.h"
#include "reader.h"

namespace katalog {

std::vector<ReadFault> VariantReads::Faults() const { return FaultsOncePerLine(fault[0], fault[1]); }

VariantReads ReadVariants(const std::string& file, Section variants) {
    VariantReads reads;
    // A file that can be read only once is held when it is read for both variants.
    std::optional<std::string> input;
    if (file == kStandardInputName) {
        input = ReadStandardInput();
    } else if (variants == Section::Both) {
        input = BytesUnlessRegular(PathOfText(file));
    }
    for (const bool WantColor : {false, true}) {
        if (!Includes(variants, WantColor)) continue;
        OrderedScene& scene = reads.variant[WantColor ? 1 : 0];
        reads.fault[WantColor ? 1 : 0] = input ? ReadObjectText(scene, *input, WantColor)
                                               : LoadObjectFile(scene, PathOfText(file), WantColor);
    }
    return reads;
}

}  // namespace katalog
