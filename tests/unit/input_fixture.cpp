/*
 * Gives each test a temporary folder, puts exact bytes into a file there and turns a script of
 * reads into one comparable string. The pending status is shared by all inputs, so it is cleared
 * before a test and around the closing of its file. Scripts only look at that status unless they
 * contain k, which lets a fault carry over into the operations after it.
 */
#include "input_fixture.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <random>

Text text_of(std::string_view bytes) {
    // A failed EXPECT does not stop the function, so the length is still cut below to fit the
    // array.
    EXPECT_LE(bytes.size(), static_cast<size_t>(max_text_length));
    Text text;
    text.length = static_cast<uint8_t>(std::min(bytes.size(), static_cast<size_t>(max_text_length)));
    memcpy(text.bytes, bytes.data(), text.length);
    return text;
}

std::string string_of(const Text& text) {
    return std::string(reinterpret_cast<const char*>(text.bytes), text.length);
}

std::string run_ops(TextInput& input, std::string_view ops) {
    std::string trace;
    for (char op : ops) {
        if (!trace.empty()) trace += ' ';
        switch (op) {
        case 'i': trace += std::to_string(read_int(input)); break;
        case 'e': trace += seek_eof(input) ? "T" : "F"; break;
        case 'n': trace += seek_eoln(input) ? "T" : "F"; break;
        case 't': trace += "[" + string_of(read_text(input, 255)) + "]"; break;
        case 's': skip_line(input); trace += "s"; break;
        case 'c': close_input(input); trace += "c"; break;
        // The continue skips the status suffix: on 256 digits 1, iki gives "0!106 k106 1".
        case 'k': trace += "k" + std::to_string(take_io_status()); continue;
        default: ADD_FAILURE() << "no operation " << op; break;
        }
        if (pending_io_status() != 0) trace += "!" + std::to_string(pending_io_status());
    }
    return trace;
}

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.bytes) << " ops " << c.ops;
}

void InputTest::SetUp() {
    take_io_status();
    static std::atomic<unsigned> serial;
    std::random_device random;
    folder = std::filesystem::temp_directory_path() /
             ("checkrt-unit-" + std::to_string(random()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(folder);
}

void InputTest::TearDown() {
    // Closing does nothing while a status is pending, so it must be taken first or the file would
    // stay open.
    take_io_status();
    if (input.open) close_input(input);
    take_io_status();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string InputTest::write_file(std::string_view name, std::string_view bytes) {
    std::filesystem::path path = folder / name;
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, so that a failed final flush is noticed too.
    out.close();
    EXPECT_TRUE(out) << "cannot write " << path;
    return path.string();
}

void InputTest::open_with(std::string_view bytes) {
    open_input(input, text_of(write_file("data.txt", bytes)));
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_EQ(take_io_status(), 0);
    ASSERT_TRUE(input.open);
}
