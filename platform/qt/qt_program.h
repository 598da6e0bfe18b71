// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program end, the program's folder and the random source on Qt.

#include <cstdint>
#include <random>

#include "platform/platform.h"

namespace platform::qt {

class qt_program final : public platform::program {
public:
    // picture: a file every folder of the game's pictures holds.
    explicit qt_program(const std::string& picture);
    [[noreturn]] void end() override;
    // Where the pictures are: the program's own folder, else ../share/zorblat
    // beside it, as an installed program has them.
    std::string directory() const override { return directory_; }

private:
    std::string directory_;
};

// Seeded once from the system's entropy; the game never seeds it.
class system_random final : public platform::random_source {
public:
    system_random();
    float next() override;

private:
    std::mt19937 generator_;
};

}  // namespace platform::qt
