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
    ASSERT_TRUE(QTest::qWaitFor([&] { return index.Pending() == 0 && gallery.Pictures().Pending() == 0; },
                                10 * kPatienceMs));
    tick.stop();
    // The timer fired at many stages of the reading, not once before and once after it.
    EXPECT_GT(captions_waiting.size(), 3u);
    EXPECT_GT(*captions_waiting.rbegin(), 0u);
    EXPECT_GT(thumbnails_waiting.size(), 1u);
    EXPECT_GT(*thumbnails_waiting.rbegin(), 0u);
}

}  // namespace
}  // namespace katalog::testing
