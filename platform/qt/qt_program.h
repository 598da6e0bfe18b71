#pragma once
// Program end, the program's folder and the random source on Qt.

#include <cstdint>
#include <random>

#include "platform/platform.h"

namespace platform::qt {

class qt_program final : public platform::program {
public:
    [[noreturn]] void end() override;
    std::string directory() const override;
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
