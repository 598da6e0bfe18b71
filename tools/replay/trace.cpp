// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/trace.h"

#include <cmath>
#include <sstream>

#include "app/menu_items.h"

namespace replay {

namespace {

// Nearest, for the trace only: the rules floor, as the classic Int does.
long rounded(float v) { return std::lround(v); }

// An unchecked downcast, valid only because the headless game's sprites are fakes. It gives access
// to picture.
const fake::sprite& as_fake(const platform::sprite* s) { return *static_cast<const fake::sprite*>(s); }

// Halves go away from zero, so 12.5 prints as 13 and -12.5 as -13.
void place(std::ostringstream& os, const platform::sprite* s) { os << rounded(s->left()) << ',' << rounded(s->top()); }

void quoted(std::ostringstream& os, const platform::label* l) { os << '"' << l->caption() << '"'; }

}  // namespace

// Builds one line of groups parted by " | ", in a fixed order. soak cuts the number and event off
// at the first " |", so the event text must not contain that pair and the first group must keep
// its bar.
std::string trace_line(long n, std::string_view event, session& s) {
    const auto& g = s.game;
    const auto& st = g.state;
    std::ostringstream os;
    os << n << ' ' << event << " | P ";
    place(os, g.Image1);
    os << ' ' << st.player_facing << ' ' << as_fake(g.Image1).picture << ' ' << st.player_prev_left << ','
       << st.player_prev_top << ' ' << st.player_frame_toggle;
    for (int i = 0; i < 3; ++i) {
        const auto& e = st.enemies[i];
        // Enemies and bullets are numbered from 0, as in the state's arrays, and are printed even
        // when not alive or active, so the groups stay in place from line to line.
        os << " | E" << i << ' ';
        place(os, g.enemy[i]);
        os << ' ' << e.direction << ' ' << e.alive << ' ' << e.move_request << ' ' << e.moved << ' '
           << as_fake(g.enemy[i]).picture << ' ' << e.left << ',' << e.top << ' ' << e.right << ',' << e.bottom << ' '
           << e.prev_left << ',' << e.prev_top << ' ' << e.frame_toggle;
    }
    for (int b = 0; b < 4; ++b) {
        const auto& bullet = st.bullets[b];
        os << " | B" << b << ' ' << bullet.x << ',' << bullet.y << ' ' << bullet.direction << ' ' << bullet.active;
    }
    os << " | hp " << st.hit_points << " cap " << st.captured_count;
    os << " | k " << st.cur_key << ' ' << st.prev_key << ' ' << st.player_move_request << ' ' << st.player_moved;
    os << " | L1 ";
    // The quotes keep an empty caption visible as "" and hold one with spaces together.
    quoted(os, g.Label1);
    os << " | L2 ";
    quoted(os, g.Label2[0]);
    os << ' ';
    quoted(os, g.Label2[1]);
    os << ' ';
    quoted(os, g.Label2[2]);
    os << " | L3 ";
    quoted(os, g.Label3);
    os << " | L5 ";
    quoted(os, g.Label5);
    // An interval of 0 marks a timer that is off, the same test session::run makes before a timer
    // event.
    os << " | T " << g.Timer1->interval() << ' ' << g.Timer2->interval() << ' ' << g.Timer3->interval() << ' '
       << g.Timer4->interval() << ' ' << g.Timer5->interval() << ' ' << g.Timer6->interval();
    os << " | M " << int{g.pause->enabled()} << ' ' << int{g.pause->checked()};
    // One number for each hit point item, in list order, after the two for pause. With pause
    // enabled and unchecked, and the second of three items checked, the group reads "M 1 0 0 1 0".
    for (const platform::menu_item* item : g.hit_point_items) os << ' ' << int{item->checked()};
    os << " | W " << int{g.help_form->visible()} << ' ' << int{g.about_form->visible()};
    // The window is reached through the session and not through the game, which g holds as const;
    // this is where the line turns from the game's state to what the fake window recorded.
    auto& d = s.window.drawn();
    os << " | S " << d.white << ' ' << d.not_white << ' ' << d.x_sum << ' ' << d.y_sum;
    os << " | C " << s.window.captions() << ' ' << s.window.picture_loads();
    return os.str();
}

}  // namespace replay
