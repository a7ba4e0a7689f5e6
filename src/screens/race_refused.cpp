/*
 * Shows why a run was refused, on a page redrawn after each input until the player confirms or
 * cancels or quit_requested is set; a fine run returns at once.
 */
#include "screens/race_refused.h"

#include "core/assets.h"
#include "core/quit.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/window.h"
#include "screens/parchment.h"
#include "screens/screen_input.h"
#include "screens/texts.h"

const char* run_problem_text(RunProblem problem)
{
    // Shifted by one because a fine run has no text: value 1 reads entry 0, and an index outside 0
    // to 6 gives an empty text.
    const int index = static_cast<int>(problem) - 1;
    return index >= 0 && index < 7 ? screen_texts().run_problems[index] : "";
}

void show_race_refused(RunProblem problem)
{
    if (problem == RunProblem::fine)
        return;
    const Texts& texts = screen_texts();
    while (!quit_requested) {
        begin_parchment_page(texts.race_refused);
        draw_text(40, 180, run_problem_text(problem), make_colour(200, 0, 0));
        draw_text(40, 380, key_words(texts.run_refused_hint, texts.touch.run_refused_hint), make_colour(0, 0, 0));
        present_frame();
        const int key = next_input();
        if (page_confirm_pressed(key)) {
            // page_confirm_pressed is silent, unlike cancelled.
            play_sound(select_sound);
            return;
        }
        if (cancelled(key))
            return;
    }
}
