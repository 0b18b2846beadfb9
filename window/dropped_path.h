#pragma once
// The folder or file a drag from a file manager carries.

#include <filesystem>
#include <optional>

class QMimeData;

namespace katalog {

// The first local path among the dragged URLs; none when the drag carries no local file.
std::optional<std::filesystem::path> DroppedPath(const QMimeData& data);

}  // namespace katalog
