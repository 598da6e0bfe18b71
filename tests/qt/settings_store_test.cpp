// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's settings store: an INI file in the player's configuration
// folder, read back by the next run; a file broken in any way a disk or a
// hand can break it gives one line and the defaults, and a save that cannot
// be made says so, once.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/common/translation.h"
#include "platform/qt/qt_settings.h"

namespace {

void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read_file(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A configuration folder of its own, and what the store says, line by line.
class settings_home : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        old_ = qgetenv("XDG_CONFIG_HOME");
        use_config_home(home_.path());
        said_ = std::tmpfile();
        ASSERT_NE(said_, nullptr);
    }
    void TearDown() override {
        std::fclose(said_);
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (old_.isNull()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", old_);
        }
    }
    void use_config_home(const QString& path) { qputenv("XDG_CONFIG_HOME", QFile::encodeName(path)); }
    QString folder() const { return home_.filePath("zorblat"); }
    QString file() const { return folder() + "/zorblat.ini"; }
    std::FILE* to() { return said_; }
    // Every line said so far.
    std::vector<std::string> said() {
        std::fflush(said_);
        std::rewind(said_);
        std::vector<std::string> lines;
        char line[1024];
        while (std::fgets(line, sizeof line, said_)) lines.emplace_back(line);
        return lines;
    }

private:
    QTemporaryDir home_;
    QByteArray old_;
    std::FILE* said_ = nullptr;
};

TEST_F(settings_home, live_in_the_xdg_configuration_folder_and_outlast_the_store) {
    {
        platform::qt::qt_settings s(to());
        ASSERT_EQ(s.file_name(), file());
        EXPECT_EQ(s.get("game/speed", "normal"), "normal");
        EXPECT_TRUE(s.set("game/speed", "slower"));
        EXPECT_TRUE(s.set("keys/fire", "Space = \"fire\"; é"));
        EXPECT_TRUE(QFile::exists(file())) << "saved at once";
    }
    {
        platform::qt::qt_settings s(to());  // as the next run finds them
        EXPECT_EQ(s.get("game/speed", "normal"), "slower");
        EXPECT_EQ(s.get("keys/fire", ""), "Space = \"fire\"; é");
        EXPECT_EQ(s.get("sound/on", "on"), "on");
    }
    EXPECT_TRUE(read_file(file()).endsWith('\n')) << "what the store writes, it reads as whole";
    EXPECT_TRUE(said().empty());
}

struct broken_file {
    const char* what;
    std::function<void(const QString& file)> break_it;
    bool set_aside;  // kept as zorblat.ini.unreadable, and the next save makes a good file
};

class broken_settings : public settings_home, public testing::WithParamInterface<broken_file> {};

// The game plays on its defaults, said in one line; a file it could set
// aside is kept for the player and replaced by the next save, one it could
// not (a folder in its place) is left, and nothing is saved this run.
TEST_P(broken_settings, give_one_line_and_the_defaults) {
    {
        platform::qt::qt_settings good(to());
        ASSERT_TRUE(good.set("game/speed", "slowest"));
        ASSERT_TRUE(good.set("game/hit_points", "1"));
    }
    GetParam().break_it(file());
    const QByteArray broken = QFileInfo(file()).isFile() ? read_file(file()) : QByteArray();
    {
        platform::qt::qt_settings s(to());
        EXPECT_EQ(s.get("game/speed", "normal"), "normal");
        EXPECT_EQ(s.get("game/hit_points", "none"), "none") << "nothing of the broken file is believed";
        EXPECT_EQ(s.set("game/speed", "slower"), GetParam().set_aside);
        s.set("game/hit_points", "2");
    }
    const auto lines = said();
    ASSERT_EQ(lines.size(), 1u) << "one line, however many saves fail after it";
    EXPECT_NE(lines[0].find("zorblat.ini could not be read"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("defaults"), std::string::npos) << lines[0];
    if (GetParam().set_aside) {
        EXPECT_EQ(read_file(file() + ".unreadable"), broken);
        platform::qt::qt_settings next(to());
        EXPECT_EQ(next.get("game/speed", "normal"), "slower");
        EXPECT_EQ(next.get("game/hit_points", "none"), "2");
        EXPECT_EQ(said().size(), 1u) << "the new file reads back without a word";
    }
}

QByteArray valid_lines_of(qint64 size) {
    QByteArray bytes = "[game]\n";
    while (bytes.size() <= size) bytes += "speed=normal\n";
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    each_way, broken_settings,
    testing::Values(
        broken_file{"binary_garbage", [](const QString& f) { write_file(f, QByteArray("\0\xff[[[\n\x01", 7)); }, true},
        broken_file{"truncated_mid_line",
                    [](const QString& f) { write_file(f, read_file(f).left(read_file(f).size() - 3)); }, true},
        broken_file{"emptied_to_a_line_cut_short", [](const QString& f) { write_file(f, "[ga"); }, true},
        broken_file{"not_utf8", [](const QString& f) { write_file(f, "[game]\nspeed=sl\xe9\xe9py\n"); }, true},
        broken_file{"a_line_that_is_no_setting", [](const QString& f) { write_file(f, "[game]\nspeed slower\n"); },
                    true},
        broken_file{"huge", [](const QString& f) { write_file(f, valid_lines_of(200 * 1024)); }, true},
        broken_file{"a_folder_in_its_place",
                    [](const QString& f) {
                        ASSERT_TRUE(QFile::remove(f));
                        ASSERT_TRUE(QDir().mkpath(f + "/inside"));
                    },
                    false}),
    [](const testing::TestParamInfo<broken_file>& each) { return std::string(each.param.what); });

// A folder that takes no new file: the game plays on with the choice for
// this run, and says once that it is not saved.
TEST_F(settings_home, a_folder_that_cannot_be_written_says_so_once) {
    // /proc takes no folder of ours, even from root, whom a mode does not stop.
    use_config_home("/proc/self/fdinfo");
    platform::qt::qt_settings s(to());
    EXPECT_FALSE(s.set("game/speed", "slower"));
    EXPECT_EQ(s.get("game/speed", "normal"), "slower") << "the choice holds for the run";
    EXPECT_FALSE(s.set("game/pause_when_left", "off"));
    const auto lines = said();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot be saved"), std::string::npos) << lines[0];
}

// Said in play, after the player's catalogue is loaded: in their language,
// its file named where the translation puts %1, behind the program's name.
std::string in_capitals(const char* context, const std::string& source) {
    if (std::string(context) != "terminal") return source;
    std::string upper = source;
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return upper;
}

TEST_F(settings_home, a_save_that_cannot_be_made_is_said_in_the_players_language) {
    use_config_home("/proc/self/fdinfo");
    platform::translate_with(in_capitals);
    platform::qt::qt_settings s(to());
    EXPECT_FALSE(s.set("game/speed", "slower"));
    platform::translate_with(nullptr);
    const auto lines = said();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("zorblat: THE SETTINGS CANNOT BE SAVED IN /proc/self/fdinfo/zorblat/zorblat.ini: ", 0), 0u)
        << lines[0];
}

TEST_F(settings_home, a_read_only_folder_keeps_its_file_readable_and_unchanged) {
    {
        platform::qt::qt_settings good(to());
        ASSERT_TRUE(good.set("game/speed", "slowest"));
    }
    const QByteArray before = read_file(file());
    ASSERT_TRUE(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder; the /proc case stands for it";
    platform::qt::qt_settings s(to());
    EXPECT_EQ(s.get("game/speed", "normal"), "slowest");
    EXPECT_FALSE(s.set("game/speed", "slower"));
    EXPECT_FALSE(s.set("game/speed", "normal"));
    EXPECT_EQ(said().size(), 1u);
    EXPECT_EQ(read_file(file()), before);
}

// A disk that fills mid-write: the file size limit of the process stands in
// for it (EFBIG, as ENOSPC, at the write that does not fit). The old file is
// kept whole, and the save says it failed.
TEST_F(settings_home, a_disk_full_mid_write_keeps_the_old_file) {
    {
        platform::qt::qt_settings good(to());
        ASSERT_TRUE(good.set("game/speed", "slowest"));
    }
    const QByteArray before = read_file(file());
    platform::qt::qt_settings s(to());
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    small.rlim_cur = static_cast<rlim_t>(before.size() + 8);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = s.set("keys/names", std::string(200, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(read_file(file()), before);
    EXPECT_EQ(said().size(), 1u);
    const QStringList left = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{"zorblat.ini"}) << "no half-written file left beside it";
    platform::qt::qt_settings next(to());
    EXPECT_EQ(next.get("game/speed", "normal"), "slowest");
}

TEST_F(settings_home, an_over_long_value_is_refused_and_the_file_stays) {
    platform::qt::qt_settings s(to());
    ASSERT_TRUE(s.set("game/speed", "slower"));
    const QByteArray before = read_file(file());
    EXPECT_FALSE(s.set("keys/fire", std::string(platform::qt::qt_settings::value_limit + 1, 'k')));
    EXPECT_EQ(read_file(file()), before);
    EXPECT_TRUE(s.set("keys/fire", std::string(platform::qt::qt_settings::value_limit, 'k'))) << "the longest is kept";
    platform::qt::qt_settings next(to());
    EXPECT_EQ(next.get("keys/fire", "").size(), platform::qt::qt_settings::value_limit);
}

}  // namespace
