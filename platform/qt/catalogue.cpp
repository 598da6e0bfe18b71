// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/catalogue.h"

#include <QCoreApplication>
#include <QTranslator>

#include "platform/common/translation.h"
#include "platform/qt/player_languages.h"

namespace platform::qt {

namespace {

// Tries the wanted languages in order, and for each the names catalogue_names gives, until a file
// loads; from then on the game's texts are looked up through Qt's translators by qt_lookup.
std::string qt_lookup(const char* context, const std::string& source) {
    return QCoreApplication::translate(context, source.c_str()).toStdString();
}

}  // namespace

std::string use_catalogue(const std::string& folder, const std::vector<std::string>& wanted) {
    for (const std::string& language : wanted) {
        for (const std::string& name : catalogue_names(language)) {
            // This ends the whole search, so a language wanted after English is not tried.
            if (name == "en") return {};
            // Lives as long as the application: the texts are looked up until the end.
            auto* translator = new QTranslator(QCoreApplication::instance());
            if (translator->load(QString::fromStdString("zorblat_" + name), QString::fromStdString(folder))) {
                QCoreApplication::installTranslator(translator);
                platform::translate_with(qt_lookup);
                return name;
            }
            // Without this, each failed try would stay a child of the application until it ends.
            delete translator;
        }
    }
    return {};
}

}  // namespace platform::qt
