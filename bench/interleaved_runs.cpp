// Times whole runs of several commands, taking them in turn: run 1 of each,
// then run 2 of each, and so on. A drift in the machine's speed during the
// measurement then falls on every command alike, which matters when the
// figures are compared as ratios. Each run is a fork and exec with standard
// output to /dev/null, timed from before the fork to after the wait.
// Prints one line per command: median, mean and minimum in milliseconds, and
// the ratio of its median to the first command's median.
// With --empty DIR, the files in DIR are removed before every run, outside
// the time: a program that writes its messages there (the ICPC front end's
// feedback folder) then finds the folder as a grading system hands it over,
// new for each run, and not with the files of the run before.
// Usage: interleaved_runs [--empty DIR] RUNS WARMUP COMMAND [ARGS...] [:: COMMAND [ARGS...]]...
#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Removes the files in `folder` (not its subfolders).
void empty_folder(const char* folder) {
    DIR* dir = opendir(folder);
    if (dir == nullptr) {
        std::perror(folder);
        std::exit(1);
    }
    while (const dirent* entry = readdir(dir))
        if (entry->d_type != DT_DIR) unlinkat(dirfd(dir), entry->d_name, 0);
    closedir(dir);
}

double run_once(char** command, int devnull, const char* emptied) {
    if (emptied != nullptr) empty_folder(emptied);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(devnull, STDOUT_FILENO);
        execv(command[0], command);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
        std::fprintf(stderr, "interleaved_runs: %s did not run\n", command[0]);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace

int main(int argc, char** argv) {
    const char* emptied = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--empty") == 0) {
        emptied = argv[2];
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s [--empty DIR] RUNS WARMUP COMMAND [ARGS...] [:: COMMAND [ARGS...]]...\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int warmup = std::atoi(argv[2]);
    std::vector<char**> commands{argv + 3};
    for (int i = 3; i < argc; ++i)
        if (std::strcmp(argv[i], "::") == 0) {
            argv[i] = nullptr;
            commands.push_back(argv + i + 1);
        }
    const int devnull = open("/dev/null", O_WRONLY);
    std::vector<std::vector<double>> times(commands.size());
    for (int run = 0; run < warmup + runs; ++run)
        for (size_t c = 0; c < commands.size(); ++c) {
            const double ms = run_once(commands[c], devnull, emptied);
            if (run >= warmup) times[c].push_back(ms);
        }
    double base = 0;
    for (size_t c = 0; c < commands.size(); ++c) {
        std::vector<double>& t = times[c];
        std::sort(t.begin(), t.end());
        const double median = t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
        double sum = 0;
        for (double x : t) sum += x;
        if (c == 0) base = median;
        std::string name;
        for (char** word = commands[c]; *word != nullptr; ++word) {
            if (!name.empty()) name += ' ';
            const char* slash = word == commands[c] ? std::strrchr(*word, '/') : nullptr;
            name += slash != nullptr ? slash + 1 : *word;
        }
        std::printf("| %s | %.3f | %.3f | %.3f | %.2f |\n", name.c_str(), median, sum / t.size(), t.front(),
                    median / base);
    }
}
