// A test-only Windows helper for the end-to-end runner: starts a program the
// way a Windows parent does, which a wrapper such as wine cannot show.
//
//   winlaunch PROGRAM LINE_FILE EXIT_FILE HOLD_FILE STDIN_FILE [MISSING]
//
// PROGRAM is started with the bytes of LINE_FILE, unchanged, as its whole
// command line, and with this helper's standard output and error. Unless
// HOLD_FILE is "-", that file is held open for reading while the program
// runs; the holder allows every kind of sharing, so only the program's own
// refusal to share can make its open fail. Unless STDIN_FILE is "-", its
// bytes reach the program's standard input through a pipe that is closed
// behind them. MISSING names the standard handles that the program is
// started without, by the letters i, o and e: GetStdHandle gives it none
// there. The program's full exit
// code is written in decimal to EXIT_FILE; a Linux parent of wine would only
// see its low 8 bits.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Reads a whole file; returns nullptr and complains on failure.
char* read_whole(const char* name, DWORD* size) {
    HANDLE h = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    DWORD length = GetFileSize(h, nullptr);
    char* bytes = static_cast<char*>(malloc(length + 1));
    DWORD got = 0;
    if (bytes == nullptr || !ReadFile(h, bytes, length, &got, nullptr) || got != length) {
        CloseHandle(h);
        return nullptr;
    }
    CloseHandle(h);
    bytes[length] = 0;
    *size = length;
    return bytes;
}

int fail(const char* what) {
    fprintf(stderr, "winlaunch: %s failed, error %lu\n", what, GetLastError());
    return 99;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6 && argc != 7) {
        fprintf(stderr, "usage: winlaunch PROGRAM LINE_FILE EXIT_FILE HOLD_FILE STDIN_FILE [MISSING]\n");
        return 99;
    }
    DWORD line_size = 0;
    char* line = read_whole(argv[2], &line_size);
    if (line == nullptr) return fail("reading the command line");

    HANDLE held = INVALID_HANDLE_VALUE;
    if (argv[4][0] != '-' || argv[4][1] != 0) {
        held = CreateFileA(argv[4], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (held == INVALID_HANDLE_VALUE) return fail("holding the file");
    }

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);

    char* feed = nullptr;
    DWORD feed_size = 0;
    HANDLE pipe_read = nullptr;
    HANDLE pipe_write = nullptr;
    if (argv[5][0] != '-' || argv[5][1] != 0) {
        feed = read_whole(argv[5], &feed_size);
        if (feed == nullptr) return fail("reading the standard input bytes");
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        if (!CreatePipe(&pipe_read, &pipe_write, &inherit, 0)) return fail("CreatePipe");
        SetHandleInformation(pipe_write, HANDLE_FLAG_INHERIT, 0);
        startup.hStdInput = pipe_read;
    }

    for (const char* letter = argc == 7 ? argv[6] : ""; *letter != 0; ++letter) {
        if (*letter == 'i') startup.hStdInput = nullptr;
        if (*letter == 'o') startup.hStdOutput = nullptr;
        if (*letter == 'e') startup.hStdError = nullptr;
    }

    PROCESS_INFORMATION process{};
    if (!CreateProcessA(argv[1], line, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return fail("CreateProcessA");
    if (pipe_write != nullptr) {
        CloseHandle(pipe_read);
        DWORD done = 0;
        while (done < feed_size) {
            DWORD n = 0;
            if (!WriteFile(pipe_write, feed + done, feed_size - done, &n, nullptr) || n == 0) break;
            done += n;
        }
        // The reader now finds a pipe whose writer has gone.
        CloseHandle(pipe_write);
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (!GetExitCodeProcess(process.hProcess, &code)) return fail("GetExitCodeProcess");
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);

    FILE* out = fopen(argv[3], "wb");
    if (out == nullptr) return fail("writing the exit code");
    fprintf(out, "%lu\n", code);
    fclose(out);
    return 0;
}
