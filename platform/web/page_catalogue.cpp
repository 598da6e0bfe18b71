// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_catalogue.h"

#include <cstdlib>
#include <map>
#include <utility>

#include "platform/common/translation.h"
#include "platform/web/page_library.h"

#ifndef ZORBLAT_PAGE_LANGUAGES
#define ZORBLAT_PAGE_LANGUAGES ""
#endif

namespace platform::web {

namespace {

// Looked up by context, then source; filled once at start, read as texts are set up.
std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> entries;

// A text without a translation comes back as it is, in English.
std::string page_lookup(const char* context, const std::string& source) {
    const auto in_context = entries.find(std::string_view(context));
    if (in_context == entries.end()) return source;
    const auto found = in_context->second.find(source);
    return found == in_context->second.end() ? source : found->second;
}

// Empty parts are dropped: "a  b" split at spaces gives two.
std::vector<std::string> split(std::string_view text, char between) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // With no separator left, the part runs to the end of the text, and start then passes the
        // size, which ends the loop.
        const std::size_t end = std::min(text.find(between, start), text.size());
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A browser's language tag in the catalogues' spelling: "pt-BR" -> pt_BR.
// Chinese is named by its script as often as by its region: Simplified is
// the mainland's (zh_CN); Traditional has no catalogue and takes none of it.
std::string catalogue_spelling(std::string tag) {
    for (char& c : tag) {
        if (c == '-') c = '_';
    }
    const std::vector<std::string> parts = split(tag, '_');
    if (parts.empty()) return {};
    std::string language = parts[0];
    for (char& c : language) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::string region;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // "zh-Hans-CN" takes CN from its script and again from its region; "zh-Hant-HK" returns
        // zh_TW before its region is read. Other scripts are passed over, so "sr-Latn-RS" gives
        // sr_RS. The first two-letter part ends the search, and parts of other lengths are
        // ignored.
        std::string part = parts[i];
        if (part.size() == 4) {  // a script
            if (language == "zh" && (part == "Hans" || part == "hans")) region = "CN";
            if (language == "zh" && (part == "Hant" || part == "hant")) return "zh_TW";
            continue;
        }
        if (part.size() == 2) {
            for (char& c : part) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            region = part;
            break;
        }
    }
    return region.empty() ? language : language + '_' + region;
}

}  // namespace

std::string catalogue_for(const std::vector<std::string>& languages, const std::vector<std::string>& available) {
    auto has = [&](const std::string& name) {
        for (const auto& a : available) {
            if (a == name) return true;
        }
        return false;
    };
    // The player's order decides: each language tries all its matches before the next is looked
    // at.
    for (const auto& tag : languages) {
        const std::string name = catalogue_spelling(tag);
        if (name.empty()) continue;
        const std::string language = name.substr(0, name.find('_'));
        // English needs no catalogue, so it ends the search: "en-GB" before "de" gives English
        // even where de is available.
        if (language == "en") return {};
        if (has(name)) return name;
        // A region the page has no catalogue for (zh_TW) has none of another's.
        if (name.size() > language.size() && language == "zh") continue;
        if (has(language)) return language;
        std::string only;
        int count = 0;
        for (const auto& a : available) {
            if (a.substr(0, a.find('_')) == language) {
                only = a;
                ++count;
            }
        }
        // With pt_BR alone, both "pt" and "pt-PT" take it. With pt_BR and pt_PT, "pt" takes
        // neither, and the next language is tried.
        if (count == 1) return only;
    }
    return {};
}

void take_entries(std::string_view flat) {
    for (const std::string& entry : split(flat, '\x1e')) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        // Not done with split(), which drops empty fields: an empty context would then shift the
        // others. Each field has its own end mark, so whatever follows the last mark is ignored.
        for (std::size_t end = entry.find('\x1f'); end != std::string::npos; end = entry.find('\x1f', start)) {
            fields.emplace_back(entry.substr(start, end - start));
            start = end + 1;
        }
        // An entry not yet translated is left out, so page_lookup gives its source. Of two entries
        // with the same context and source, the later stands.
        if (fields.size() == 3 && !fields[2].empty()) entries[fields[0]][fields[1]] = std::move(fields[2]);
    }
}

std::string use_page_catalogue() {
    char* asked = zorblat_player_languages();
    const std::vector<std::string> languages = asked ? split(asked, '\n') : std::vector<std::string>{};
    // The list is this function's to free, and languages already holds copies. With no list the
    // pointer is null, which free accepts.
    std::free(asked);
    const std::string name = catalogue_for(languages, split(ZORBLAT_PAGE_LANGUAGES, ' '));
    if (name.empty()) return {};
    char* flat = zorblat_load_catalogue(("zorblat_" + name + ".json").c_str());
    if (!flat) return {};
    take_entries(flat);
    std::free(flat);
    // The lookup is installed only once there are entries to find, so a name is returned only when
    // its catalogue is in use; each earlier way out means English.
    if (entries.empty()) return {};
    platform::translate_with(page_lookup);
    return name;
}

}  // namespace platform::web
