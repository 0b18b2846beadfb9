/*
 * Keeps a search entry, a state, captions and a ticket for each row of the file list, all indexed
 * by row and reset together. Build starts a new generation for a newly listed folder and hands its
 * rows to Read in batches; Refresh sends single rows again. Pool workers read the files and queue
 * their results to Take, which runs on the index's own thread and alone stores them, so the tables
 * need no lock. The generation number rejects results for an earlier folder, and the ticket
 * rejects an older reading of the same row.
 */
#include "caption_index.h"

#include <algorithm>
#include <exception>
#include <numeric>
#include <utility>

#include <QThread>

#include "caption_text.h"
#include "file_list_box.h"
#include "path_text.h"
#include "read_fault.h"
#include "reader.h"

namespace katalog {

namespace {

// Files read by one task: enough to make a task's cost small beside its reading, few enough that
// the first captions arrive at once and a new folder stops the old one's reading soon.
constexpr size_t kFilesPerTask = 64;

}  // namespace

CaptionIndex::CaptionIndex(FileListBox& list) : QObject(&list), list_(list) {
    pool_.setMaxThreadCount(std::max(QThread::idealThreadCount(), 1));
    connect(&list_, &FileListBox::Listed, this, &CaptionIndex::Build);
}

// Tasks capture `this` to post their results, so none may outlive the index. The flag stops
// running tasks before their next file, clear() drops those not started, and the wait covers the
// rest.
CaptionIndex::~CaptionIndex() {
    if (cancelled_) *cancelled_ = true;
    pool_.clear();
    pool_.waitForDone();
}

bool CaptionIndex::Findable(size_t row) const {
    return row < states_.size() && states_[row] != State::Unreadable;
}

QString CaptionIndex::TipOf(size_t row) const {
    if (row >= states_.size() || states_[row] != State::Read) return {};
    const ObjectCaptions& captions = captions_[row];
    QString tip = QString::fromStdString(DisplayText(captions.monochrome));
    // Equal variants give one line instead of the same caption twice.
    if (captions.colored != captions.monochrome)
        tip += QLatin1Char('\n') + QString::fromStdString(DisplayText(captions.colored));
    if (captions.fault)
        tip += QLatin1Char('\n') + QString::fromStdString(SyntaxErrorMessage(captions.fault->line));
    return tip;
}

QString CaptionIndex::CaptionOf(size_t row, bool colored) const {
    if (row >= states_.size() || states_[row] != State::Read) return {};
    const ObjectCaptions& captions = captions_[row];
    return QString::fromStdString(DisplayText(colored ? captions.colored : captions.monochrome));
}

void CaptionIndex::Build() {
    if (cancelled_) *cancelled_ = true;
    pool_.clear();
    // A new flag, not the old one set back to false: workers of the previous folder still share
    // the old one and must go on seeing true.
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    ++generation_;
    folder_ = list_.Directory();
    auto names = std::make_shared<std::vector<std::string>>();
    names->reserve(static_cast<size_t>(list_.count()));
    for (int row = 0; row < list_.count(); ++row) names->push_back(list_.NameAt(row));
    names_ = std::move(names);
    entries_.clear();
    entries_.reserve(names_->size());
    // Entries start with the name alone, so search works before any file has been read.
    for (const std::string& name : *names_) entries_.push_back(MakeSearchEntry(name, "", ""));
    states_.assign(names_->size(), State::Pending);
    captions_.assign(names_->size(), ObjectCaptions{});
    tickets_.assign(names_->size(), 0);
    // Results of the previous generation are turned away before Take subtracts them, so the count
    // can restart at zero.
    pending_ = 0;
    for (size_t first = 0; first < names_->size(); first += kFilesPerTask) {
        // The last batch takes what is left: 150 names give batches of 64, 64 and 22 rows.
        std::vector<size_t> rows(std::min(kFilesPerTask, names_->size() - first));
        std::iota(rows.begin(), rows.end(), first);
        Read(std::move(rows));
    }
    emit Updated();
}

void CaptionIndex::Refresh(std::span<const int> rows) {
    std::vector<size_t> task;
    for (const int row : rows) {
        if (row < 0 || static_cast<size_t>(row) >= states_.size()) continue;
        // Raised before Read copies it, so a reading still under way for this row no longer
        // matches when it arrives.
        ++tickets_[static_cast<size_t>(row)];
        task.push_back(static_cast<size_t>(row));
        if (task.size() == kFilesPerTask) Read(std::exchange(task, {}));
    }
    if (!task.empty()) Read(std::move(task));
}

// The workers see only what this call hands them: the rows with their tickets, the names, the
// folder and the generation's cancel flag, never the index's members.
void CaptionIndex::Read(std::vector<size_t> rows) {
    pending_ += rows.size();
    std::vector<uint32_t> tickets;
    tickets.reserve(rows.size());
    for (const size_t row : rows) tickets.push_back(tickets_[row]);
    pool_.start([this, rows = std::move(rows), tickets = std::move(tickets), generation = generation_,
                 cancelled = cancelled_, folder = folder_, names = names_] {
        std::vector<Reading> readings;
        readings.reserve(rows.size());
        for (size_t k = 0; k < rows.size() && !*cancelled; ++k) {
            const size_t row = rows[k];
            Reading reading{row, tickets[k], std::nullopt, {}};
            try {
                reading.captions = ReadObjectCaptions(folder / PathOfText((*names)[row]));
                reading.entry =
                    MakeSearchEntry((*names)[row], reading.captions->monochrome, reading.captions->colored);
            } catch (const std::exception&) {
                // MakeSearchEntry may throw after the captions were set; without the reset, Take
                // would store them with an empty entry.
                reading.captions.reset();  // gone, unreadable, or no memory left for it
            }
            readings.push_back(std::move(reading));
        }
        if (*cancelled) return;
        QMetaObject::invokeMethod(
            this,
            [this, generation, readings = std::move(readings)]() mutable { Take(generation, readings); },
            Qt::QueuedConnection);
    });
}

void CaptionIndex::Take(uint64_t generation, std::vector<Reading>& readings) {
    if (generation != generation_) return;  // a folder read since
    // Subtracted before the tickets are compared, because outdated readings were counted by Read
    // too.
    pending_ -= readings.size();
    for (Reading& reading : readings) {
        if (reading.ticket != tickets_[reading.row]) continue;  // the file changed again since
        if (reading.captions) {
            states_[reading.row] = State::Read;
            entries_[reading.row] = std::move(reading.entry);
            captions_[reading.row] = std::move(*reading.captions);
        } else {
            // The old entry and captions stay in place, hidden by the state; a later successful
            // reading replaces them.
            states_[reading.row] = State::Unreadable;
        }
    }
    emit Updated();
}

}  // namespace katalog
