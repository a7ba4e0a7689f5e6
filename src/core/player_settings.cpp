#include "core/player_settings.h"

#include "core/controls.h"
#include "core/language.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/window.h"

#include <string>
#include <vector>

namespace {

// The scale and mode the window has now, as window_scale and window_mode give them: the
// window tells both, and only what differs from these is the player's change.
int window_now_scale = 0;
int window_now_mode = 1;
// The settings as the run began (with the scale the window opened at on a first start), and
// the file's text then.
Settings started;
std::string started_text;

void note_window()
{
    window_now_scale = window_scale();
    window_now_mode = window_mode();
}

// The language's one rule: the command line's code when given, else the setting's, "auto"
// following the system's.
void apply_language(const char* option, const std::string& setting)
{
    language = choose_language(option, setting, system_language());
    set_text_language(language == Language::english ? "en" : "ja");
}

void apply_controls(const Settings& settings)
{
    static_assert(bound_key_count == control_count, "the platform takes every control's key, in the controls' order");
    int keys[bound_key_count];
    for (int control = 0; control < control_count; ++control)
        keys[control] = key_of_control(settings, control);
    set_bound_keys(keys);
}

void apply_change(const Settings& before, const Settings& after)
{
    if (after.language != before.language)
        apply_language(nullptr, after.language);
    if (after.music_volume != before.music_volume)
        set_music_volume(after.music_volume);
    if (after.effects_volume != before.effects_volume)
        set_effects_volume(after.effects_volume);
    if (after.fullscreen != before.fullscreen)
        change_window_mode(after.fullscreen ? 0 : 1);
    if (after.scale != before.scale)
        set_window_scale(after.scale);
    if (after.fill != before.fill)
        set_fill_screen(after.fill);
    for (int control = 0; control < control_count; ++control)
        if (key_of_control(after, control) != key_of_control(before, control)) {
            apply_controls(after);
            break;
        }
}

// Kept and saved, with nothing to apply: the window already is so.
void keep_and_save(const Settings& after, const std::vector<std::string>& unnamed = {})
{
    const Settings before = player_settings;
    player_settings = after;
    (void)save_setting_change(before, after, unnamed);  // says on stderr when it could not
}

// The window changed itself. A scale the display cut down at start is no change of the
// player's: theirs stays until they change the size. Taken there and back (Alt+Enter twice),
// the window leaves a file that did not name its size or mode as it was.
void window_changed(int scale, int mode)
{
    Settings after = player_settings;
    std::vector<std::string> unnamed;
    const auto undone = [&](int now, int then, const char* key) {
        if (now == then && !names_setting(started_text, key))
            unnamed.push_back(key);
    };
    if (scale != window_now_scale) {
        after.scale = scale;
        undone(after.scale, started.scale, "scale");
    }
    if (mode != window_now_mode) {
        after.fullscreen = mode == 0 ? 1 : 0;
        undone(after.fullscreen, started.fullscreen, "fullscreen");
    }
    window_now_scale = scale;
    window_now_mode = mode;
    keep_and_save(after, unnamed);
}

}

void start_player_settings(const char* language_option)
{
    const Settings settings = load_settings(&started_text);
    started = settings;
    player_settings = settings;
    apply_language(language_option, settings.language);
    change_window_mode(settings.fullscreen ? 0 : 1);
    set_window_scale(settings.scale);
    set_fill_screen(settings.fill);
    set_music_volume(settings.music_volume);
    set_effects_volume(settings.effects_volume);
    apply_controls(settings);
}

void player_window_opened()
{
    note_window();
    if (player_settings.scale == 0)
        player_settings.scale = started.scale = window_now_scale;
    tell_window_changes(window_changed);
}

void change_player_settings(const Settings& after)
{
    apply_change(player_settings, after);
    // What the window made of it (a scale the display cannot take is cut down) is no change
    // of the player's.
    note_window();
    keep_and_save(after);
}
