#include "core/run_text.h"

#include "core/maze_code.h"

#include <cstddef>

// The text: "r1", the maze's code without its dash, then numbers of 5 bits a character
// (a character of 32 or more says another follows): the time, the number of moves, the
// moves as stretches, and three characters of a check over all that comes before them.
// A stretch is one direction held: the frames waited beyond the cooldown before its first
// move, then its direction and its length together; its other moves follow each at the
// end of the cooldown. A held key thus costs two characters for up to eight steps.

namespace {

constexpr const char* marker = "r1";
constexpr std::size_t code_length = 6;
constexpr std::size_t check_length = 3;
constexpr const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int letter_value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '-')
        return 62;
    if (c == '_')
        return 63;
    return -1;
}

void put_number(std::string& out, std::uint64_t value)
{
    while (value >= 32) {
        out += letters[32 + (value & 31)];
        value >>= 5;
    }
    out += letters[value];
}

// False at the end of the text, for a character that is none of ours or a number too large.
bool take_number(const std::string& text, std::size_t& at, std::uint64_t& value, bool& ended)
{
    value = 0;
    for (int shift = 0; shift < 60; shift += 5) {
        if (at >= text.size()) {
            ended = true;
            return false;
        }
        const int v = letter_value(text[at++]);
        if (v < 0)
            return false;
        value |= static_cast<std::uint64_t>(v & 31) << shift;
        if (v < 32)
            return true;
    }
    return false;
}

// FNV-1a, cut to the check's 18 bits: enough to tell a changed character, not a seal.
std::uint32_t check_of(const std::string& text)
{
    std::uint32_t h = 2166136261u;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h & ((1u << (6 * check_length)) - 1);
}

std::string check_text(const std::string& text)
{
    const std::uint32_t h = check_of(text);
    std::string out;
    for (std::size_t i = 0; i < check_length; ++i)
        out += letters[(h >> (6 * i)) & 63];
    return out;
}

}

std::string run_text(const RunRecording& run)
{
    if (run.course < 0 || run.course > 2 || run.seed >= maze_seed_limit || run.ms < 0)
        return "";
    std::string code = maze_code_text(run.course, run.seed);
    code.erase(3, 1);
    std::string out = marker + code;
    put_number(out, static_cast<std::uint64_t>(run.ms));
    put_number(out, run.moves.size());
    std::uint64_t next_free = 0;  // the first frame input could be read on
    for (std::size_t i = 0; i < run.moves.size();) {
        const RecordedMove first = run.moves[i];
        if (first.direction > 3 || first.frame < next_free || first.frame >= longest_run_frames)
            return "";
        std::size_t length = 1;
        while (i + length < run.moves.size() && run.moves[i + length].direction == first.direction &&
               run.moves[i + length].frame == first.frame + length * frames_between_moves)
            ++length;
        put_number(out, first.frame - next_free);
        put_number(out, first.direction + 4 * (length - 1));
        i += length;
        if (run.moves[i - 1].frame >= longest_run_frames)
            return "";
        next_free = run.moves[i - 1].frame + std::uint64_t{frames_between_moves};
        if (out.size() > longest_run_text)
            return "";
    }
    out += check_text(out);
    return out.size() > longest_run_text ? "" : out;
}

RunProblem read_run_text(const std::string& given, RunRecording& recording)
{
    const std::size_t first = given.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return RunProblem::not_a_run;
    const std::string text = given.substr(first, given.find_last_not_of(" \t\r\n") + 1 - first);
    if (text.size() > longest_run_text)
        return RunProblem::too_long;
    if (text.compare(0, 2, marker) != 0)
        return RunProblem::not_a_run;
    for (const char c : text)
        if (letter_value(c) < 0)
            return RunProblem::not_a_run;
    if (text.size() < 2 + code_length)
        return RunProblem::cut_short;
    RunRecording run;
    if (!read_maze_code(text.substr(2, code_length), run.course, run.seed))
        return RunProblem::edited;

    std::size_t at = 2 + code_length;
    bool ended = false;
    std::uint64_t ms = 0;
    std::uint64_t count = 0;
    // A number that cannot be read where the text goes on is an edit; one the text stops
    // in the middle of is a run cut short.
    const auto problem = [&] { return ended ? RunProblem::cut_short : RunProblem::edited; };
    if (!take_number(text, at, ms, ended) || !take_number(text, at, count, ended))
        return problem();
    if (ms > std::uint64_t{longest_run_frames} * 1000 || count > longest_run_frames / frames_between_moves)
        return RunProblem::too_long;
    run.ms = static_cast<std::int64_t>(ms);
    std::uint64_t next_free = 0;
    while (run.moves.size() < count) {
        std::uint64_t wait = 0;
        std::uint64_t stretch = 0;
        if (!take_number(text, at, wait, ended) || !take_number(text, at, stretch, ended))
            return problem();
        const std::uint64_t length = stretch / 4 + 1;
        if (length > count - run.moves.size())
            return RunProblem::edited;
        std::uint64_t frame = next_free + wait;
        for (std::uint64_t k = 0; k < length; ++k, frame += frames_between_moves) {
            if (frame >= longest_run_frames)
                return RunProblem::too_long;
            run.moves.push_back(RecordedMove{static_cast<std::uint32_t>(frame), static_cast<std::uint8_t>(stretch % 4)});
        }
        next_free = frame;
    }
    if (text.size() < at + check_length)
        return RunProblem::cut_short;
    if (text.size() > at + check_length || text.compare(at, check_length, check_text(text.substr(0, at))) != 0)
        return RunProblem::edited;
    recording = std::move(run);
    return RunProblem::fine;
}

std::int64_t shortest_run_ms(std::uint32_t goal_frame)
{
    return goal_frame == 0 ? 0 : 16 * (static_cast<std::int64_t>(goal_frame) - 1);
}
