// SPDX-License-Identifier: GPL-3.0-or-later
// Reading pictures and fonts, and drawing label texts, on Qt.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/qt/font_table.h"
#include "platform/qt/label_widget.h"
#include "platform/qt/picture_files.h"
#include "platform/qt/sprite_widget.h"

namespace {

using platform::qt::picture_files;

const std::string assets = ZORBLAT_ASSETS;

TEST(pictures, every_game_picture_is_a_32_pixel_gif_with_transparency) {
    picture_files files;
    for (const char* who : {"qel_", "enm_"}) {
        for (const char* facing : {"back_", "fron_", "left_", "righ_"}) {
            for (const char* frame : {"01.gif", "02.gif"}) {
                const std::string path = assets + "/" + who + facing + frame;
                const auto picture = files.read(path);
                ASSERT_TRUE(picture.has_value()) << path;
                EXPECT_EQ(picture->size(), QSize(32, 32)) << path;
                EXPECT_TRUE(picture->hasAlphaChannel()) << path;
            }
        }
    }
    EXPECT_EQ(picture_files::builtin_enemy().size(), QSize(32, 32));
}

TEST(pictures, the_two_frames_and_the_facings_differ) {
    picture_files files;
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
    picture_files files;
    QWidget parent;
    platform::qt::sprite_widget sprite(&parent, files, false);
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
    auto side = [&] { gif += static_cast<char>(5700 & 0xFF); gif += static_cast<char>(5700 >> 8); };
    side();
    side();
    gif += std::string("\x80\x00\x00", 3);          // a global table of two colours
    gif += std::string("\x00\x00\x00\xff\xff\xff", 6);
    gif += std::string("\x2c\x00\x00\x00\x00", 5);  // one image at 0, 0
    side();
    side();
    gif += std::string("\x00\x02", 2);              // no local table; codes of 2 bits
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
                                         bad_picture{"small.gif", small_png()},
                                         bad_picture{"fifo.gif", "<fifo>"},
                                         bad_picture{"pagemap.gif", "<pagemap>"},
                                         bad_picture{"huge.gif", huge_gif()},
                                         bad_picture{"directory.gif", "<directory>"}));

TEST(fonts, fall_back_to_debian_families_at_96_dpi_pixel_sizes) {
    const QFont console = platform::qt::font_for({"Lucida Console", 9.75F, true, false});
    EXPECT_EQ(console.pixelSize(), 13);
    EXPECT_TRUE(QFontInfo(console).fixedPitch());
    EXPECT_TRUE(console.bold());
    EXPECT_EQ(platform::qt::font_for({"Terminal", 6.0F, true, false}).pixelSize(), 8);
    EXPECT_TRUE(QFontInfo(platform::qt::font_for({"Terminal", 6.0F, true, false})).fixedPitch());
    const QFont title = platform::qt::font_for({"Tempus Sans ITC", 20.25F, true, false});
    EXPECT_EQ(title.pixelSize(), 27);
    EXPECT_FALSE(QFontInfo(title).fixedPitch());
    EXPECT_NE(title.styleHint(), QFont::Fantasy);
    EXPECT_EQ(platform::qt::font_for({"Small Fonts", 15.75F, false, true}).pixelSize(), 21);
    EXPECT_EQ(platform::qt::font_for({"MS Sans Serif", 18.0F, true, false}).pixelSize(), 24);
    EXPECT_EQ(platform::qt::font_for({"Tahoma", 9.0F, true, false}).pixelSize(), 12);
}

}  // namespace

namespace {

TEST(pictures, are_read_anew_at_every_load_so_a_changed_file_shows) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/enm_fron_01.gif";
    auto copy = [&](const char* from) {
        std::ifstream in(assets + "/" + from, std::ios::binary);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << in.rdbuf();
    };
    picture_files files;
    QWidget parent;
    platform::qt::sprite_widget sprite(&parent, files, true);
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
    picture_files files;
    copy("qel_left_02.gif");
    // Quiet long enough for its stamp alone to vouch for its bytes.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(files.read(path)->toImage(), files.read(assets + "/qel_left_02.gif")->toImage());
    copy("qel_righ_02.gif");
    EXPECT_EQ(files.read(path)->toImage(), files.read(assets + "/qel_righ_02.gif")->toImage());
}

}  // namespace

namespace {

// A label draws a fixed-pitch text character by character; every pixel must
// be where a QLabel of the same font, size and alignment puts it.
struct label_case {
    const char* family;
    platform::text_align align;
    const char* text;
};

class label_text_drawing : public testing::TestWithParam<label_case> {};

TEST_P(label_text_drawing, matches_a_qlabel_pixel_for_pixel) {
    const label_case c = GetParam();
    QWidget parent;
    platform::label_layout design;
    design.left = 600;
    design.top = 600;
    design.width = 2400;
    design.align = c.align;
    design.font = {c.family, 9.75F, true, false};
    design.caption = "0";
    platform::qt::label_widget label(&parent, design);
    label.set_caption(c.text);
    label.set_caption(std::string(c.text) + " ");  // a second text reuses the characters shaped for the first
    label.set_caption(c.text);

    QLabel plain(QString::fromUtf8(c.text), &parent);
    plain.setFont(label.font());
    plain.setAlignment(label.alignment());
    plain.setGeometry(label.geometry());
    auto drawn = [](QWidget& w) {
        QImage image(w.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        w.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    EXPECT_EQ(drawn(label), drawn(plain));
}

INSTANTIATE_TEST_SUITE_P(
    fixed_and_proportional, label_text_drawing,
    testing::Values(label_case{"Lucida Console", platform::text_align::left, "512, 3584"},
                    label_case{"Lucida Console", platform::text_align::right, "3584, 512"},
                    label_case{"Lucida Console", platform::text_align::centre, "-1, 1728"},
                    label_case{"Terminal", platform::text_align::left, "HitPoint:  3"},
                    label_case{"Terminal", platform::text_align::right, " 1/3"},
                    label_case{"MS Sans Serif", platform::text_align::right, "captured"},
                    label_case{"Small Fonts", platform::text_align::centre, "0/3"}));

}  // namespace

