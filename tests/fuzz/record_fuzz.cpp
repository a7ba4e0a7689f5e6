// Any bytes as a record file: the readers never crash or leak and agree with the format
// worked out here on its own, and a clear always leaves a count of 1 to 8 digits, never
// lower than the one the records screen showed.
// The first input byte picks the course; with its top bit set the rest is the decoded
// text to store, otherwise it is the file's raw bytes.
#include "records/clear_counters.h"
#include "records/scrambled_file.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const record_paths[3] = {
    "save_data/level_1_times.txt",
    "save_data/level_2_times.txt",
    "save_data/level_3_times.txt",
};
std::string work_folder;

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "record_fuzz: %s\n", what);
        std::abort();
    }
}

int shift(std::size_t j) { return scramble_key[j % 64] - '0'; }

std::string encode(const std::string& text)
{
    std::string bytes;
    for (std::size_t j = 0; j < text.size(); ++j) {
        bytes += static_cast<char>(static_cast<unsigned char>(text[j]) + shift(j));
        bytes += 'f';
    }
    return bytes;
}

// The text a file of these bytes holds: up to the first NUL, every other byte, unshifted;
// a byte that unshifts to NUL ends it as a C string.
std::string decode(const std::string& bytes)
{
    const std::string before_nul = bytes.substr(0, bytes.find('\0'));
    std::string text;
    for (std::size_t k = 0; k < before_nul.size() / 2; ++k)
        text += static_cast<char>(static_cast<unsigned char>(before_nul[2 * k]) - shift(k));
    return text.substr(0, text.find('\0'));
}

bool is_c_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The C conversion of a 32-bit long, spelt out: space, a sign, digits, saturation.
std::int64_t leading_number(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && is_c_space(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), std::int64_t{1} << 32);
    value = negative ? -value : value;
    return std::max<std::int64_t>(INT32_MIN, std::min<std::int64_t>(INT32_MAX, value));
}

bool digits_only(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }

std::string file_bytes(const char* path)
{
    std::string bytes;
    if (std::FILE* file = std::fopen(path, "rb")) {
        for (int c; (c = std::getc(file)) != EOF;)
            bytes += static_cast<char>(c);
        std::fclose(file);
    }
    return bytes;
}

void remove_work_folder()
{
    if (chdir(work_folder.c_str()) != 0)
        return;
    for (const char* path : record_paths)
        unlink(path);
    rmdir("save_data");
    if (chdir("/") == 0)
        rmdir(work_folder.c_str());
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvandel-fuzz-XXXXXX";
    check(mkdtemp(pattern.data()) != nullptr, "no work folder");
    work_folder = pattern;
    check(chdir(work_folder.c_str()) == 0, "cannot enter the work folder");
    std::atexit(remove_work_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int course = data[0] % 3;
    const char* path = record_paths[course];
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 0x80)
        bytes = encode(bytes);

    mkdir("save_data", 0777);
    std::FILE* file = std::fopen(path, "wb");
    check(file != nullptr, "cannot write the fixture");
    check(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(), "short fixture");
    check(std::fclose(file) == 0, "fixture not closed");

    // Reading.
    int error = -1;
    check(count_file_chars(path, &error) == bytes.size() + 1 && error == 0, "count");
    const std::unique_ptr<char[]> whole = read_whole_file(path, &error);
    check(whole && error == 0 && std::strcmp(whole.get(), bytes.c_str()) == 0, "whole file");
    const std::unique_ptr<char[]> text = read_scrambled_text(path, &error);
    const std::string decoded = decode(bytes);
    check(text && error == 0 && decoded == text.get(), "decoded text");
    check(read_clear_count(course) == leading_number(decoded), "count for display");

    // Counting.
    check(record_clear(course) == write_done, "the clear was not stored");
    const std::string stored = file_bytes(path);
    check(stored.size() >= 2 && stored.size() <= 16 && stored.size() % 2 == 0, "stored size");
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(stored[i]);
        check(i % 2 ? c >= 0x20 && c <= 0x7E : c >= 0x30 && c <= 0x63, "stored byte out of range");
    }
    const std::string count = decode(stored);
    check(!count.empty() && count.size() <= 8 && digits_only(count) && count[0] != '0',
          "a count is not 1 to 8 digits");
    // The number the records screen shows, plus one; none or a negative one starts from 0.
    const std::int64_t expected = std::min<std::int64_t>(std::max<std::int64_t>(leading_number(decoded), 0) + 1,
                                                         max_clear_count);
    check(count == std::to_string(expected), "the next count");
    check(std::stoll(count) >= std::min<std::int64_t>(leading_number(decoded), max_clear_count),
          "a clear lowered the count the screen showed");
    return 0;
}
