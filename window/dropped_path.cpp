#include "dropped_path.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace katalog {

std::optional<std::filesystem::path> DroppedPath(const QMimeData& data) {
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) return QFile::encodeName(url.toLocalFile()).toStdString();
    }
    return std::nullopt;
}

}  // namespace katalog
