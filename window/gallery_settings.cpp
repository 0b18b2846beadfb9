/*
 * Reads and writes the gallery's state through QSettings, under two keys that both functions
 * share.
 */
#include "gallery_settings.h"

#include <algorithm>

#include "user_settings.h"

namespace katalog {

namespace {

const QString kShownKey = QStringLiteral("gallery/shown");
const QString kSideKey = QStringLiteral("gallery/side");

}  // namespace

GallerySettings RecallGallerySettings() {
    const QSettings settings = UserSettings();
    GallerySettings kept;
    kept.shown = settings.value(kShownKey, false).toBool();
    bool number = false;
    const int side = settings.value(kSideKey).toInt(&number);
    // A missing key converts to 0 with `number` false, so the default side stays instead of 0
    // being clamped up to 32; a kept 500 becomes 256.
    if (number) kept.side = std::clamp(side, kMinThumbnailSide, kMaxThumbnailSide);
    return kept;
}

void RememberGallerySettings(const GallerySettings& settings) {
    QSettings kept = UserSettings();
    kept.setValue(kShownKey, settings.shown);
    kept.setValue(kSideKey, settings.side);
}

}  // namespace katalog
