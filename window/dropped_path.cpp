/*
 * Takes the first local file among a drag's URLs as a path, passing over remote ones.
 */
#include "dropped_path.h"

#include <QMimeData>
#include <QUrl>

#include "path_qstring.h"

namespace katalog {

std::optional<std::filesystem::path> DroppedPath(const QMimeData& data) {
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) return PathOfQString(url.toLocalFile());
    }
    return std::nullopt;
}

}  // namespace katalog
