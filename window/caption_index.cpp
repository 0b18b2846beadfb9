#include "caption_index.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <QThread>

#include "caption_text.h"
#include "file_list_box.h"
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
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    ++generation_;
    folder_ = list_.Directory();
    auto names = std::make_shared<std::vector<std::string>>();
    names->reserve(static_cast<size_t>(list_.count()));
    for (int row = 0; row < list_.count(); ++row) names->push_back(list_.NameAt(row));
    names_ = std::move(names);
    entries_.clear();
    entries_.reserve(names_->size());
    for (const std::string& name : *names_) entries_.push_back(MakeSearchEntry(name, "", ""));
    states_.assign(names_->size(), State::Pending);
    captions_.assign(names_->size(), ObjectCaptions{});
    pending_ = names_->size();
    for (size_t first = 0; first < names_->size(); first += kFilesPerTask)
        Read(first, std::min(first + kFilesPerTask, names_->size()));
    emit Updated();
}

void CaptionIndex::Refresh(size_t row) {
    if (row >= states_.size()) return;
    if (states_[row] != State::Pending) ++pending_;
    states_[row] = State::Pending;
    Read(row, row + 1);
}

// The workers see only what this call hands them: the names, the folder and the generation's
// cancel flag, never the index's members.
void CaptionIndex::Read(size_t first, size_t last) {
    pool_.start([this, first, last, generation = generation_, cancelled = cancelled_, folder = folder_,
                 names = names_] {
        std::vector<Reading> readings;
        readings.reserve(last - first);
        for (size_t row = first; row < last && !*cancelled; ++row) {
            Reading reading{row, std::nullopt, {}};
            try {
                reading.captions = ReadObjectCaptions(folder / (*names)[row]);
                reading.entry =
                    MakeSearchEntry((*names)[row], reading.captions->monochrome, reading.captions->colored);
            } catch (const std::exception&) {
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
    for (Reading& reading : readings) {
        if (states_[reading.row] == State::Pending) --pending_;
        if (reading.captions) {
            states_[reading.row] = State::Read;
            entries_[reading.row] = std::move(reading.entry);
            captions_[reading.row] = std::move(*reading.captions);
        } else {
            states_[reading.row] = State::Unreadable;
        }
    }
    emit Updated();
}

}  // namespace katalog
