// The widgets under test need one QApplication for the whole run, and a configuration folder and
// a cache folder of their own: no test may read or write the user's settings or thumbnails.
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

class QtApplication final : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        ASSERT_TRUE(cache_.isValid());
        ::setenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit().constData(), 1);
        ::setenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit().constData(), 1);
        application_ = std::make_unique<QApplication>(argc_, argv_);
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
