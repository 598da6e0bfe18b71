// SPDX-License-Identifier: GPL-3.0-or-later
// Reading pictures on Qt: the game's own, bad and hostile files, and files
// changed on disk.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include <sys/stat.h>

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include "app/pictures.h"
#include "core/picture_paths.h"
#include "platform/qt/fonts.h"
#include "platform/qt/label_widget.h"
#include "platform/qt/picture_files.h"
#include "platform/qt/arena_sprite.h"
#include "platform/qt/drawing_surface.h"

namespace {

using platform::qt::picture_files;

const std::string assets = ZORBLAT_ASSETS;

// assets/ holds the game's pictures and no other: the build and the install
// copy every GIF there.
TEST(pictures, assets_hold_every_game_picture_as_a_32_pixel_gif_with_transparency_and_no_other) {
    picture_files files(app::picture_rules());
    std::set<std::string> in_assets;
    for (const auto& entry : std::filesystem::directory_iterator(assets)) {
        if (entry.path().extension() == ".gif") in_assets.insert(entry.path().filename().string());
    }
    const std::vector<std::string> names = core::picture_names();
    EXPECT_EQ(in_assets, std::set<std::string>(names.begin(), names.end()));
    EXPECT_EQ(names.size(), core::picture_count);
    for (const std::string& name : names) {
        const std::string path = assets + "/" + name;
        const auto picture = files.read(path);
        ASSERT_TRUE(picture.has_value()) << path;
        EXPECT_EQ(picture->size(), QSize(32, 32)) << path;
        EXPECT_TRUE(picture->hasAlphaChannel()) << path;
    }
    EXPECT_EQ(files.builtin().size(), QSize(32, 32));
}

TEST(pictures, the_two_frames_and_the_facings_differ) {
    picture_files files(app::picture_rules());
    for (const char* who : {"qel_", "enm_"}) {
        const QImage front1 = files.read(assets + "/" + who + "fron_01.gif")->toImage();
        const QImage front2 = files.read(assets + "/" + who + "fron_02.gif")->toImage();
        const QImage left1 = files.read(assets + "/" + who + "left_01.gif")->toImage();
        const QImage right1 = files.read(assets + "/" + who + "righ_01.gif")->toImage();
        EXPECT_NE(front1, front2) << who;
        EXPECT_NE(left1, right1) << who;
        EXPECT_EQ(left1.mirrored(true, false), right1) << who << ": left is right seen in a mirror";
    }
}

struct bad_picture {
    const char* name;
    std::string content;  // written to the file; "<none>" makes none, "<fifo>" and "<directory>" make those
    friend void PrintTo(const bad_picture& c, std::ostream* os) { *os << c.name; }
};

class bad_pictures : public testing::TestWithParam<bad_picture> {};

// Until a picture gives its own size a sprite is 480 twips square, and it
// repaints that much when it moves: its area must not come from a size not
// yet set.
TEST(pictures, a_sprite_before_its_first_picture_covers_32_pixels_square) {
    picture_files files(app::picture_rules());
    platform::qt::drawing_surface surface(nullptr, 339, 299);
    platform::qt::arena_sprite sprite(surface, files, false);
    EXPECT_EQ(sprite.area(), QRect(0, 0, 32, 32));
    sprite.set_left(150);
    EXPECT_EQ(sprite.area(), QRect(10, 0, 32, 32));
}

TEST_P(bad_pictures, leave_the_sprite_as_it_was_and_are_reported_once) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/" + GetParam().name;
    if (GetParam().content == "<pagemap>") {
        // A "plain file" of size 0 that reads on and on.
        std::filesystem::create_symlink("/proc/self/pagemap", path);
    } else if (GetParam().content == "<fifo>") {
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);  // nobody writes to it: reading it would wait for ever
    } else if (GetParam().content == "<directory>") {
        std::filesystem::create_directory(path);
    } else if (GetParam().content != "<none>") {
        std::ofstream(path, std::ios::binary) << GetParam().content;
    }
    picture_files files(app::picture_rules());
    platform::qt::drawing_surface surface(nullptr, 339, 299);
    platform::qt::arena_sprite sprite(surface, files, false);
    sprite.load_picture(assets + "/qel_fron_01.gif");
    const QImage before = sprite.picture().toImage();
    testing::internal::CaptureStderr();
    sprite.load_picture(path);
    sprite.load_picture(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sprite.picture().toImage(), before);
    EXPECT_EQ(sprite.width(), 480);
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_EQ(err.find(path), err.rfind(path)) << "one line per file: " << err;
}

std::string small_png() {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// A GIF of a few kilobytes whose header declares 5700 x 5700 pixels: decoded,
// it would take 130 MB and most of a second.
std::string huge_gif() {
    std::string gif = "GIF89a";
    auto side = [&] {
        gif += static_cast<char>(5700 & 0xFF);
        gif += static_cast<char>(5700 >> 8);
    };
    side();
    side();
    gif += std::string("\x80\x00\x00", 3);  // a global table of two colours
    gif += std::string("\x00\x00\x00\xff\xff\xff", 6);
    gif += std::string("\x2c\x00\x00\x00\x00", 5);  // one image at 0, 0
    side();
    side();
    gif += std::string("\x00\x02", 2);  // no local table; codes of 2 bits
    for (int block = 0; block < 80; ++block) gif += '\xff' + std::string(255, '\0');
    gif += std::string("\x00\x3b", 2);
    return gif;
}

std::string truncated_gif() {
    std::ifstream in(assets + "/qel_fron_01.gif", std::ios::binary);
    std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return whole.substr(0, 20);
}

INSTANTIATE_TEST_SUITE_P(files, bad_pictures,
                         testing::Values(bad_picture{"missing.gif", "<none>"}, bad_picture{"empty.gif", ""},
                                         bad_picture{"text.gif", "this is not a picture"},
                                         bad_picture{"truncated.gif", truncated_gif()},
                                         bad_picture{"small.gif", small_png()}, bad_picture{"fifo.gif", "<fifo>"},
                                         bad_picture{"pagemap.gif", "<pagemap>"}, bad_picture{"huge.gif", huge_gif()},
                                         bad_picture{"directory.gif", "<directory>"}));

}  // namespace

namespace {

TEST(pictures, are_read_anew_at_every_load_so_a_changed_file_shows) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/enm_fron_01.gif";
    auto copy = [&](const char* from) {
        std::ifstream in(assets + "/" + from, std::ios::binary);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << in.rdbuf();
    };
    picture_files files(app::picture_rules());
    platform::qt::drawing_surface surface(nullptr, 339, 299);
    platform::qt::arena_sprite sprite(surface, files, true);
    copy("enm_fron_01.gif");
    sprite.load_picture(path);
    const QImage first = sprite.picture().toImage();
    copy("qel_fron_01.gif");
    sprite.load_picture(path);
    EXPECT_NE(sprite.picture().toImage(), first);
    EXPECT_EQ(sprite.picture().toImage(), files.read(assets + "/qel_fron_01.gif")->toImage());
    std::remove(path.c_str());
    testing::internal::CaptureStderr();
    sprite.load_picture(path);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(sprite.picture().toImage(), files.read(assets + "/qel_fron_01.gif")->toImage())
        << "a file gone since leaves the last picture";
}

TEST(pictures, a_file_rewritten_under_its_old_time_shows_anew) {
    // A picture left alone for an hour is then copied over with its old
    // modification time kept, as cp -p or an unpacked archive does: only the
    // change time tells that its bytes are new.
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/qel_left_02.gif";
    const auto an_hour_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    auto copy = [&](const char* from) {
        std::filesystem::copy_file(assets + "/" + from, path, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::last_write_time(path, an_hour_ago);
    };
    ASSERT_EQ(std::filesystem::file_size(assets + "/qel_left_02.gif"),
              std::filesystem::file_size(assets + "/qel_righ_02.gif"))
        << "the two pictures should be the same size, so that size alone cannot tell them apart";
    picture_files files(app::picture_rules());
    copy("qel_left_02.gif");
    // Read at once, near its write, the bytes are compared; a read long after
    // relies on the stamp alone, whose change time moves (picture_stamp_test).
    EXPECT_EQ(files.read(path)->toImage(), files.read(assets + "/qel_left_02.gif")->toImage());
    copy("qel_righ_02.gif");
    EXPECT_EQ(files.read(path)->toImage(), files.read(assets + "/qel_righ_02.gif")->toImage());
}

TEST(pictures, a_linked_picture_whose_target_changes_shows_anew) {
    // A folder watch sees the link, not the file it names in another folder:
    // such a picture is looked at with stat() at every load.
    QTemporaryDir dir;
    const std::string target = dir.path().toStdString() + "/elsewhere/picture.gif";
    const std::string link = dir.path().toStdString() + "/enm_back_01.gif";
    std::filesystem::create_directory(dir.path().toStdString() + "/elsewhere");
    std::filesystem::copy_file(assets + "/enm_back_01.gif", target);
    std::filesystem::create_symlink(target, link);
    picture_files files(app::picture_rules());
    EXPECT_EQ(files.read(link)->toImage(), files.read(assets + "/enm_back_01.gif")->toImage());
    std::filesystem::copy_file(assets + "/qel_back_01.gif", target, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(files.read(link)->toImage(), files.read(assets + "/qel_back_01.gif")->toImage());
}

TEST(pictures, a_watched_picture_renamed_over_or_removed_shows_so_at_its_next_load) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/qel_righ_01.gif";
    const std::string other = dir.path().toStdString() + "/new.gif";
    std::filesystem::copy_file(assets + "/qel_righ_01.gif", path);
    picture_files files(app::picture_rules());
    const QImage first = files.read(path)->toImage();
    EXPECT_EQ(files.read(path)->toImage(), first) << "unchanged, from the watch";
    std::filesystem::copy_file(assets + "/enm_righ_02.gif", other);
    std::filesystem::rename(other, path);
    EXPECT_EQ(files.read(path)->toImage(), files.read(assets + "/enm_righ_02.gif")->toImage());
    std::filesystem::remove(path);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(files.read(path).has_value());
    EXPECT_NE(testing::internal::GetCapturedStderr().find(path), std::string::npos);
}

}  // namespace
