#pragma once
// Whether the list is shown as a gallery of thumbnails, and how large they are, kept in the user's
// settings (user_settings.h) from one start to the next.

namespace katalog {

inline constexpr int kMinThumbnailSide = 32;
inline constexpr int kMaxThumbnailSide = 256;
inline constexpr int kDefaultThumbnailSide = 96;

struct GallerySettings {
    bool shown = false;
    int side = kDefaultThumbnailSide;
};

// What was kept; a size out of bounds is brought within them, and one that is no number is the
// default.
GallerySettings RecallGallerySettings();
void RememberGallerySettings(const GallerySettings& settings);

}  // namespace katalog
