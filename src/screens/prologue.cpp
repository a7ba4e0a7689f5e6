#include "screens/prologue.h"

#include "core/quit.h"
#include "platform/text.h"
#include "platform/window.h"
#include "screens/screen_input.h"

namespace {

struct Line {
    int y;
    const char* text;
};

// A line that opens a sentence starts with a half-width space and stands 29 px below the
// one before; a continuation stands 24 px below. The controls follow a wider gap.
const Line story_and_controls[] = {
    {39, " 私はある日、家に届いた広告のチラシを見た。"},
    {68, " そこには、身につけると金持ちになってモテるという"},
    {92, "ケスバライトのアクセサリが載っていた。"},
    {121, " 価格は¥18,800。"},
    {150, " しかし、私はリーマンショックで大金を失い、"},
    {174, "アクセサリを購入する程金に余裕は無かった。"},
    {203, " 仕方がないので、自分でケスバライトを探す旅に出る"},
    {227, "事にしたのだった。"},
    {280, " 方向キーで私を移動させる事が可能だ。"},
    {309, " また、ENTERキーで決定、ESCキーでキャンセルが"},
    {333, "可能だ。"},
    {362, " ジョイパッドを使用する場合、方向キーで移動、"},
    {386, "1ボタンで決定、2ボタンでキャンセルとなっている。"},
};

void draw_prologue_frame()
{
    clear_screen();
    set_font_size(18);
    draw_text(10, 10, "プロローグ", make_colour(200, 100, 100));
    for (const Line& line : story_and_controls)
        draw_text(10, line.y, line.text, make_colour(200, 200, 200));
    present_frame();
}

}

void show_prologue()
{
    if (quit_requested)
        return;
    for (;;) {
        draw_prologue_frame();
        const int key = next_input();

        if (leave_page(key) || quit_requested)
            return;
    }
}
