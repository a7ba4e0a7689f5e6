#include "records/scrambled_file.h"

#include "core/random.h"
#include "platform/files.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

const char scramble_key[65] = "8R268OIJACD3BN526SV9T3O7C6IUL0SBME2JV9NESP6NBLOHGOKE3CJNSZ9SNOO1";
bool filler_seeded = false;

namespace {

constexpr std::size_t key_length = 64;
constexpr int first_printable = 32;
constexpr int printable_count = 95;

int shift(std::size_t j) { return scramble_key[j % key_length] - '0'; }

char filler(int draw)
{
    // rand never gives a negative draw; a scripted source might, and must still give
    // a printable filler.
    const int d = (draw % printable_count + printable_count) % printable_count;
    return static_cast<char>(first_printable + d);
}

// Keeps the first failure: a later step's error is a consequence, not the cause.
void report(int* error, int value)
{
    if (error && !*error)
        *error = value;
}

}

WriteResult write_scrambled_text(const char* path, const char* text, int* error)
{
    if (error)
        *error = 0;
    const std::size_t length = std::strlen(text);
    const std::size_t size = length <= (SIZE_MAX - 1) / 2 ? 2 * length : SIZE_MAX;
    std::unique_ptr<char[]> buffer(size == SIZE_MAX ? nullptr : new (std::nothrow) char[size + 1]);
    if (!buffer) {
        report(error, ENOMEM);
        return write_failed;
    }
    if (!filler_seeded) {
        // The low 32 bits of the calendar time in seconds.
        random_seed(static_cast<std::uint32_t>(std::time(nullptr)));
        filler_seeded = true;
    }
    // Every position draws, the last one too: 2L + 1 draws per write, whatever is kept.
    for (std::size_t i = 0; i <= size; ++i)
        buffer[i] = filler(random_draw());
    buffer[size] = '\0';
    for (std::size_t j = 0; j < length; ++j)
        buffer[2 * j] = static_cast<char>(static_cast<unsigned char>(text[j]) + shift(j));
    // Only texts outside 0x20-0x7E can shift to NUL; as in the format, it ends what is written.
    const bool replaced = replace_file(path, buffer.get(), std::strlen(buffer.get()), error);
    return replaced ? write_done : write_failed;
}

std::unique_ptr<char[]> read_scrambled_text(const char* path, int* error, std::size_t limit)
{
    std::unique_ptr<char[]> text = read_whole_file(path, error, limit);
    if (!text)
        return nullptr;
    // The stored bytes sit at the even positions; an odd last byte has no filler and is dropped.
    const std::size_t stored = std::strlen(text.get()) / 2;
    for (std::size_t k = 0; k < stored; ++k)
        text[k] = static_cast<char>(static_cast<unsigned char>(text[2 * k]) - shift(k));
    text[stored] = '\0';
    return text;
}

std::unique_ptr<char[]> read_whole_file(const char* path, int* error, std::size_t limit)
{
    if (error)
        *error = 0;
    int count_error = 0;
    const std::size_t size = count_file_chars(path, &count_error, limit);
    report(error, count_error);
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size ? size : 1]);
    if (!buffer) {
        report(error, ENOMEM);
        return nullptr;
    }
    int open_error = 0;
    std::FILE* file = open_regular_file(path, &open_error);
    if (!file) {
        report(error, open_error);
        return nullptr;
    }
    // The file is read twice; if it grew meanwhile, the buffer holds what was counted.
    const std::size_t room = size ? size - 1 : 0;
    std::size_t stored = 0;
    int c = 0;
    errno = 0;
    while (stored < room && (c = std::getc(file)) != EOF)
        buffer[stored++] = static_cast<char>(c);
    if (std::ferror(file))
        report(error, errno ? errno : EIO);
    buffer[stored] = '\0';
    std::fclose(file);
    return buffer;
}

std::size_t count_file_chars(const char* path, int* error, std::size_t limit)
{
    if (error)
        *error = 0;
    int open_error = 0;
    std::FILE* file = open_regular_file(path, &open_error);
    if (!file) {
        report(error, open_error);
        std::fputc('\a', stdout);
        return 0;
    }
    std::size_t count = 0;
    errno = 0;
    while (count < limit && std::getc(file) != EOF)
        ++count;
    if (std::ferror(file))
        report(error, errno ? errno : EIO);
    std::fclose(file);
    return count + 1;
}

std::unique_ptr<char[]> read_kept_lines(const char* path, std::size_t kept_chars, const char* what, bool* refused)
{
    int error = 0;
    std::unique_ptr<char[]> text = read_scrambled_text(path, &error, 2 * kept_chars + 2);
    if (refused) {
        *refused = false;
        if (error && error != ENOENT) {
            say_not_kept(what, path, "cannot be read", error);
            *refused = true;
        } else if (text && std::strlen(text.get()) > kept_chars) {
            say_not_kept(what, path, "is longer than the game reads", EFBIG);
            *refused = true;
        }
    }
    return text;
}

void say_not_kept(const char* what, const char* path, const char* why, int error)
{
    std::fprintf(stderr, "orvandel: the %s was not kept: %s %s: %s\n", what, path, why, file_error_text(error).c_str());
}
