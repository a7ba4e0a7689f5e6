#include "records/scrambled_file.h"

#include "app/random.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <string>

#include <fcntl.h>
#include <unistd.h>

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

bool write_all(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself survive a power cut. Failing here changes nothing: the new
// content is already in place.
void sync_folder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A new file in the path's own folder, never one that is there already or a link: the
// rename must stay within one file system, and nobody may plant what we write into.
int create_temporary(const std::string& path, std::string& temporary)
{
    static unsigned long serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + '.' + std::to_string(::getpid()) + '.' + std::to_string(serial++) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Either the whole new content is at path or the old file is untouched: a full disk or a
// crash mid-write must never leave an emptied record behind.
bool replace_file(const char* path, const char* bytes, std::size_t size)
{
    // A file we may not write stays as it is, as it would if opened for writing in place.
    if (::access(path, W_OK) != 0 && errno != ENOENT)
        return false;
    std::string temporary;
    const int fd = create_temporary(path, temporary);
    if (fd < 0)
        return false;
    bool written = write_all(fd, bytes, size) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_folder(folder_of(path));
    return true;
}

}

bool write_scrambled_text(const char* path, const char* text)
{
    const std::size_t length = std::strlen(text);
    if (length > (SIZE_MAX - 1) / 2)
        return true;
    const std::size_t size = 2 * length;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size + 1]);
    if (!buffer)
        return true;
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
    return !replace_file(path, buffer.get(), std::strlen(buffer.get()));
}

std::unique_ptr<char[]> read_scrambled_text(const char* path, int* error)
{
    std::unique_ptr<char[]> text = read_whole_file(path, error);
    if (!text)
        return nullptr;
    // The stored bytes sit at the even positions; an odd last byte has no filler and is dropped.
    const std::size_t stored = std::strlen(text.get()) / 2;
    for (std::size_t k = 0; k < stored; ++k)
        text[k] = static_cast<char>(static_cast<unsigned char>(text[2 * k]) - shift(k));
    text[stored] = '\0';
    return text;
}

std::unique_ptr<char[]> read_whole_file(const char* path, int* error)
{
    if (error)
        *error = 0;
    int count_error = 0;
    const std::size_t size = count_file_chars(path, &count_error);
    report(error, count_error);
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size ? size : 1]);
    if (!buffer) {
        report(error, ENOMEM);
        return nullptr;
    }
    std::FILE* file = std::fopen(path, "r");
    if (!file) {
        report(error, errno);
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

std::size_t count_file_chars(const char* path, int* error)
{
    if (error)
        *error = 0;
    std::FILE* file = std::fopen(path, "r");
    if (!file) {
        report(error, errno);
        std::fputc('\a', stdout);
        return 0;
    }
    std::size_t count = 0;
    errno = 0;
    while (std::getc(file) != EOF)
        ++count;
    if (std::ferror(file))
        report(error, errno ? errno : EIO);
    std::fclose(file);
    return count + 1;
}
