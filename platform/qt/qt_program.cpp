#include "platform/qt/qt_program.h"

#include <QCoreApplication>
#include <QDir>

namespace platform::qt {

namespace {
const QString first_picture = QStringLiteral("qel_fron_01.gif");
}

qt_program::qt_program() {
    const QDir own(QCoreApplication::applicationDirPath());
    const QDir shared(own.filePath(QStringLiteral("../share/zorblat")));
    const bool installed = !own.exists(first_picture) && shared.exists(first_picture);
    directory_ = QDir::cleanPath(installed ? shared.path() : own.path()).toStdString();
}

void qt_program::end() { throw program_ended{}; }

system_random::system_random() : generator_(std::random_device{}()) {}

// 24 random bits over 2^24: every value is a float in [0, 1), never 1.
float system_random::next() { return static_cast<float>(generator_() >> 8) / 16777216.0F; }

}  // namespace platform::qt
