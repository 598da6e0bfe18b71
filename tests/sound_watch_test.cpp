// SPDX-License-Identifier: GPL-3.0-or-later
// What the game is heard doing: each event's cue, from its side of the
// player, through the window that watches the handlers; nothing while the
// game is paused or the sound is off; the choice kept in the store.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/sound_cues.h"
#include "app/sound_settings.h"
#include "app/sound_watch.h"
#include "core/arena.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_settings.h"
#include "platform/fake/fake_sound.h"

namespace {

// Plays the game through a window that watches it and checks which cues reach a fake sound, in
// what order and from which side of the player. Cues pass from the game to the watch, through the
// sound settings, to the sound, which lists what it played. The members are declared in the order
// they need one another, since each is built from those above it, and the watch can listen only
// once the game exists. Tests set positions and state directly, then drive keys and beats, and the
// last ones check how the volume is kept and read.
struct heard_game : testing::Test {
    fake::window window;
    fake::program program;
    fake::scripted_random random;
    fake::settings store;
    fake::sound sound;
    app::sound_settings choice{store, sound};
    app::sound_watch watch{window, choice};
    app::game game{watch, program, random};

    heard_game() {
        watch.listen_to(game);
        // Every random number is 0.5, so a test's outcome does not hang on chance.
        random.refill = [] { return 0.5f; };
    }
    void put(platform::sprite& s, float left, float top) {
        s.set_left(left);
        s.set_top(top);
    }
    std::vector<std::string> cues() const {
        std::vector<std::string> names;
        for (const auto& p : sound.played) names.push_back(p.cue);
        return names;
    }
    // Finds the first cue of that name, or null if none was played. The pointer leads into
    // sound.played, so it must not be used after that list is cleared or grows.
    const fake::played_cue* heard(std::string_view cue) const {
        const auto found =
            std::find_if(sound.played.begin(), sound.played.end(), [cue](const auto& p) { return p.cue == cue; });
        return found == sound.played.end() ? nullptr : &*found;
    }
    // An enemy bullet flying right at the player's middle from its left.
    void bullet_from_the_left(int i) {
        // Starts 100 to the left of the player's picture at half its height, so that flying right
        // it meets the player within a few beats.
        auto& b = game.state.bullets[i];
        b.x = static_cast<std::int16_t>(game.Image1->left() - 100);
        b.y = static_cast<std::int16_t>(game.Image1->top() + game.Image1->height() / 2);
        b.direction = core::dir_right;
        b.active = core::flag_true;
    }
    // Picks the 2 hit-point item by its caption, which starts a game and so plays "new_game";
    // tests that look for other cues clear the list afterwards.
    void start() { window.item("2").click(); }
};

TEST_F(heard_game, the_players_shot_is_heard_from_the_player_at_once) {
    // No beat is run after the key, so the cue must come from the key's own handling.
    window.key(platform::keys::space);
    ASSERT_EQ(cues(), std::vector<std::string>{"player_shot"});
    EXPECT_LT(std::abs(sound.played[0].x), 480.0f);
    EXPECT_LT(std::abs(sound.played[0].y), 480.0f);
}

TEST_F(heard_game, an_enemy_coming_into_line_on_the_left_warns_then_fires_from_the_left) {
    // Both stand at top 512 with the enemy 1536 to the left and facing the player, so its cues
    // must lie well beyond -1000.
    put(*game.Image1, 2048, 512);
    put(*game.enemy[1], 512, 512);
    game.state.enemies[1].direction = core::dir_right;
    window.beats(64);  // the enemies' idle tick, once a second, looks for the player
    const auto* warning = heard("warning");
    const auto* shot = heard("enemy_shot");
    // Asserted rather than expected, because the lines below go through both pointers.
    ASSERT_TRUE(warning && shot) << testing::PrintToString(cues());
    EXPECT_LT(warning->x, -1000.0f);
    EXPECT_LT(shot->x, -1000.0f);
    const auto all = cues();
    EXPECT_EQ(std::count(all.begin(), all.end(), "warning"), 1) << "only as it comes into line";
}

TEST_F(heard_game, an_enemy_in_line_but_heading_away_gives_no_warning) {
    put(*game.Image1, 2048, 512);
    put(*game.enemy[1], 512, 512);
    // The same places as in the test before; the direction alone differs, so the missing warning
    // is due to it.
    game.state.enemies[1].direction = core::dir_left;
    window.beats(64);
    EXPECT_EQ(heard("warning"), nullptr);
}

TEST_F(heard_game, a_hit_point_lost_is_heard_from_the_side_of_the_bullet) {
    put(*game.Image1, 2048, 512);
    bullet_from_the_left(0);
    // Enough beats for the bullet to cross the 100 it starts away; the hit takes the player from 3
    // points to 2.
    window.beats(12);
    EXPECT_EQ(game.state.hit_points, 2);
    const auto* hit = heard("hit_point_lost");
    ASSERT_NE(hit, nullptr);
    EXPECT_LT(hit->x, 0.0f);
}

TEST_F(heard_game, a_capture_is_heard_from_the_enemy_and_the_third_wins_as_the_box_opens) {
    // Two captures are set by hand, with those two enemies out of play, so the one shot below
    // makes the third and wins.
    game.state.captured_count = 2;
    game.state.enemies[0].alive = 0;
    game.state.enemies[1].alive = 0;
    put(*game.Image1, 512, 1536);
    put(*game.enemy[2], 2560, 1536);
    // Faces the player right, towards the last enemy on the same row 2048 away, before firing.
    window.key(platform::keys::right);
    window.key(platform::keys::space);
    std::vector<std::string> when_box_opened;
    // Copies the cues at the moment the box opens. The box's answer starts a new game, which adds
    // a cue, so a look afterwards could not tell whether "won" came before the box.
    window.on_box = [&] { when_box_opened = cues(); };
    window.beats(200);
    ASSERT_EQ(window.boxes_shown, 1);
    const std::vector<std::string> expected{"player_shot", "capture", "won"};
    EXPECT_EQ(when_box_opened, expected);
    ASSERT_NE(heard("capture"), nullptr);
    EXPECT_GT(heard("capture")->x, 1000.0f);
    EXPECT_EQ(cues().back(), "new_game") << "the box answered Yes";
}

TEST_F(heard_game, the_last_hit_point_lost_is_heard_then_the_loss_before_the_box) {
    // With one point left the next hit ends the game, so the hit and the loss both have to be
    // heard before the box.
    game.state.hit_points = 1;
    put(*game.Image1, 2048, 512);
    bullet_from_the_left(2);
    std::vector<std::string> when_box_opened;
    window.on_box = [&] { when_box_opened = cues(); };
    window.beats(12);
    const std::vector<std::string> expected{"hit_point_lost", "lost"};
    EXPECT_EQ(when_box_opened, expected);
}

TEST_F(heard_game, a_step_that_does_not_move_is_heard_as_blocked_towards_it) {
    start();
    // Drops the "new_game" cue from the start, leaving what the steps cause.
    sound.played.clear();
    window.key(platform::keys::up);  // the player starts on the top road
    window.key(platform::keys::up);
    window.beats(4);
    const auto* bump = heard("blocked");
    ASSERT_NE(bump, nullptr) << testing::PrintToString(cues());
    // Up is negative y, and a step straight up has no sideways part, so x is exactly 0.
    EXPECT_LT(bump->y, 0.0f);
    EXPECT_EQ(bump->x, 0.0f);

    // Without this the bump from the steps up would still be found below.
    sound.played.clear();
    window.key(platform::keys::down);
    window.key(platform::keys::down);
    window.beats(4);
    EXPECT_EQ(heard("blocked"), nullptr) << "a step that moves is not heard";
}

TEST_F(heard_game, a_new_game_is_heard_each_time_one_starts_and_its_fewer_hit_points_are_no_hit) {
    start();
    EXPECT_EQ(cues(), std::vector<std::string>{"new_game"});
    // Another item than the one ticked, as a click on the ticked one starts no game.
    window.item("3").click();
    EXPECT_EQ(cues(), (std::vector<std::string>{"new_game", "new_game"}));
}

TEST_F(heard_game, nothing_is_heard_while_paused_and_all_is_again_after) {
    start();
    window.item("Pause").click();
    EXPECT_EQ(sound.volume, 0.0f) << "what still plays stops as the game pauses";
    sound.played.clear();
    // The same set-up that gives a warning and a shot in the earlier test, so the silence here
    // comes from the pause.
    put(*game.Image1, 2048, 512);
    put(*game.enemy[1], 512, 512);
    game.state.enemies[1].direction = core::dir_right;
    window.beats(64);
    EXPECT_TRUE(sound.played.empty()) << testing::PrintToString(cues());
    window.item("Pause").click();
    // Resuming gives back the level in force before the pause, here the default 0.8.
    EXPECT_FLOAT_EQ(sound.volume, 0.8f);
    window.key(platform::keys::space);
    EXPECT_NE(heard("player_shot"), nullptr);
}

TEST_F(heard_game, sound_off_is_silent_and_kept_in_the_store) {
    EXPECT_FALSE(choice.on() == false);
    EXPECT_TRUE(choice.set_on(false));
    EXPECT_EQ(store.get("sound/on", ""), "off");
    window.key(platform::keys::space);
    EXPECT_TRUE(sound.played.empty());
    // A second sound with settings read from the same store plays the part of the next run: it
    // must come up off and be told 0.
    fake::sound next;
    EXPECT_EQ((app::sound_settings{store, next}.on()), false);
    EXPECT_EQ(next.volume, 0.0f);
}

// A volume as text in the store and the loudness the sound must be told for it, from 0 to 1.
struct volume_case {
    const char* kept;  // in the store, or null for none
    float heard;
};

class volume_from_the_store : public testing::TestWithParam<volume_case> {};

TEST_P(volume_from_the_store, is_read_as_a_percentage_and_nonsense_as_the_default) {
    fake::settings store;
    // Written before the settings are built, because their constructor reads the volume and passes
    // it on.
    if (GetParam().kept) store.set("sound/volume", GetParam().kept);
    fake::sound sound;
    app::sound_settings choice{store, sound};
    EXPECT_FLOAT_EQ(sound.volume, GetParam().heard);
}

// A whole number is divided by 100 and held within 0 to 1, so "250" gives 1 and "-3" gives 0. Text
// that is not wholly a number gives the default: "50%" is heard at 0.8, not at 0.5.
INSTANTIATE_TEST_SUITE_P(kept, volume_from_the_store,
                         testing::Values(volume_case{nullptr, 0.8f}, volume_case{"40", 0.4f}, volume_case{"0", 0.0f},
                                         volume_case{"100", 1.0f}, volume_case{"250", 1.0f}, volume_case{"-3", 0.0f},
                                         volume_case{"loud", 0.8f}, volume_case{"50%", 0.8f}, volume_case{"", 0.8f}));

TEST(sound_volume, a_choice_is_kept_clamped_and_a_failed_save_still_holds_for_the_run) {
    fake::settings store;
    fake::sound sound;
    app::sound_settings choice{store, sound};
    // Clamped before it is kept, so the store holds 100 rather than 130.
    EXPECT_TRUE(choice.set_volume(130));
    EXPECT_EQ(store.get("sound/volume", ""), "100");
    EXPECT_FLOAT_EQ(sound.volume, 1.0f);
    store.saves = false;
    // False reports the failed save, yet the sound is told 0.25 all the same.
    EXPECT_FALSE(choice.set_volume(25));
    EXPECT_FLOAT_EQ(sound.volume, 0.25f);
}

}  // namespace
