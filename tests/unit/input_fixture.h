// A small fixture for the reader tests: writes a file with exact bytes into
// a temporary folder of its own, opens it, and runs scripts of operations.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "checkrt.h"

// Texts from and to arbitrary bytes (NUL included).
Text text_of(std::string_view bytes);
std::string string_of(const Text& text);

// Runs one operation per letter and describes each result, separated by
// spaces: i read_int (its value), e seek_eof and n seek_eoln (T or F),
// t read_text (the text in brackets), s skip_line, c close_input,
// k take_io_status ("k" and the code taken). A status left pending by an
// operation is shown after it as "!" and the code, and stays pending.
std::string run_ops(TextInput& input, std::string_view ops);

// One reading case: the file's bytes, the script and its expected trace.
struct ReadCase {
    std::string bytes;
    std::string ops;
    std::string trace;
};
void PrintTo(const ReadCase& c, std::ostream* out);

class InputTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `bytes` to a file of that name in the folder; returns its path.
    std::string write_file(std::string_view name, std::string_view bytes);
    // Writes the bytes to a file and opens `input` on it.
    void open_with(std::string_view bytes);

    std::filesystem::path folder;
    TextInput input{};
};

// The table-driven form of InputTest.
class ReadTable : public InputTest, public ::testing::WithParamInterface<ReadCase> {
protected:
    void check_case() {
        open_with(GetParam().bytes);
        EXPECT_EQ(run_ops(input, GetParam().ops), GetParam().trace);
    }
};
