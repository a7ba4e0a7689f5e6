#include "core/settings.h"

#include "core/language.h"
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Far more than the few lines we write: anything bigger is not ours and is left alone.
constexpr std::size_t largest_file = 64 * 1024;
constexpr int largest_scale = 64;

std::string trimmed(const std::string& s)
{
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The key of a "key = value" line; "" for a comment or a line without '='.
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

std::string value_of(const Settings& settings, const std::string& key)
{
    if (key == "scale")
        return std::to_string(settings.scale);
    if (key == "fullscreen")
        return std::to_string(settings.fullscreen);
    return settings.language;
}

const char* const keys[] = {"scale", "fullscreen", "language"};

}

Settings parse_settings(const std::string& text)
{
    Settings settings;
    for (const std::string& line : lines_of(text)) {
        std::string value;
        const std::string key = key_of(line, &value);
        if (key == "scale")
            whole_number(value, 1, largest_scale, settings.scale);
        else if (key == "fullscreen")
            whole_number(value, 0, 1, settings.fullscreen);
        else if (key == "language" && known_language(value))
            settings.language = value;
    }
    return settings;
}

std::string settings_text(const std::string& text, const Settings& settings)
{
    std::string out;
    bool written[3] = {};
    for (const std::string& line : lines_of(text)) {
        const std::string key = key_of(line);
        bool ours = false;
        for (int i = 0; i < 3; ++i)
            if (key == keys[i]) {
                out += key + "=" + value_of(settings, key) + "\n";
                written[i] = ours = true;
            }
        if (!ours)
            out += line + "\n";
    }
    for (int i = 0; i < 3; ++i)
        if (!written[i])
            out += std::string(keys[i]) + "=" + value_of(settings, keys[i]) + "\n";
    return out;
}

SettingsFile read_settings_file()
{
    SettingsFile file;
    const std::string folder = config_folder();
    if (folder.empty())
        return file;
    file.path = folder + "/settings.txt";
    int error = 0;
    if (read_regular_file(file.path.c_str(), largest_file, file.text, &error) || error == ENOENT)
        return file;
    // Not ours to read, so not ours to overwrite either: save_settings leaves it alone.
    file.readable = false;
    std::fprintf(stderr, "orvandel: %s ignored (%s), the settings are the defaults\n", file.path.c_str(),
                 file_error_text(error).c_str());
    return file;
}

bool save_settings(const SettingsFile& file, const Settings& settings)
{
    const std::string text = settings_text(file.text, settings);
    if (text == file.text)
        return true;
    std::string why;
    if (file.path.empty())
        why = "there is no config folder (set HOME or XDG_CONFIG_HOME)";
    else if (!file.readable)
        why = file.path + " could not be read, so it is left as it is";
    else if (!replace_file(file.path.c_str(), text.data(), text.size()))
        why = file.path + " could not be written";
    if (why.empty())
        return true;
    std::fprintf(stderr, "orvandel: settings not saved, %s: scale=%d fullscreen=%d language=%s\n", why.c_str(),
                 settings.scale, settings.fullscreen, settings.language.c_str());
    return false;
}

bool save_setting_change(const Settings&, const Settings& after)
{
    return save_settings(read_settings_file(), after);
}
