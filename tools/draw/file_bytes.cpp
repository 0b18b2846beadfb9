/*
 * Hands an encoded image on to the file replacement and turns a failure into an error code or a
 * reported exit status.
 */
#include "file_bytes.h"

#include <string_view>

#include "fault_report.h"
#include "file_replace.h"
#include "usage.h"

namespace katalog {

std::error_code WriteImageBytes(const std::string& path, const QByteArray& image) {
    // Checked before the disk is touched, so a failed encoding leaves the old file alone.
    if (image.isEmpty()) return std::make_error_code(std::errc::not_enough_memory);
    return ReplaceFileBytes(path, std::string_view(image.constData(), static_cast<size_t>(image.size())));
}

int WriteImage(const std::string& path, const QByteArray& image, std::ostream& err) {
    const std::error_code error = WriteImageBytes(path, image);
    if (!error) return ExitClean;
    return ReportFailure(err, "cannot write " + path + ": " + error.message());
}

}  // namespace katalog
