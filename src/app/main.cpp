#include "app/game.h"
#include "core/language.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // Only --language CODE (or --language=CODE) means something; the rest is ignored.
    const char* language_option = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* code = nullptr;
        if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc)
            code = argv[++i];
        else if (std::strncmp(argv[i], "--language=", 11) == 0)
            code = argv[i] + 11;
        if (code && known_language(code))
            language_option = code;
        else if (code)
            std::fprintf(stderr, "orvandel: no language '%s' (ja, en or auto); the settings choose\n", code);
    }
    return run_game(language_option);
}
