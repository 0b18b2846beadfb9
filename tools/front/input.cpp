/*
 * Turns a FILE operand into a scene, taking the bytes from standard input read to its end when the
 * operand is "-" and from the named file otherwise.
 */
#include "input.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "file_pieces.h"
#include "path_text.h"
#include "reader.h"

namespace katalog {

std::string ReadStandardInput() {
    ReadStandardInputAsBytes();
    std::string bytes;
    char chunk[1 << 16];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) bytes.append(chunk, got);
    // fread returns 0 at the end of input and on an error alike; only ferror tells them apart.
    if (std::ferror(stdin)) {
        throw OpenError(std::string(kStandardInputName), std::error_code(errno, std::generic_category()));
    }
    return bytes;
}

std::optional<ReadFault> LoadInput(Scene& scene, const std::string& file, bool WantColor) {
    if (file == kStandardInputName) return ReadObjectText(scene, ReadStandardInput(), WantColor);
    return LoadObjectFile(scene, PathOfText(file), WantColor);
}

}  // namespace katalog
