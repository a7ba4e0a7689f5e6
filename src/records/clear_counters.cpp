#include "records/clear_counters.h"

#include "core/courses.h"
#include "platform/files.h"
#include "records/scrambled_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The C conversion of a 32-bit long: saturates at the 32-bit bounds.
std::int32_t to_count(const char* text)
{
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

// The player is told on screen; the reason goes to stderr for whoever looks.
void say_not_recorded(const std::string& path, const char* what, int error)
{
    std::fprintf(stderr, "orvandel: the clear was not recorded: %s %s: %s\n", path.c_str(), what,
                 file_error_text(error).c_str());
}

std::string record_file_path(int course)
{
    if (course < 0 || course >= course_count)
        return "";
    return file_path(record_files[course]);
}

}

WriteResult record_clear(int course)
{
    const std::string path = record_file_path(course);
    if (path.empty())
        return write_failed;
    // Normally there already; tried on every clear all the same.
    make_folder(record_folder);

    int error = 0;
    std::unique_ptr<char[]> text = read_scrambled_text(path.c_str(), &error);
    // Only a missing file is a count of 0. One that is there but could not be read holds a
    // count we do not know: writing 1 over it would lose it.
    if (error && error != ENOENT) {
        say_not_recorded(path, "cannot be read", error);
        return write_failed;
    }
    // The number the records screen shows for it, so that a clear never lowers what the
    // player saw; a record without one, or with a negative one, starts from 0.
    std::int32_t old_count = text ? to_count(text.get()) : 0;
    if (old_count < 0)
        old_count = 0;
    text.reset();

    const std::int32_t new_count = old_count >= max_clear_count - 1 ? max_clear_count : old_count + 1;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%ld", static_cast<long>(new_count));
    if (write_scrambled_text(path.c_str(), digits, &error) == write_done)
        return write_done;
    say_not_recorded(path, "cannot be written", error);
    return write_failed;
}

std::int32_t read_clear_count(int course)
{
    const std::string path = record_file_path(course);
    if (path.empty())
        return 0;
    const std::unique_ptr<char[]> text = read_scrambled_text(path.c_str());
    return text ? to_count(text.get()) : 0;
}
