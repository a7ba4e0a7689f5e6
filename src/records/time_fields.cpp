/*
 * Checks text fields by shape and turns them into numbers; the two readers set their output only
 * on success, so a refused field leaves the caller's value alone.
 */
#include "records/time_fields.h"

#include "core/courses.h"

#include <cstdlib>

bool is_digits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool is_date(const std::string& text)
{
    return text.size() == 10 && text[4] == '-' && text[7] == '-' && is_digits(text.substr(0, 4)) &&
           is_digits(text.substr(5, 2)) && is_digits(text.substr(8, 2));
}

bool read_course(const std::string& text, std::int32_t& course)
{
    if (text.size() != 1 || text[0] < '0' || text[0] >= '0' + course_count)
        return false;
    course = text[0] - '0';
    return true;
}

bool read_ms(const std::string& text, std::int64_t& ms)
{
    // The length cap keeps strtoll far from overflow, and the leading-zero test refuses "0" itself
    // too.
    if (!is_digits(text) || text.size() > 12 || text[0] == '0')
        return false;
    ms = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}
