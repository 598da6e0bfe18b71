// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_program.h"

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>

namespace platform::qt {

namespace {
bool holds(const std::string& folder, const std::string& file) {
    struct stat status {};
    return ::stat((folder + '/' + file).c_str(), &status) == 0;
}

// The executable's folder as the bytes the file system names it by: a name
// that is not UTF-8 would not survive a trip through QString.
std::string own_folder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && exe.has_parent_path()) return exe.parent_path().string();
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}
}  // namespace

qt_program::qt_program(const std::string& picture) {
    const std::string own = own_folder();
    const std::string shared = std::filesystem::path(own + "/../share/zorblat").lexically_normal().string();
    const bool installed = !holds(own, picture) && holds(shared, picture);
    directory_ = installed ? shared : own;
    while (directory_.size() > 1 && directory_.back() == '/') directory_.pop_back();
}

void qt_program::end() { throw program_ended{}; }

system_random::system_random() : generator_(std::random_device{}()) {}

// 24 random bits over 2^24: every value is a float in [0, 1), never 1.
float system_random::next() { return static_cast<float>(generator_() >> 8) / 16777216.0F; }

}  // namespace platform::qt
