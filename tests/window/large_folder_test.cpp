// A folder of 100,000 files: while their captions are read and the gallery's thumbnails drawn,
// the event loop keeps turning, so the window answers the user all the while.

#include <set>
#include <string>

#include <QAction>
#include <QTimer>

#include "caption_index.h"
#include "editor_saves.h"
#include "form_fixture.h"
#include "gallery.h"
#include "thumbnails.h"

namespace katalog::testing {
namespace {

constexpr int kFiles = 100000;

class LargeFolderTest : public FormTest {};

TEST_F(LargeFolderTest, TheEventLoopTurnsWhileTheIndexAndThumbnailsWork) {
    for (int k = 0; k < kFiles; ++k) Write("o" + std::to_string(k) + ".obj", kSignal);
    TForm1& form = Open();
    ASSERT_EQ(form.FileListBox1->count(), kFiles);
    const auto& index = *form.FileListBox1->findChild<CaptionIndex*>();
    Gallery& gallery = *form.findChild<Gallery*>();
    gallery.Toggle()->setChecked(true);

    // What a timer saw each time it fired: the files and thumbnails still waiting.
    std::set<size_t> captions_waiting;
    std::set<size_t> thumbnails_waiting;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        captions_waiting.insert(index.Pending());
        thumbnails_waiting.insert(gallery.Pictures().Pending());
    });
    tick.start(0);
    // The timer fires at many stages of the work, not once before and once after it. The work
    // need not end here: how long 100,000 files take depends on the machine, and leaving the
    // window while they are read is a case of its own.
    const auto turned_while_working = [&] {
        return captions_waiting.size() > 3 && *captions_waiting.rbegin() > 0 &&
               thumbnails_waiting.size() > 1 && *thumbnails_waiting.rbegin() > 0;
    };
    EXPECT_TRUE(QTest::qWaitFor(turned_while_working, 10 * kPatienceMs))
        << captions_waiting.size() << " stages of the index, " << thumbnails_waiting.size()
        << " of the thumbnails";
    tick.stop();
}

}  // namespace
}  // namespace katalog::testing
