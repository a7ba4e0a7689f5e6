// The generated pictures and sounds, read back from the game folder the way the game
// reads them: formats, the cut rectangles, colour keys where the drawing needs them,
// clean sound edges and a seamless music loop, and the same bytes on every run.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const std::string game_dir = GAME_DIR;

struct Rgba {
    std::uint8_t r, g, b, a;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

enum class Format { bmp,
                    jpg,
                    png };

// Decoded to RGBA through SDL_image, as the game loads it; empty when it cannot be read.
Picture load(const std::string& relative)
{
    Picture p;
    SDL_Surface* loaded = IMG_Load((game_dir + "/" + relative).c_str());
    if (!loaded)
        return p;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return p;
    p.width = rgba->w;
    p.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            p.pixels.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
    }
    SDL_FreeSurface(rgba);
    return p;
}

bool is_format(const std::string& relative, Format format)
{
    SDL_RWops* file = SDL_RWFromFile((game_dir + "/" + relative).c_str(), "rb");
    if (!file)
        return false;
    const int yes = format == Format::bmp   ? IMG_isBMP(file)
                    : format == Format::jpg ? IMG_isJPG(file)
                                            : IMG_isPNG(file);
    SDL_RWclose(file);
    return yes != 0;
}

Rgba at(const Picture& p, int x, int y)
{
    return p.pixels[static_cast<std::size_t>(y) * p.width + x];
}

bool is_colour(Rgba c, int r, int g, int b) { return c.r == r && c.g == g && c.b == b; }

struct Cut {
    const char* name;
    int left, top;
};

struct Key {
    int r, g, b;
};

const Key white = {255, 255, 255};
const Key walker_key = {0, 117, 117};

// Key pixels in a 24 x 24 cut: on its outer ring, and anywhere in it.
struct KeyCount {
    int ring = 0;
    int ring_size = 0;
    int inside = 0;
};

KeyCount count_key(const Picture& sheet, int left, int top, Key key)
{
    KeyCount k;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const bool keyed = is_colour(at(sheet, left + x, top + y), key.r, key.g, key.b);
            const bool ring = x == 0 || y == 0 || x == 23 || y == 23;
            k.inside += keyed;
            k.ring += keyed && ring;
            k.ring_size += ring;
        }
    return k;
}

class Assets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SDL_Init(0); }
    static void TearDownTestSuite() { SDL_Quit(); }
};

TEST_F(Assets, EveryPictureIsInItsFormatAndFitsWhereItIsDrawn)
{
    struct Row {
        const char* path;
        Format format;
        int max_width, max_height;  // 0: no bound
    } rows[] = {
        // The logo sits at (30, 20) above the picture that starts at y = 90.
        {"graphics/system/title.bmp", Format::bmp, 450, 70},
        {"graphics/system/4446909.jpg", Format::jpg, 0, 0},
        // The window at (20, 182) must stay on the 480-pixel screen.
        {"graphics/system/window_ch.png", Format::png, 460, 298},
        {"graphics/system/4030539.jpg", Format::jpg, 0, 0},
        {"graphics/system/2894123.jpg", Format::jpg, 0, 0},
        {"graphics/icon/my0031.png", Format::png, 0, 0},
        {"graphics/icon/castle01_c.png", Format::png, 0, 0},
        {"graphics/icon/akich_b.png", Format::png, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_TRUE(is_format(row.path, row.format));
        const Picture p = load(row.path);
        ASSERT_GT(p.width, 0);
        if (row.max_width) {
            EXPECT_LE(p.width, row.max_width);
            EXPECT_LE(p.height, row.max_height);
        }
    }
}

TEST_F(Assets, PhotosDecodeAtTheSizeTheyAreShownWithARealPicture)
{
    for (const char* path : {"graphics/system/4446909.jpg", "graphics/system/4030539.jpg",
                             "graphics/system/2894123.jpg"}) {
        SCOPED_TRACE(path);
        const Picture p = load(path);
        ASSERT_EQ(p.width, 320);
        ASSERT_EQ(p.height, 240);
        // A blank or flat fill would have few distinct colours.
        std::vector<std::uint32_t> colours;
        for (Rgba c : p.pixels)
            colours.push_back(c.r << 16 | c.g << 8 | c.b);
        std::sort(colours.begin(), colours.end());
        colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
        EXPECT_GT(colours.size(), 2000u);
    }
}

TEST_F(Assets, EveryCutLiesInsideItsSheet)
{
    struct Sheet {
        const char* path;
        std::vector<Cut> cuts;
    } sheets[] = {
        {"graphics/icon/my0031.png", {{"menu_cursor", 48, 312}, {"goal_tile", 312, 360}}},
        {"graphics/icon/castle01_c.png", {{"floor_tile", 0, 128}, {"wall_tile", 12, 216}}},
        {"graphics/icon/akich_b.png",
         {{"up even", 72, 134}, {"up odd", 120, 134}, {"right even", 72, 166}, {"right odd", 120, 166}, {"down even", 72, 198}, {"down odd", 120, 198}, {"left even", 72, 230}, {"left odd", 120, 230}}},
    };
    for (const Sheet& sheet : sheets) {
        const Picture p = load(sheet.path);
        ASSERT_GT(p.width, 0) << sheet.path;
        for (const Cut& cut : sheet.cuts) {
            EXPECT_LE(cut.left + 24, p.width) << cut.name;
            EXPECT_LE(cut.top + 24, p.height) << cut.name;
        }
    }
}

TEST_F(Assets, FloorAndWallAreFullyOpaque)
{
    const Picture sheet = load("graphics/icon/castle01_c.png");
    ASSERT_GE(sheet.width, 36);
    ASSERT_GE(sheet.height, 240);
    EXPECT_EQ(count_key(sheet, 0, 128, white).inside, 0) << "floor_tile";
    EXPECT_EQ(count_key(sheet, 12, 216, white).inside, 0) << "wall_tile";
}

TEST_F(Assets, CursorAndGoalStandOnTheKeyColour)
{
    const Picture sheet = load("graphics/icon/my0031.png");
    ASSERT_GE(sheet.width, 336);
    ASSERT_GE(sheet.height, 384);
    for (const Cut& cut : {Cut{"menu_cursor", 48, 312}, Cut{"goal_tile", 312, 360}}) {
        SCOPED_TRACE(cut.name);
        const KeyCount k = count_key(sheet, cut.left, cut.top, white);
        // Keyed all round, so nothing of a neighbour shows, and a real shape inside.
        EXPECT_EQ(k.ring, k.ring_size);
        EXPECT_GE(24 * 24 - k.inside, 150);
        EXPECT_GE(k.inside, 100);
    }
}

TEST_F(Assets, WalkerFramesAreFiguresOnTheirKeyAndEachStepMoves)
{
    const Picture sheet = load("graphics/icon/akich_b.png");
    ASSERT_GE(sheet.width, 144);
    ASSERT_GE(sheet.height, 254);
    auto frame = [&](int facing, int step) {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const Rgba c = at(sheet, 72 + 48 * step + x, 134 + 32 * facing + y);
                pixels.push_back(c.r << 16 | c.g << 8 | c.b);
            }
        return pixels;
    };
    for (int facing = 0; facing < 4; ++facing)
        for (int step = 0; step < 2; ++step) {
            SCOPED_TRACE("facing " + std::to_string(facing) + " step " + std::to_string(step));
            const KeyCount k = count_key(sheet, 72 + 48 * step, 134 + 32 * facing, walker_key);
            EXPECT_EQ(k.ring, k.ring_size);
            EXPECT_GE(24 * 24 - k.inside, 150);
        }
    // The two steps of a facing differ, or alternating them would not walk; and each
    // facing is a drawing of its own.
    for (int facing = 0; facing < 4; ++facing) {
        EXPECT_NE(frame(facing, 0), frame(facing, 1)) << "facing " << facing;
        for (int other = facing + 1; other < 4; ++other)
            EXPECT_NE(frame(facing, 0), frame(other, 0)) << facing << " and " << other;
    }
}

TEST_F(Assets, LogoKeepsWhiteHighlightsOnABlackGround)
{
    const Picture logo = load("graphics/system/title.bmp");
    ASSERT_GT(logo.width, 0);
    int black = 0;
    int white_pixels = 0;
    for (Rgba c : logo.pixels) {
        black += is_colour(c, 0, 0, 0);
        white_pixels += is_colour(c, 255, 255, 255);
    }
    EXPECT_TRUE(is_colour(at(logo, 0, 0), 0, 0, 0));
    EXPECT_TRUE(is_colour(at(logo, logo.width - 1, logo.height - 1), 0, 0, 0));
    EXPECT_GT(white_pixels, 0);
    // Lettering covers a good part of the picture.
    EXPECT_GT(static_cast<int>(logo.pixels.size()) - black,
              static_cast<int>(logo.pixels.size()) / 4);
}

TEST_F(Assets, MessageWindowIsLightWhereTheTextGoesButNotKeyedAway)
{
    const Picture window = load("graphics/system/window_ch.png");
    ASSERT_GE(window.width, 400);
    ASSERT_GE(window.height, 80);
    // The text lines start at (50, 212) and (50, 236), 18 pixels high, from (20, 182).
    int keyed = 0;
    int dark = 0;
    for (int y = 212 - 182; y < 236 + 18 - 182; ++y)
        for (int x = 50 - 20; x < window.width - 30; ++x) {
            const Rgba c = at(window, x, y);
            keyed += is_colour(c, 255, 255, 255);
            dark += c.r + c.g + c.b < 3 * 160;
        }
    EXPECT_EQ(keyed, 0);
    EXPECT_EQ(dark, 0);
}

TEST_F(Assets, WindowIconIsOneGemInThreeSizes)
{
    for (int size : {64, 48, 32}) {
        const std::string path = "graphics/icon/orvandel_" + std::to_string(size) + ".png";
        SCOPED_TRACE(path);
        EXPECT_TRUE(is_format(path, Format::png));
        const Picture icon = load(path);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        EXPECT_EQ(at(icon, 0, 0).a, 0);
        EXPECT_EQ(at(icon, size / 2, size / 2).a, 255);
    }
}

// The page's home-screen icons: the gem on a clear square, drawn at their own sizes.
TEST_F(Assets, PageIconsAreTheGemAtTheirSizes)
{
    for (int size : {192, 512}) {
        const std::string path = "page_icons/orvandel_" + std::to_string(size) + ".png";
        SCOPED_TRACE(path);
        EXPECT_TRUE(is_format(path, Format::png));
        const Picture icon = load(path);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        EXPECT_EQ(at(icon, 0, 0).a, 0);
        EXPECT_EQ(at(icon, size / 2, size / 2).a, 255);
    }
}

// ---- Sounds ----

struct Wav {
    SDL_AudioSpec spec{};
    std::vector<std::int16_t> samples;  // interleaved
};

Wav load_wav(const std::string& relative)
{
    Wav w;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV((game_dir + "/" + relative).c_str(), &w.spec, &buffer, &length))
        return w;
    w.samples.resize(length / 2);
    std::copy(buffer, buffer + length, reinterpret_cast<Uint8*>(w.samples.data()));
    SDL_FreeWAV(buffer);
    return w;
}

double seconds(const Wav& w)
{
    return static_cast<double>(w.samples.size()) / w.spec.channels / w.spec.freq;
}

class Sounds : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        SDL_Init(SDL_INIT_AUDIO);
        mixer_open = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    static void TearDownTestSuite()
    {
        if (mixer_open)
            Mix_CloseAudio();
        SDL_Quit();
    }
    static bool mixer_open;
};

bool Sounds::mixer_open = false;

const char* const effects[] = {"sounds/sound_effect/cursor.wav",
                               "sounds/sound_effect/select.wav",
                               "sounds/sound_effect/cancel.wav"};
const char* const music = "sounds/music/loop_16.wav";

TEST_F(Sounds, AllLoadThroughTheMixer)
{
    if (!mixer_open)
        GTEST_SKIP() << "no audio device even with the dummy driver: " << Mix_GetError();
    for (const char* path : effects) {
        Mix_Chunk* chunk = Mix_LoadWAV((game_dir + "/" + path).c_str());
        EXPECT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        Mix_FreeChunk(chunk);
    }
    Mix_Music* m = Mix_LoadMUS((game_dir + "/" + music).c_str());
    EXPECT_NE(m, nullptr) << Mix_GetError();
    Mix_FreeMusic(m);
}

TEST_F(Sounds, EffectsAreShortPcmThatStartAndEndInSilence)
{
    for (const char* path : effects) {
        SCOPED_TRACE(path);
        const Wav w = load_wav(path);
        ASSERT_FALSE(w.samples.empty()) << SDL_GetError();
        EXPECT_EQ(w.spec.format, AUDIO_S16LSB);
        EXPECT_LT(seconds(w), 0.5);
        EXPECT_GT(seconds(w), 0.02);
        // A sound that starts or stops away from zero clicks.
        EXPECT_LE(std::abs(w.samples.front()), 64);
        EXPECT_LE(std::abs(w.samples.back()), 64);
        const auto [low, high] = std::minmax_element(w.samples.begin(), w.samples.end());
        EXPECT_GT(std::max(-*low, +*high), 3000) << "too quiet to hear";
    }
}

int percentile_99(std::vector<int>& values)
{
    const auto at = values.begin() + static_cast<long>(values.size() * 99 / 100);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

TEST_F(Sounds, MusicLoopsWithoutASeam)
{
    const Wav w = load_wav(music);
    ASSERT_FALSE(w.samples.empty()) << SDL_GetError();
    EXPECT_EQ(w.spec.format, AUDIO_S16LSB);
    EXPECT_GE(seconds(w), 20.0);
    EXPECT_LE(seconds(w), 40.0);
    const int channels = w.spec.channels;
    const std::size_t frames = w.samples.size() / channels;
    for (int c = 0; c < channels; ++c) {
        SCOPED_TRACE("channel " + std::to_string(c));
        auto s = [&](std::size_t i) { return static_cast<int>(w.samples[i * channels + c]); };
        // What the music itself does from one sample to the next, and how sharply that
        // changes: the seam must be no rougher than the music around it.
        std::vector<int> steps;
        std::vector<int> bends;
        for (std::size_t i = 1; i + 1 < frames; ++i) {
            steps.push_back(std::abs(s(i + 1) - s(i)));
            bends.push_back(std::abs(s(i + 1) - 2 * s(i) + s(i - 1)));
        }
        const int usual_step = percentile_99(steps);
        const int usual_bend = percentile_99(bends);
        const std::size_t last = frames - 1;
        EXPECT_LE(std::abs(s(0) - s(last)), usual_step);
        // The slope runs on across the join, from both sides.
        EXPECT_LE(std::abs(s(0) - 2 * s(last) + s(last - 1)), usual_bend);
        EXPECT_LE(std::abs(s(1) - 2 * s(0) + s(last)), usual_bend);
    }
}

// ---- The generator itself ----

std::string read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Generation, GivesTheSameBytesEveryRun)
{
    // A folder of this run's own: two test runs at once (the plain and the sanitised
    // build, or two checkouts) must not write into each other's.
    const std::filesystem::path again =
        std::filesystem::path(::testing::TempDir()) / ("orvandel_assets_again_" + std::to_string(getpid()));
    std::filesystem::remove_all(again);
    const std::string command = std::string(MAKE_ASSETS) + " \"" + again.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(again)) {
        if (!entry.is_regular_file())
            continue;
        const std::string relative = std::filesystem::relative(entry.path(), again).string();
        SCOPED_TRACE(relative);
        const std::string built = read_bytes(game_dir + "/" + relative);
        ASSERT_FALSE(built.empty()) << "not in the game folder";
        EXPECT_TRUE(built == read_bytes(entry.path().string()));
        ++compared;
    }
    EXPECT_EQ(compared, 18);
    std::filesystem::remove_all(again);
}

// The Windows build's resource: the same three gems, pixel for pixel, as 32-bit bitmaps.
TEST_F(Assets, WindowsIconHoldsTheSameThreeGems)
{
    const std::string ico = read_bytes(game_dir + "/graphics/icon/orvandel.ico");
    const auto number = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | static_cast<std::uint8_t>(ico.at(at + i));
        return value;
    };
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(number(0, 2), 0u);
    EXPECT_EQ(number(2, 2), 1u) << "an icon, not a cursor";
    ASSERT_EQ(number(4, 2), 3u);
    const int sizes[] = {64, 48, 32};
    for (int i = 0; i < 3; ++i) {
        const int size = sizes[i];
        SCOPED_TRACE(size);
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(number(entry, 1), static_cast<std::uint32_t>(size));
        EXPECT_EQ(number(entry + 1, 1), static_cast<std::uint32_t>(size));
        EXPECT_EQ(number(entry + 6, 2), 32u);
        const std::size_t bitmap = number(entry + 12, 4);
        const std::size_t mask_bytes = static_cast<std::size_t>((size + 31) / 32 * 4) * size;
        ASSERT_EQ(number(entry + 8, 4), 40 + 4u * size * size + mask_bytes);
        ASSERT_LE(bitmap + number(entry + 8, 4), ico.size());
        EXPECT_EQ(number(bitmap, 4), 40u);
        EXPECT_EQ(number(bitmap + 4, 4), static_cast<std::uint32_t>(size));
        EXPECT_EQ(number(bitmap + 8, 4), static_cast<std::uint32_t>(2 * size)) << "colour and mask rows";
        EXPECT_EQ(number(bitmap + 14, 2), 32u);

        const Picture png = load("graphics/icon/orvandel_" + std::to_string(size) + ".png");
        ASSERT_EQ(png.width, size);
        int differing = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Bottom-up rows of blue, green, red, alpha.
                const std::size_t at = bitmap + 40 + 4 * (static_cast<std::size_t>(size - 1 - y) * size + x);
                const Rgba want = png.pixels[static_cast<std::size_t>(y) * size + x];
                differing += number(at, 1) != want.b || number(at + 1, 1) != want.g ||
                             number(at + 2, 1) != want.r || number(at + 3, 1) != want.a;
            }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
