// A TextInput declared in a procedure, without an initializer, over memory
// that held another one: it starts closed, and open_input releases nothing
// that it does not own.
#include <new>

#include "input_fixture.h"

namespace {

TEST_F(InputTest, DeclaredInputOwnsNothing) {
    open_with("1 2");
    // What a stack slot may still hold: an open input with a spill whose
    // file is the handle that `input` uses.
    TextInput stale = input;
    stale.spill.open = true;
    stale.spill_active = true;
    stale.spill.file = input.handle;
    alignas(TextInput) unsigned char storage[sizeof(TextInput)];
    volatile unsigned char* slot = storage;
    for (size_t k = 0; k < sizeof storage; ++k) slot[k] = reinterpret_cast<unsigned char*>(&stale)[k];

    TextInput* declared = new (storage) TextInput;
    EXPECT_EQ(run_ops(*declared, "i"), "0!103");
    take_io_status();
    open_input(*declared, text_of(write_file("other.txt", "9")));
    EXPECT_EQ(run_ops(*declared, "ic"), "9 c");
    EXPECT_EQ(run_ops(input, "ii"), "1 2");
}

} // namespace
