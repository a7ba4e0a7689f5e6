#include "core/settings.h"

#include "core/language.h"
#include "platform/files.h"
#include "platform/window.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// Far more than the few lines we write: only the whole lines within it are read, and a
// file that goes on past it is not ours to rewrite.
constexpr std::size_t largest_file = 64 * 1024;
// Lines told about at start-up; a file of garbage is not copied to stderr whole.
constexpr std::size_t most_told = 10;
constexpr std::size_t longest_told_line = 60;

// The settings that are whole numbers, in the order they are added to a file.
struct NumberField {
    const char* key;
    int Settings::*member;
    int low, high;
};

const NumberField number_fields[] = {
    {"scale", &Settings::scale, 1, 64},
    {"fullscreen", &Settings::fullscreen, 0, 1},
    {"music_volume", &Settings::music_volume, 0, 10},
    {"effects_volume", &Settings::effects_volume, 0, 10},
    {"fill", &Settings::fill, 0, 1},
    {"options_seen", &Settings::options_seen, 0, 1},
    {"key_up", &Settings::key_up, 1, 255},
    {"key_down", &Settings::key_down, 1, 255},
    {"key_left", &Settings::key_left, 1, 255},
    {"key_right", &Settings::key_right, 1, 255},
    {"key_confirm", &Settings::key_confirm, 1, 255},
    {"key_cancel", &Settings::key_cancel, 1, 255},
    {"key_pause", &Settings::key_pause, 1, 255},
    {"pad_confirm", &Settings::pad_confirm, 1, 24},
    {"pad_cancel", &Settings::pad_cancel, 1, 24},
    {"pad_pause", &Settings::pad_pause, 1, 24},
    {"ghosts", &Settings::ghosts, 0, 1},
    {"daily_seen", &Settings::daily_seen, 0, 1},
    {"race_timer", &Settings::race_timer, timer_on_no_maze, timer_on_every_maze},
};

// language comes third in a new file, after the window's two, as it always did.
constexpr std::size_t language_place = 2;
constexpr std::size_t field_count = sizeof number_fields / sizeof number_fields[0] + 1;

// The key of field i in file order.
const char* field_key(std::size_t i)
{
    if (i == language_place)
        return "language";
    return number_fields[i < language_place ? i : i - 1].key;
}

std::string field_value(const Settings& settings, std::size_t i)
{
    if (i == language_place)
        return settings.language;
    return std::to_string(settings.*number_fields[i < language_place ? i : i - 1].member);
}

std::string trimmed(const std::string& s)
{
    const std::size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The lines of a text, each with its ending ("\n", or "" for a last line without one).
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

// The key of a "key = value" line; "" for a blank line, a comment or a line without '='.
std::string key_of(const std::string& line, std::string* value = nullptr)
{
    const std::string t = trimmed(line);
    const std::size_t equals = t.find('=');
    if (t.empty() || t[0] == '#' || equals == std::string::npos)
        return "";
    if (value)
        *value = trimmed(t.substr(equals + 1));
    return trimmed(t.substr(0, equals));
}

bool whole_number(const std::string& s, int low, int high, int& out)
{
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int n = std::atoi(s.c_str());
    if (n < low || n > high)
        return false;
    out = n;
    return true;
}

// Why a line sets nothing: "" when it sets its setting (or is blank or a comment).
std::string take_line(const std::string& line, Settings& settings)
{
    std::string value;
    const std::string key = key_of(line, &value);
    if (key.empty()) {
        const std::string t = trimmed(line);
        return t.empty() || t[0] == '#' ? "" : "not a key=value line";
    }
    if (key == "language") {
        if (!known_language(value))
            return "ja, en or auto";
        settings.language = value;
        return "";
    }
    for (const NumberField& field : number_fields)
        if (key == field.key)
            return whole_number(value, field.low, field.high, settings.*field.member)
                       ? ""
                       : "a whole number from " + std::to_string(field.low) + " to " + std::to_string(field.high);
    return "no such setting";
}

void append_utf8(std::string& out, unsigned code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

// UTF-16 after its mark as UTF-8; a lone surrogate or an odd last byte becomes U+FFFD.
std::string utf8_of_utf16(const std::string& bytes, bool big_endian)
{
    const auto unit = [&](std::size_t i) {
        const unsigned a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return big_endian ? (a << 8 | b) : (b << 8 | a);
    };
    std::string out;
    std::size_t i = 2;
    for (; i + 1 < bytes.size(); i += 2) {
        const unsigned u = unit(i);
        if (u >= 0xd800 && u < 0xdc00 && i + 3 < bytes.size() && unit(i + 2) >= 0xdc00 && unit(i + 2) < 0xe000) {
            append_utf8(out, 0x10000 + ((u - 0xd800) << 10) + (unit(i + 2) - 0xdc00));
            i += 2;
        } else {
            append_utf8(out, u >= 0xd800 && u < 0xe000 ? 0xfffd : u);
        }
    }
    if (i < bytes.size())
        append_utf8(out, 0xfffd);
    return out;
}

// The changed settings as the log line tells them.
std::string changes_told(const Settings& before, const Settings& after)
{
    std::string told;
    for (std::size_t i = 0; i < field_count; ++i)
        if (field_value(before, i) != field_value(after, i))
            told += std::string(told.empty() ? "" : " ") + field_key(i) + "=" + field_value(after, i);
    return told;
}

// The file at path with why it could not be read, or "" when it could (or is missing).
std::string read_file(SettingsFile& file)
{
    file.path = config_folder();
    if (file.path.empty())
        return "there is no config folder (set HOME or XDG_CONFIG_HOME)";
    file.path += "/settings.txt";
    std::string bytes;
    bool cut = false;
    int error = 0;
    if (read_regular_file_start(file.path.c_str(), largest_file, bytes, cut, &error) || error == ENOENT) {
        file.text = settings_file_text(bytes, &file.bom);
        if (cut) {
            // The line the bound falls in is left out whole: "scale=12" must not read as 1.
            const std::size_t last_end = file.text.rfind('\n');
            file.text.erase(last_end == std::string::npos ? 0 : last_end + 1);
            file.whole = false;
        }
        return "";
    }
    file.readable = false;
    return file_error_text(error);
}

}

Settings default_settings()
{
    Settings settings;
    settings.fill = fill_screen_by_default();
    return settings;
}

bool same_settings(const Settings& a, const Settings& b)
{
    for (std::size_t i = 0; i < field_count; ++i)
        if (field_value(a, i) != field_value(b, i))
            return false;
    return true;
}

std::string settings_file_text(const std::string& bytes, bool* bom)
{
    const auto starts = [&](const char* mark, std::size_t n) { return bytes.compare(0, n, mark, n) == 0; };
    const bool utf8_mark = starts("\xef\xbb\xbf", 3);
    const bool little = !utf8_mark && starts("\xff\xfe", 2);
    const bool big = !utf8_mark && starts("\xfe\xff", 2);
    if (bom)
        *bom = utf8_mark || little || big;
    if (utf8_mark)
        return bytes.substr(3);
    if (little || big)
        return utf8_of_utf16(bytes, big);
    return bytes;
}

Settings parse_settings(const std::string& text, std::vector<std::string>* ignored)
{
    Settings settings = default_settings();
    int number = 0;
    for (const std::string& line : lines_of(text)) {
        ++number;
        const std::string why = take_line(line, settings);
        if (!why.empty() && ignored) {
            const std::string shown = trimmed(line);
            ignored->push_back("line " + std::to_string(number) + ": " + shown.substr(0, longest_told_line) +
                               (shown.size() > longest_told_line ? "..." : "") + " (" + why + ")");
        }
    }
    return settings;
}

std::string settings_text(const std::string& text, const Settings& before, const Settings& after)
{
    std::vector<std::string> lines = lines_of(text);
    // A file written on Windows keeps its line ends.
    const char* const ending = !lines.empty() && lines[0].size() > 1 && lines[0].compare(lines[0].size() - 2, 2, "\r\n") == 0
                                   ? "\r\n"
                                   : "\n";
    std::string added;
    for (std::size_t i = 0; i < field_count; ++i) {
        const std::string value = field_value(after, i);
        if (value == field_value(before, i))
            continue;
        const std::string key = field_key(i);
        bool found = false;
        for (std::string& line : lines)
            if (key_of(line) == key) {
                // Every line of the key: the last one counts when read, none may contradict.
                const bool cr = line.size() > 1 && line.compare(line.size() - 2, 2, "\r\n") == 0;
                line = key + "=" + value + (line.back() != '\n' ? "" : cr ? "\r\n"
                                                                          : "\n");
                found = true;
            }
        if (!found)
            added += key + "=" + value + ending;
    }
    std::string out;
    for (const std::string& line : lines)
        out += line;
    if (!added.empty() && !out.empty() && out.back() != '\n')
        out += ending;
    return out + added;
}

SettingsFile read_settings_file()
{
    SettingsFile file;
    const std::string why = read_file(file);
    // Not ours to read, so not ours to overwrite either: saving leaves it alone.
    if (!why.empty() && !file.path.empty())
        std::fprintf(stderr, "orvandel: %s ignored (%s), the settings are the defaults\n", file.path.c_str(),
                     why.c_str());
    return file;
}

bool names_setting(const std::string& text, const std::string& key)
{
    for (const std::string& line : lines_of(text))
        if (key_of(line) == key)
            return true;
    return false;
}

Settings load_settings(std::string* text)
{
    const SettingsFile file = read_settings_file();
    if (text)
        *text = file.text;
    std::vector<std::string> ignored;
    const Settings settings = parse_settings(file.text, &ignored);
    for (std::size_t i = 0; i < ignored.size() && i < most_told; ++i)
        std::fprintf(stderr, "orvandel: %s, %s ignored\n", file.path.c_str(), ignored[i].c_str());
    if (ignored.size() > most_told)
        std::fprintf(stderr, "orvandel: %s, %zu more lines ignored\n", file.path.c_str(), ignored.size() - most_told);
    if (!file.whole)
        std::fprintf(stderr, "orvandel: %s, lines from %zu on ignored (past the first %zu KB)\n", file.path.c_str(),
                     lines_of(file.text).size() + 1, largest_file / 1024);
    return settings;
}

bool save_setting_change(const Settings& before, const Settings& after, const std::vector<std::string>& unnamed)
{
    if (same_settings(before, after))
        return true;
    // Read again: what the player wrote into the file meanwhile stays.
    SettingsFile file;
    std::string why = read_file(file);
    if (why.empty() && !file.whole) {
        // Rewritten from its first part it would lose the rest, and a line added at its end
        // would never be read: it stays as the player made it.
        why = file.path + " is longer than " + std::to_string(largest_file / 1024) + " KB, so it is left as it is";
    } else if (why.empty()) {
        std::string kept;
        for (const std::string& line : lines_of(settings_text(file.text, before, after)))
            if (std::find(unnamed.begin(), unnamed.end(), key_of(line)) == unnamed.end())
                kept += line;
        const std::string text = (file.bom ? "\xef\xbb\xbf" : "") + kept;
        int error = 0;
        if (replace_file(file.path.c_str(), text.data(), text.size(), &error))
            return true;
        why = file.path + " could not be written (" + file_error_text(error) + ")";
    } else if (!file.path.empty()) {
        why = file.path + " could not be read (" + why + "), so it is left as it is";
    }
    std::fprintf(stderr, "orvandel: settings not saved, %s: %s\n", why.c_str(), changes_told(before, after).c_str());
    return false;
}

