// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up in a web page: the page's window, the game and its Initialize
// event, every game recorded as it is played so that the page can save it
// as a replay script. The browser's event loop runs the page afterwards.

#include <emscripten/emscripten.h>
#include <fcntl.h>

#include <optional>

#include "app/game.h"
#include "app/layout.h"
#include "app/pictures.h"
#include "app/recording.h"
#include "app/sound_cues.h"
#include "app/sound_settings.h"
#include "app/sound_watch.h"
#include "core/picture_paths.h"
#include "platform/web/page_program.h"
#include "platform/web/page_settings.h"
#include "platform/web/page_sound.h"
#include "platform/web/page_window.h"

namespace {
// In the page's memory; its "Save recording" link downloads it.
constexpr const char* recording_file = "/zorblat.recording";
std::optional<app::game>* the_game = nullptr;
}  // namespace

extern "C" {
// Whether a game is being played (Pause can be chosen): what leaving the page would lose.
EMSCRIPTEN_KEEPALIVE int zorblat_game_running() {
    return the_game && *the_game && (*the_game)->pause && (*the_game)->pause->enabled() ? 1 : 0;
}
}

int main() {
    // Kept for the page's life: main returns to the browser at once.
    static platform::web::page_window window({app::layout::caption, app::layout::client_width,
                                              app::layout::client_height, app::picture_rules(), core::picture_names()});
    static platform::web::page_program program(window);
    static platform::web::page_random random;
    static std::optional<app::recording> recorder;
    static std::optional<app::game> zorblat;
    the_game = &zorblat;
    recorder.emplace(window, random, ::open(recording_file, O_WRONLY | O_CREAT | O_TRUNC, 0644), recording_file);
    // Heard outside the recording: nothing of the sound is recorded.
    static platform::web::page_settings settings;
    static platform::web::page_sound sound(app::cues::all, app::cues::file_suffix);
    static app::sound_settings sound_choice(settings, sound);
    static app::sound_watch heard(*recorder, sound_choice);
    // At the end the recording writes its last event, for the link to save it whole.
    window.on_program_end([] { recorder.reset(); });
    window.deliver([] { zorblat.emplace(heard, program, *recorder, &settings); });
    if (!zorblat) return 0;
    heard.listen_to(*zorblat);
    zorblat->hear_by(&sound_choice);
    recorder->names_from(*zorblat);
    window.start();
    return 0;
}
