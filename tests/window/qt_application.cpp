// The widgets under test need one QApplication for the whole run, and a configuration folder and
// a cache folder of their own: no test may read or write the user's settings or thumbnails.
#include <memory>

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "own_fonts.h"

namespace {

class QtApplication final : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        ASSERT_TRUE(cache_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache_.path()));
        // Where the environment does not choose the configuration folder (Windows).
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
        application_ = std::make_unique<QApplication>(argc_, argv_);
        // As the viewer does: the window's face, where the system lacks it.
        katalog::AddOwnFonts();
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[13] = "window_tests";
    char* argv_[2] = {name_, nullptr};
    QTemporaryDir config_;
    QTemporaryDir cache_;
    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
