#include "app/options.h"

#include "core/language.h"
#include "core/maze_choice.h"
#include "core/maze_code.h"
#include "core/run_text.h"
#include "core/version.h"
#include "maze/run_replay.h"
#include "platform/files.h"
#include "screens/texts.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>

namespace {

struct Option {
    const char* name;
    const char* value_name;  // nullptr for an option without a value
    bool value_optional;     // the value may be left out: "--daily" as well as "--daily 2"
    const char* help;
    // Gives an exit code, or options_start_game to go on with the next option.
    int (*act)(const char* value, std::FILE* out, std::FILE* err);
};

const char* chosen_language = nullptr;
MazeChoice chosen_maze;
// Why the run asked for by --race cannot be raced; fine when none was refused.
RunProblem refused_race = RunProblem::fine;
// The maze an earlier option asked for ("" for none), and that option as typed: options
// that ask for two different mazes leave no way to tell which one the player meant.
std::string maze_asked;
std::string maze_asked_by;

int show_usage(const char*, std::FILE* out, std::FILE*);
int show_version(const char*, std::FILE* out, std::FILE*);
int choose_language_option(const char* code, std::FILE*, std::FILE* err);
int play_code_option(const char* code, std::FILE*, std::FILE* err);
int play_daily_option(const char*, std::FILE*, std::FILE*);
int race_option(const char* text, std::FILE*, std::FILE* err);

// A new option is one more row here.
const Option options[] = {
    {"--help", nullptr, false, "print this help and exit", show_usage},
    {"--version", nullptr, false, "print the version and exit", show_version},
    {"--language", "CODE", false, "texts in ja, en or auto (the system's), this run only", choose_language_option},
    {"--maze", "CODE", false, "play the maze of a code, as the clear screen shows it", play_code_option},
    {"--daily", "COURSE", true, "play today's maze of course 1, 2 or 3 (beginner first); without one, choose",
     play_daily_option},
    {"--race", "TEXT", false, "race a shared run (a clear's share line ends with it) on its maze", race_option},
};

int show_usage(const char*, std::FILE* out, std::FILE*)
{
    std::fputs("Usage: orvandel [OPTION]...\n"
               "A small maze game. It reads graphics/ and sounds/ from the working folder, or\n"
               "else from the program's own folder.\n",
               out);
    std::fputs(player_files_help(), out);
    std::fputs("\nOptions:\n", out);
    for (const Option& option : options) {
        char left[40];
        std::snprintf(left, sizeof left, "%s%s%s%s%s", option.name, option.value_name ? " " : "",
                      option.value_optional ? "[" : "", option.value_name ? option.value_name : "",
                      option.value_optional ? "]" : "");
        std::fprintf(out, "  %-20s %s\n", left, option.help);
    }
    return 0;
}

int show_version(const char*, std::FILE* out, std::FILE*)
{
    std::fprintf(out, "orvandel %s\n", ORVANDEL_VERSION);
    return 0;
}

int choose_language_option(const char* code, std::FILE*, std::FILE* err)
{
    // A code we do not know is no reason to stop the game: the settings choose instead.
    if (known_language(code))
        chosen_language = code;
    else
        std::fprintf(err, "orvandel: no language '%s' (ja, en or auto); the settings choose\n", code);
    return options_start_game;
}

// options_start_game when maze is the first maze asked for or the same again; else the
// usage on err and 2, as for any other wrong arguments.
int ask_for_one_maze(const std::string& maze, const std::string& asked_by, std::FILE* err)
{
    if (maze_asked.empty() || maze_asked == maze) {
        maze_asked = maze;
        maze_asked_by = asked_by;
        return options_start_game;
    }
    std::fprintf(err, "orvandel: '%s' and '%s' ask for two different mazes\n", maze_asked_by.c_str(),
                 asked_by.c_str());
    show_usage(nullptr, err, err);
    return 2;
}

int play_code_option(const char* code, std::FILE*, std::FILE* err)
{
    // A code that is no maze's is said and changes nothing: the game starts as always.
    std::int32_t course = 0;
    std::uint32_t seed = 0;
    const bool known = read_maze_code(code, course, seed);
    const std::string maze = known ? "code " + std::to_string(course) + " " + std::to_string(seed)
                                   : std::string("no maze ") + code;
    const int refused = ask_for_one_maze(maze, std::string("--maze ") + code, err);
    if (refused != options_start_game)
        return refused;
    if (known)
        chosen_maze = MazeChoice{MazeKind::code, course, seed, "", {}};
    else
        std::fprintf(err, "orvandel: '%s' is no maze's code (six letters and digits, as B7K-2QF)\n", code);
    return options_start_game;
}

// A course that is none of 1, 2 and 3 is said, and the day's maze is chosen on its page.
int play_daily_option(const char* course_text, std::FILE*, std::FILE* err)
{
    std::int32_t course = -1;
    if (course_text && std::strlen(course_text) == 1 && course_text[0] >= '1' && course_text[0] <= '3')
        course = course_text[0] - '1';
    else if (course_text)
        std::fprintf(err, "orvandel: --daily: no course '%s' (1, 2 or 3); today's maze is chosen in the game\n",
                     course_text);
    const std::string asked_by = course >= 0 ? "--daily " + std::to_string(course + 1) : std::string("--daily");
    const int refused = ask_for_one_maze("daily " + std::to_string(course), asked_by, err);
    if (refused != options_start_game)
        return refused;
    chosen_maze = daily_maze(course, static_cast<std::int64_t>(std::time(nullptr)));
    return options_start_game;
}

// A run that cannot be raced is said, and shown before the title (a page has no terminal);
// the game starts as always, with the maze an earlier --maze asked for.
int race_option(const char* text, std::FILE*, std::FILE* err)
{
    RunRecording run;
    RunProblem problem = read_run_text(text, run);
    std::uint32_t goal_frame = 0;
    if (problem == RunProblem::fine)
        problem = check_run(run, goal_frame);
    const std::string maze = "code " + std::to_string(run.course) + " " + std::to_string(run.seed);
    if (problem == RunProblem::fine && !maze_asked.empty() && maze_asked != maze)
        problem = RunProblem::other_maze;
    if (problem != RunProblem::fine) {
        std::fprintf(err, "orvandel: --race: %s\n", english_texts.run_problems[static_cast<int>(problem) - 1]);
        refused_race = problem;
        return options_start_game;
    }
    const int refused = ask_for_one_maze(maze, "--race", err);
    if (refused != options_start_game)
        return refused;
    chosen_maze = MazeChoice{MazeKind::code, run.course, run.seed, "", run};
    return options_start_game;
}

// What --help and --version print is all they do: output that went nowhere (a full disk,
// a closed pipe) is a failure, as for any program whose output is its work.
int finish_output(std::FILE* out, std::FILE* err, int code)
{
    errno = 0;
    if (std::fflush(out) == 0 && !std::ferror(out))
        return code;
    std::fprintf(err, "orvandel: cannot write the output: %s\n", errno ? std::strerror(errno) : "write error");
    return 1;
}

int refuse(std::FILE* err, const char* what, const char* argument)
{
    std::fprintf(err, "orvandel: %s '%s'\n", what, argument);
    show_usage(nullptr, err, err);
    return 2;
}

}

int handle_options(int argc, char** argv, std::FILE* out, std::FILE* err)
{
    maze_asked.clear();
    chosen_maze = MazeChoice{};
    refused_race = RunProblem::fine;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // "--name=value" as well as "--name value".
        const char* equals = std::strchr(argument, '=');
        const std::size_t name_length = equals ? static_cast<std::size_t>(equals - argument) : std::strlen(argument);
        const Option* found = nullptr;
        for (const Option& option : options)
            if (std::strlen(option.name) == name_length && std::strncmp(option.name, argument, name_length) == 0)
                found = &option;
        if (!found)
            return refuse(err, "unknown option", argument);
        const char* value = nullptr;
        if (found->value_optional) {
            // The next argument is the value unless it is another option.
            if (equals)
                value = equals + 1;
            else if (i + 1 < argc && argv[i + 1][0] != '-')
                value = argv[++i];
        } else if (found->value_name) {
            if (equals)
                value = equals + 1;
            else if (i + 1 < argc)
                value = argv[++i];
            // "--language --version" lacks the language; it does not name one "--version".
            if (!value || std::strncmp(value, "--", 2) == 0)
                return refuse(err, "a value is missing after", argument);
        } else if (equals) {
            return refuse(err, "no value is taken by", argument);
        }
        const int code = found->act(value, out, err);
        if (code != options_start_game)
            return finish_output(out, err, code);
    }
    return options_start_game;
}

const char* language_option() { return chosen_language; }

MazeChoice maze_option() { return chosen_maze; }

RunProblem race_refusal() { return refused_race; }
