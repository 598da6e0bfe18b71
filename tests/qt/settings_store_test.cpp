// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's settings store: an INI file in the player's configuration
// folder, read back by the next run; a save that cannot be made says so.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qt/qt_settings.h"

namespace {

void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(qt_settings, live_in_the_xdg_configuration_folder_and_outlast_the_store) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // QSettings learns the folder once in a process: nothing here used it before.
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QString folder = home.filePath("zorblat");
    const QString file = folder + "/zorblat.ini";
    {
        platform::qt::qt_settings s;
        ASSERT_EQ(s.file_name(), file);
        EXPECT_EQ(s.get("sound", "on"), "on");
        EXPECT_TRUE(s.set("sound", "off"));
        EXPECT_TRUE(s.set("keys/fire", "Space = \"fire\"; é"));
        EXPECT_TRUE(QFile::exists(file)) << "saved at once";
    }
    {
        platform::qt::qt_settings s;  // as the next run finds them
        EXPECT_EQ(s.get("sound", "on"), "off");
        EXPECT_EQ(s.get("keys/fire", ""), "Space = \"fire\"; é");
        EXPECT_EQ(s.get("speed", "normal"), "normal");
    }
    {
        // Where the folder should be is a file: nothing can be saved.
        ASSERT_TRUE(QDir(folder).removeRecursively());
        write_file(folder, "not a folder");
        platform::qt::qt_settings s;
        EXPECT_FALSE(s.set("sound", "on"));
        EXPECT_EQ(s.get("sound", "off"), "on") << "the value holds for the run";
        ASSERT_TRUE(QFile::remove(folder));
    }
    {
        // A file that cannot be read reads as empty; the save that replaces
        // it says it was bad, and what is saved then reads back.
        ASSERT_TRUE(QDir().mkpath(folder));
        write_file(file, QByteArray("\0\xff[[[\n\x01", 7));
        platform::qt::qt_settings s;
        EXPECT_EQ(s.get("sound", "fallback"), "fallback");
        EXPECT_FALSE(s.set("sound", "off"));
        platform::qt::qt_settings next;
        EXPECT_EQ(next.get("sound", "on"), "off");
        EXPECT_TRUE(next.set("speed", "fast"));
    }
    if (old.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", old);
    }
}

}  // namespace
