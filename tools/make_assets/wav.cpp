/*
 * Builds a whole WAV file in memory, a 44-byte header and then the samples, with helpers that
 * append to one byte vector, so the order of calls is the file layout.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

static void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    // Low byte first, as RIFF requires, whatever the host's byte order.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

static void put_u16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

static void put_tag(std::vector<std::uint8_t>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

bool write_wav(const std::string& path, const std::vector<float>& samples, int channels,
               int rate)
{
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, static_cast<std::uint16_t>(channels));
    put_u32(out, static_cast<std::uint32_t>(rate));
    put_u32(out, static_cast<std::uint32_t>(rate * channels * 2));
    put_u16(out, static_cast<std::uint16_t>(channels * 2));
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (float s : samples) {
        // Clamping first keeps 1.5 at 32767; unclamped, the 16-bit cast would wrap it to a
        // negative value.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose runs even after a short write, and its own flush can fail.
    return std::fclose(file) == 0 && ok;
}
