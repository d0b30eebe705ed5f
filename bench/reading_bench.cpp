// Reading throughput of the runtime over large files: read_int alone,
// seek_eof before every read_int as the checkers read an answer, and
// seek_eof over a long run of blanks.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "checkrt.h"

namespace {

// Shared by the writer of the file and the loops that read it, so the reads and the check on their
// count stay in step with the file.
constexpr int number_count = 1000000;

std::string folder() {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "checkkit-reading-bench";
    std::filesystem::create_directories(path);
    return path.string();
}

// Numbers of one to six digits, some negative, split by spaces, tabs and
// line ends as an answer file would be.
const std::string& numbers_file() {
    // A static local is initialised once, so the file is written on the first call and later calls
    // only return its name. The benchmarks call this before their timed loops.
    static const std::string name = [] {
        const std::string file = folder() + "/numbers.txt";
        FILE* out = std::fopen(file.c_str(), "wb");
        // The fixed seed gives the same file on each run, so figures can be compared between runs.
        uint32_t state = 1;
        for (int k = 1; k <= number_count; ++k) {
            state = state * 1103515245u + 12345u;
            // Gives -20000 to 179999. The first state is 1103527590, which shifted is 4310654,
            // leaving 110654 and so the number 90654. The shift drops the low bits, which repeat
            // with short periods in such a generator.
            const int value = static_cast<int>((state >> 8) % 200000) - 20000;
            // The line end wins where both tests hold, as at k = 70. The last number also gets
            // one, so seek_eof has a line end to pass before the end of the file.
            const char* separator = k % 10 == 0 ? "\r\n" : (k % 7 == 0 ? "\t" : " ");
            std::fprintf(out, "%d%s", value, separator);
        }
        std::fclose(out);
        return file;
    }();
    return name;
}

const std::string& blanks_file() {
    static const std::string name = [] {
        const std::string file = folder() + "/blanks.txt";
        FILE* out = std::fopen(file.c_str(), "wb");
        for (int line = 0; line < 100000; ++line) std::fputs("                                   \t        \r\n", out);
        std::fclose(out);
        return file;
    }();
    return name;
}

int64_t file_size(const std::string& name) { return static_cast<int64_t>(std::filesystem::file_size(name)); }

void read_int_only(benchmark::State& state) {
    const std::string& name = numbers_file();
    const Text file = text_from(name.c_str());
    int64_t sum = 0;
    for (auto _ : state) {
        // A fresh input for each iteration starts again at the beginning of the file; opening and
        // closing are part of the time.
        TextInput input;
        open_input(input, file);
        for (int k = 0; k < number_count; ++k) sum += read_int(input);
        close_input(input);
    }
    if (take_io_status() != 0) state.SkipWithError("reading failed");
    // Using the sum keeps the compiler from dropping the values read.
    benchmark::DoNotOptimize(sum);
    state.SetBytesProcessed(state.iterations() * file_size(name));
    // The library multiplies this by the iterations and divides by the time, so the count for one
    // pass is enough.
    state.counters["numbers/s"] =
        benchmark::Counter(static_cast<double>(number_count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(read_int_only)->Unit(benchmark::kMillisecond);

void seek_eof_and_read_int(benchmark::State& state) {
    const std::string& name = numbers_file();
    const Text file = text_from(name.c_str());
    int64_t count = 0;
    for (auto _ : state) {
        TextInput input;
        open_input(input, file);
        while (!seek_eof(input)) {
            read_int(input);
            ++count;
        }
        close_input(input);
    }
    // The end of the file stops the loop here, so the total shows that no pass ended early or
    // late: 3 iterations must count 3000000.
    if (take_io_status() != 0 || count != number_count * state.iterations()) state.SkipWithError("reading failed");
    state.SetBytesProcessed(state.iterations() * file_size(name));
    state.counters["numbers/s"] =
        benchmark::Counter(static_cast<double>(number_count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(seek_eof_and_read_int)->Unit(benchmark::kMillisecond);

void seek_eof_over_blanks(benchmark::State& state) {
    const std::string& name = blanks_file();
    const Text file = text_from(name.c_str());
    for (auto _ : state) {
        TextInput input;
        open_input(input, file);
        // The file holds nothing but blanks and line ends, so this single call has to cross all of
        // it.
        if (!seek_eof(input)) state.SkipWithError("blanks were not taken for the end");
        close_input(input);
    }
    if (take_io_status() != 0) state.SkipWithError("reading failed");
    state.SetBytesProcessed(state.iterations() * file_size(name));
}
BENCHMARK(seek_eof_over_blanks)->Unit(benchmark::kMillisecond);

} // namespace

// Defines main, so it stands outside the namespace.
BENCHMARK_MAIN();
