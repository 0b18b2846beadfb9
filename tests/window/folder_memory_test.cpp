// The remembered catalogue, in the configuration folder the tests set up for themselves.

#include <filesystem>

#include <gtest/gtest.h>
#include <QFileInfo>

#include "folder_memory.h"
#include "user_settings.h"

namespace katalog::testing {
namespace {

TEST(FolderMemoryTest, AFolderIsKeptAsBytesInTheConfigurationFolderForTheNextStart) {
    const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    const QString file = UserSettings().fileName();
    EXPECT_TRUE(file.startsWith(config)) << file.toStdString();
    // The folder is fresh: nothing of the user's settings shows through.
    EXPECT_FALSE(SettingsFolderMemory().Recall().has_value());

    // "sygnał" in Windows-1250: not valid UTF-8, and still the same folder afterwards.
    const std::filesystem::path folder = "/katalogi/sygna\xb3";
    SettingsFolderMemory().Remember(folder);
    EXPECT_EQ(SettingsFolderMemory().Recall(), folder);
    EXPECT_TRUE(QFileInfo::exists(file));

    SettingsFolderMemory().Remember("/katalogi/nowy");
    EXPECT_EQ(SettingsFolderMemory().Recall(), std::filesystem::path("/katalogi/nowy"));
}

}  // namespace
}  // namespace katalog::testing
