// Qt's own texts in Polish: where the translation is looked for, what happens without it, and a
// box as the user sees it.

#include <filesystem>
#include <system_error>

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "messages.h"
#include "qt_translation.h"
#include "temp_folder.h"

namespace katalog::testing {
namespace {

namespace fs = std::filesystem;

QString Text(const fs::path& path) { return QString::fromStdString(path.string()); }

fs::path Installed() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString() + "/qtbase_pl.qm";
}

// beside/ holds a copy of the installed file; broken/ a file that is no translation; folder/ a
// folder where the file should be; none/ nothing.
class QtTranslationTest : public ::testing::Test {
protected:
    QtTranslationTest() {
        for (const char* name : {"beside", "broken", "folder/qtbase_pl.qm", "none"})
            fs::create_directories(root_.Path() / name);
        std::error_code missing;  // the test below says so
        fs::copy_file(Installed(), root_.Path() / "beside/qtbase_pl.qm", missing);
        root_.Write("broken/qtbase_pl.qm", "not a translation");
    }

    QString At(const char* name) const { return Text(root_.Path() / name); }

    TempFolder root_;
};

TEST_F(QtTranslationTest, TheFirstFolderThatHoldsItWins) {
    ASSERT_TRUE(fs::exists(Installed())) << "qt6-translations-l10n is not installed";
    const QString system = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const struct {
        QStringList folders;
        QString loaded;  // the folder loaded from; empty for none
    } cases[] = {
        {{At("beside"), system}, At("beside")},
        {{At("none"), system}, system},
        {{At("broken"), At("folder"), system}, system},
        {{At("none"), At("broken"), At("folder")}, QString()},
        {{}, QString()},
    };
    for (const auto& [folders, loaded] : cases) {
        QTranslator translator;
        EXPECT_EQ(LoadQtTranslation(translator, folders), !loaded.isEmpty())
            << folders.join(' ').toStdString();
        EXPECT_EQ(translator.filePath(),
                  loaded.isEmpty() ? QString() : loaded + QStringLiteral("/qtbase_pl.qm"));
        EXPECT_EQ(translator.isEmpty(), loaded.isEmpty());
    }
    EXPECT_EQ(QtTranslationFolders(QStringLiteral("/opt/k")), QStringList({"/opt/k/translations", system}));
}

// The box as the program shows it, with the translation the program installs: Qt's buttons in
// Polish (English without the translation), and the title of the window it stands over.
TEST_F(QtTranslationTest, ABoxSpeaksPolishUnderTheWindowsTitle) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Katalog obiektów na plany schematyczne - Sygnał"));
    window.show();

    const auto shown = [&] {
        // The box stands over the window the user works in.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        struct Seen {
            QString title, details_button, details;
            Qt::TextFormat format = Qt::AutoText;
        } seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.title = box->windowTitle();
            seen.details = box->detailedText();
            seen.format = box->textFormat();
            for (QAbstractButton* button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::ActionRole) seen.details_button = button->text();
            }
            box->accept();
        });
        MessageBoxes().ShowMessage(QStringLiteral("Błąd składni we wczytywanym pliku w linii 2"),
                                   QStringLiteral("/k/a.obj:2: …"));
        return seen;
    };

    const auto english = shown();
    EXPECT_EQ(english.details_button, QStringLiteral("Show Details..."));

    QTranslator translator;
    ASSERT_TRUE(LoadQtTranslation(translator, QtTranslationFolders(QCoreApplication::applicationDirPath())));
    QCoreApplication::installTranslator(&translator);
    const auto polish = shown();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(polish.title, window.windowTitle());
    EXPECT_EQ(polish.format, Qt::PlainText);  // a quoted "<b>" stays as typed
    EXPECT_EQ(polish.details, QStringLiteral("/k/a.obj:2: …"));
    EXPECT_NE(polish.details_button, english.details_button);
    EXPECT_TRUE(polish.details_button.startsWith(QStringLiteral("Pokaż")))
        << polish.details_button.toStdString();
}

}  // namespace
}  // namespace katalog::testing
