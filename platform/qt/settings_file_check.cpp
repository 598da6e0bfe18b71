// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/settings_file_check.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace platform::qt {

namespace {

// Settles the verdict in stages, and the first that fails gives the reason: what the path is and
// its size, then the bytes, then each line. check_settings_file reads the bytes and leaves their
// content to check_settings_text. Nothing is kept between calls.
bool is_line_of_ini(const QByteArray& whole) {
    const QByteArray line = whole.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) return true;
    if (line.startsWith('[')) return line.endsWith(']') && line.size() > 2;
    const qsizetype equals = line.indexOf('=');
    // At least one character must precede the '=': "=5" gives 0 and fails, "a=" gives 1 and
    // passes.
    return equals > 0;
}

}  // namespace

settings_file_verdict check_settings_text(const QByteArray& bytes) {
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0x7f) return {false, "it is not text"};
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) return {false, "it is not UTF-8 text"};
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) return {false, "it ends mid-line"};
    int number = 0;
    // The final '\n' leaves an empty last piece, which passes as blank.
    for (const QByteArray& line : bytes.split('\n')) {
        ++number;
        if (!is_line_of_ini(line)) return {false, QString("line %1 is no setting").arg(number)};
    }
    return {};
}

settings_file_verdict check_settings_file(const QString& path) {
    const QFileInfo info(path);
    // exists() follows links, so a dangling one goes on to fail isFile().
    if (!info.exists() && !info.isSymLink()) return {};
    if (!info.isFile()) return {false, "it is not a file"};
    if (info.size() > settings_file_limit) return {false, "it is too large"};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {false, f.errorString()};
    // One byte past the limit shows a file that grew since size().
    const QByteArray bytes = f.read(settings_file_limit + 1);
    if (f.error() != QFileDevice::NoError) return {false, f.errorString()};
    if (bytes.size() > settings_file_limit) return {false, "it is too large"};
    return check_settings_text(bytes);
}

}  // namespace platform::qt
