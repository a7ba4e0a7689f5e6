#include "records/best_runs.h"

#include "core/courses.h"
#include "platform/files.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The characters a file of ours holds at the most: the texts and the line ends a write keeps,
// and each course's fastest beyond them.
constexpr std::size_t runs_kept_chars = best_runs_bytes + 2 * kept_runs;

bool same_maze(const RunRecording& a, const RunRecording& b) { return a.course == b.course && a.seed == b.seed; }

// The runs of the text that read whole; lines that do not are passed over. The last line
// of a maze stands.
std::vector<RunRecording> parse(const char* text)
{
    std::vector<RunRecording> runs;
    const std::string all = text;
    std::size_t at = 0;
    while (at < all.size()) {
        const std::size_t end = std::min(all.find('\n', at), all.size());
        RunRecording run;
        if (read_run_text(all.substr(at, end - at), run) == RunProblem::fine) {
            runs.erase(std::remove_if(runs.begin(), runs.end(), [&](const RunRecording& r) { return same_maze(r, run); }),
                       runs.end());
            runs.push_back(std::move(run));
        }
        at = end + 1;
    }
    return runs;
}

std::vector<RunRecording> read_runs()
{
    const std::unique_ptr<char[]> text = read_kept_lines(file_path(best_runs_file).c_str(), runs_kept_chars, "run");
    return text ? parse(text.get()) : std::vector<RunRecording>{};
}

bool faster(const RunRecording& a, const RunRecording& b) { return a.ms < b.ms; }

// The lines a write keeps, in the order played: each course's fastest run, then the mazes
// played last while the count and the bytes allow.
std::string text_of(const std::vector<RunRecording>& runs)
{
    std::vector<bool> keep(runs.size(), false);
    std::vector<std::string> texts(runs.size());
    std::size_t count = 0;
    std::size_t bytes = 0;
    for (std::int32_t course = 0; course < course_count; ++course) {
        std::size_t fastest = runs.size();
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (runs[i].course == course && (fastest == runs.size() || faster(runs[i], runs[fastest])))
                fastest = i;
        if (fastest < runs.size()) {
            keep[fastest] = true;
            texts[fastest] = run_text(runs[fastest]);
            ++count;
            bytes += texts[fastest].size() + 1;
        }
    }
    for (std::size_t i = runs.size(); i-- > 0 && count < kept_runs;) {
        if (keep[i])
            continue;
        texts[i] = run_text(runs[i]);
        if (bytes + texts[i].size() + 1 > best_runs_bytes)
            continue;
        keep[i] = true;
        ++count;
        bytes += texts[i].size() + 1;
    }
    std::string text;
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (keep[i] && !texts[i].empty())
            text += texts[i] + "\n";
    return text;
}

}

bool read_best_run(std::int32_t course, std::uint32_t seed, RunRecording& run)
{
    for (RunRecording& kept : read_runs())
        if (kept.course == course && kept.seed == seed) {
            run = std::move(kept);
            return true;
        }
    return false;
}

std::vector<RunRecording> read_best_runs()
{
    std::vector<RunRecording> runs = read_runs();
    std::reverse(runs.begin(), runs.end());
    return runs;
}

bool read_fastest_run(std::int32_t course, RunRecording& run)
{
    const std::vector<RunRecording> runs = read_runs();
    const RunRecording* fastest = nullptr;
    for (const RunRecording& kept : runs)
        if (kept.course == course && (!fastest || faster(kept, *fastest)))
            fastest = &kept;
    if (fastest)
        run = *fastest;
    return fastest != nullptr;
}

WriteResult keep_run(const RunRecording& run, bool& kept)
{
    kept = false;
    if (run_text(run).empty())
        return write_failed;
    const std::string path = file_path(best_runs_file);
    make_folder(record_folder);
    int error = 0;
    bool refused = false;
    const std::unique_ptr<char[]> text = read_kept_lines(path.c_str(), runs_kept_chars, "run", &refused);
    if (refused)
        return write_failed;
    std::vector<RunRecording> runs = text ? parse(text.get()) : std::vector<RunRecording>{};
    const auto found = std::find_if(runs.begin(), runs.end(), [&](const RunRecording& r) { return same_maze(r, run); });
    const bool new_best = found == runs.end() || faster(run, *found);
    RunRecording best = new_best ? run : std::move(*found);
    if (found != runs.end())
        runs.erase(found);
    // Played last: the maze's line moves to the end, with the faster of the two runs.
    runs.push_back(std::move(best));
    if (write_scrambled_text(path.c_str(), text_of(runs).c_str(), &error) == write_done) {
        kept = new_best;
        return write_done;
    }
    say_not_kept("run", path.c_str(), "cannot be written", error);
    return write_failed;
}
