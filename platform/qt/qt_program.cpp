#include "platform/qt/qt_program.h"

#include <QCoreApplication>

namespace platform::qt {

void qt_program::end() { throw program_ended{}; }

std::string qt_program::directory() const { return QCoreApplication::applicationDirPath().toStdString(); }

system_random::system_random() : generator_(std::random_device{}()) {}

// 24 random bits over 2^24: every value is a float in [0, 1), never 1.
float system_random::next() { return static_cast<float>(generator_() >> 8) / 16777216.0F; }

}  // namespace platform::qt
