#pragma once
// The captions of the listed files, for search and the list's tips, read on worker threads while
// the list is already in use: every file is found by its name at once, and by its captions as
// soon as they are read. A file that cannot be opened any more drops out of the search; a faulty
// one is searched with the captions read before its fault and says so in its tip.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QThreadPool>

#include "object_captions.h"
#include "object_search.h"

namespace katalog {

class FileListBox;

class CaptionIndex final : public QObject {
    Q_OBJECT

public:
    // Follows `list`: every folder it reads is indexed anew.
    explicit CaptionIndex(FileListBox& list);
    ~CaptionIndex() override;
    CaptionIndex(const CaptionIndex&) = delete;
    CaptionIndex& operator=(const CaptionIndex&) = delete;

    // One entry per row of the list, in the list's order.
    std::span<const SearchEntry> Entries() const { return entries_; }

    // Whether search may offer the row: false once the file was found gone or unreadable.
    bool Findable(size_t row) const;

    // The row's captions as shown (both when the variants differ), and its fault; empty while
    // its file has not been read yet.
    QString TipOf(size_t row) const;

    // The row's caption in the variant shown, as shown; empty while its file has not been read.
    QString CaptionOf(size_t row, bool colored) const;

    // Readings of files asked for and not yet taken in: the first of each file, and any again.
    size_t Pending() const { return pending_; }

    // Reads these rows' files again (they were saved, made, removed or renamed). Until the new
    // reading is in, a row keeps what was read before.
    void Refresh(std::span<const int> rows);

signals:
    // Some rows got their captions.
    void Updated();

private:
    enum class State { Pending, Read, Unreadable };

    struct Reading {
        size_t row = 0;
        uint32_t ticket = 0;                     // the row's ticket when it was asked for
        std::optional<ObjectCaptions> captions;  // none: the file could not be opened
        SearchEntry entry;
    };

    void Build();
    void Read(std::vector<size_t> rows);
    void Take(uint64_t generation, std::vector<Reading>& readings);

    FileListBox& list_;
    QThreadPool pool_;
    uint64_t generation_ = 0;
    std::shared_ptr<std::atomic<bool>> cancelled_;  // the current generation's, seen by its workers
    std::filesystem::path folder_;
    std::shared_ptr<const std::vector<std::string>> names_;
    std::vector<SearchEntry> entries_;
    std::vector<State> states_;
    std::vector<ObjectCaptions> captions_;
    // Each row's latest reading asked for: an older one that comes in later is dropped.
    std::vector<uint32_t> tickets_;
    size_t pending_ = 0;
};

}  // namespace katalog
