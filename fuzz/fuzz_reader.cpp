// Drives the runtime's reading and writing operations in arbitrary order on
// arbitrary bytes and compares every result and every status with the plain
// model, and the runtime's buffer indices with their bounds.
//
// Input: byte 0 the kind of file (disk file, character device, pipe), byte 1
// the read-size seed, byte 2 the read call that fails (0: none), byte 3 the
// room of standard output (255: no limit), byte 4 the length L of the
// operation list, then L operation bytes, then the file's bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "checkrt.h"
#include "input_buffer.h"
#include "memory_platform.h"
#include "reader_model.h"

namespace {

TextInput input;
ReaderModel model;
bool in_step;     // the model and the runtime still read the same bytes
bool output_in_step; // and their standard output still agrees

[[noreturn]] void fail(const char* what, int step) {
    fprintf(stderr, "fuzz_reader: %s (operation %d; position %d of %d, %d reads)\n", what, step, input.position,
            input.valid, memory.reads);
    abort();
}

void check_bounds(int step) {
    if (input.position < 0 || input.valid < 0 || input.valid > input_buffer_size ||
        input.position > input.valid)
        fail("read position outside the buffer", step);
}

struct Operations {
    const uint8_t* bytes;
    int length;
    int at;
    uint8_t next() { return at < length ? bytes[at++] : 0; }
    bool done() const { return at >= length; }
};

// A report is "Runtime error N at 0x" + 8 hex digits, then lines of "  0x" +
// 8 hex digits, then an empty line, each ending in CR LF.
bool is_report(const uint8_t* out, int length, int number) {
    char first[40];
    int n = snprintf(first, sizeof first, "Runtime error %d at 0x", number);
    if (length < n + 10 || memcmp(out, first, static_cast<size_t>(n)) != 0) return false;
    int at = n;
    auto hex8 = [&](int from) {
        for (int i = 0; i < 8; i++) {
            uint8_t b = out[from + i];
            if (!((b >= '0' && b <= '9') || (b >= 'A' && b <= 'F'))) return false;
        }
        return true;
    };
    if (!hex8(at) || out[at + 8] != 13 || out[at + 9] != 10) return false;
    at += 10;
    int lines = 0;
    while (at + 14 <= length && memcmp(out + at, "  0x", 4) == 0) {
        if (!hex8(at + 4) || out[at + 12] != 13 || out[at + 13] != 10) return false;
        at += 14;
        lines++;
    }
    return lines >= 1 && at + 2 == length && out[at] == 13 && out[at + 1] == 10;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size < 5) return 0;
    const HandleKind kinds[3] = {HandleKind::disk_file, HandleKind::character_device, HandleKind::other};
    const HandleKind kind = kinds[bytes[0] % 3];
    const int capacity = bytes[3] == 255 ? max_data : bytes[3] * 4;
    Operations ops{bytes + 5, bytes[4], 0};
    if (5 + static_cast<size_t>(ops.length) > size) ops.length = static_cast<int>(size) - 5;
    const uint8_t* data = bytes + 5 + ops.length;
    int length = static_cast<int>(size) - 5 - ops.length;
    if (length > max_data) length = max_data;

    // What a previous run left in the output buffer goes to the old sink.
    memory.capacity = max_data;
    flush_output();
    take_io_status();
    reset_memory_platform(bytes[1], bytes[2], capacity);
    add_memory_file("data", data, length, kind);
    memset(&model, 0, sizeof model);
    model.data = data;
    model.length = length;
    model.capacity = capacity;
    model.consuming_look_ahead = kind == HandleKind::character_device;

    jmp_buf exit_jump;
    memory.exit_jump = &exit_jump;
    static int step;
    step = 0;
    if (setjmp(exit_jump) != 0) {
        // require_io_ok ended the program: only the report was written after
        // what was handed over before, and the code is the status it found.
        if (memory.exit_code <= 0) fail("a report with number 0", step);
        if (output_in_step) {
            model.flush(); // the report hands over what was buffered first
            const int before = model.sunk;
            if (memory.sunk < capacity && !is_report(memory.sink + before, memory.sunk - before, memory.exit_code))
                fail("malformed runtime-error report", step);
        }
        memory.exit_jump = nullptr;
        return 0;
    }

    in_step = true;
    output_in_step = true;
    Text name = text_from("data");
    open_input(input, name);
    model.open_data();

    while (!ops.done()) {
        ++step;
        const uint8_t op = ops.next();
        const uint16_t pending = pending_io_status();
        const int reads = memory.reads, writes = memory.writes;
        const int position = input.position, valid = input.valid;
        bool neutral_expected = pending != 0; // the operation must do nothing
        bool result_ok = true;
        switch (op % 16) {
        case 0: {
            int32_t got = read_int(input);
            int32_t want = model.read_int();
            result_ok = got == want;
            if (pending && got != 0) fail("read_int gave a value while a status was pending", step);
            break;
        }
        case 1:
            skip_line(input);
            model.skip_line();
            break;
        case 2: {
            bool got = seek_eof(input);
            bool want = model.seek_eof();
            result_ok = got == want;
            if (pending && !got) fail("seek_eof false while a status was pending", step);
            break;
        }
        case 3: {
            int max_length = ops.next();
            Text got = read_text(input, max_length);
            ModelText want = model.read_text(max_length);
            result_ok = got.length == want.length && memcmp(got.bytes, want.bytes, got.length) == 0;
            if (got.length > max_length) fail("read_text passed its maximum", step);
            if (pending && got.length != 0) fail("read_text gave a text while a status was pending", step);
            break;
        }
        case 4: {
            bool got = seek_eoln(input);
            bool want = model.seek_eoln();
            result_ok = got == want;
            if (pending && !got) fail("seek_eoln false while a status was pending", step);
            break;
        }
        case 5: case 6: {
            uint16_t got = take_io_status();
            uint16_t want = model.take_status();
            if (got != pending) fail("take_io_status gave another code than was pending", step);
            if (pending_io_status() != 0) fail("take_io_status left a status", step);
            result_ok = got == want;
            neutral_expected = false;
            break;
        }
        case 7: {
            // parse_int on the next bytes of the operation list; no status, no file.
            int width = (ops.next() % 3 == 0) ? 1 : 2 + 2 * (op >> 7);
            int text_length = ops.next();
            Text text;
            text.length = 0;
            while (text.length < text_length && !ops.done()) text.bytes[text.length++] = ops.next();
            ParsedInt got = parse_int(width, text);
            ModelInt want = model_parse_int(width, text.bytes, text.length);
            if (got.value != want.value || got.error_position != want.error_position)
                fail("parse_int differs from the model", step);
            if (pending_io_status() != pending) fail("parse_int touched the status", step);
            neutral_expected = false;
            break;
        }
        case 8: {
            int32_t value = static_cast<int32_t>(static_cast<uint32_t>(ops.next()) << 24 |
                                                 static_cast<uint32_t>(ops.next()) << 16 |
                                                 static_cast<uint32_t>(ops.next()) << 8 | ops.next());
            if (op & 0x80) value = static_cast<int8_t>(value);
            write_int(value);
            model.write_int(value);
            break;
        }
        case 9: {
            Text text;
            text.length = static_cast<uint8_t>(ops.next());
            for (int i = 0; i < text.length; i++) text.bytes[i] = static_cast<uint8_t>('a' + i % 26);
            write_text(text);
            model.write_bytes(text.bytes, text.length);
            uint8_t b = static_cast<uint8_t>(op >> 4);
            write_char(b);
            model.write_bytes(&b, 1);
            break;
        }
        case 10:
            end_line();
            model.end_line();
            break;
        case 11:
            flush_output();
            model.flush();
            neutral_expected = false;
            break;
        case 12:
            close_input(input);
            model.close();
            break;
        case 13:
            // Opening again starts over at the first byte.
            open_input(input, name);
            model.open_data();
            // After an injected fault the output may have parted too, so
            // the comparison does not start again.
            if (output_in_step) in_step = true;
            neutral_expected = false;
            break;
        case 14: {
            open_input(input, text_from("missing/file"));
            model.open_missing();
            neutral_expected = false;
            break;
        }
        case 15:
            if (op & 0x10) {
                require_io_ok(); // ends the run through the jump when a status is pending
                if (pending != 0) fail("require_io_ok returned with a pending status", step);
                model.take_status();
            } else {
                // Stands for the next byte of the file read directly.
                check_bounds(step);
            }
            neutral_expected = false;
            break;
        }
        check_bounds(step);
        if (neutral_expected) {
            if (memory.reads != reads) fail("a read reached the platform while a status was pending", step);
            if (memory.writes != writes) fail("a write reached the platform while a status was pending", step);
            if (input.position != position || input.valid != valid)
                fail("the read position moved while a status was pending", step);
        }
        if (memory.fault_fired && in_step) {
            // The injected fault ends the comparison until the file is opened again;
            // the fault itself must be pending now.
            in_step = false;
            output_in_step = false;
            if (pending_io_status() != injected_read_fault) fail("a failed read left no status", step);
            model.status = injected_read_fault;
            memory.fault_fired = false;
            continue;
        }
        if (!in_step) continue;
        if (!result_ok) fail("result differs from the model", step);
        if (pending_io_status() != model.status) fail("status differs from the model", step);
        if (output_in_step && (memory.sunk != model.sunk || memcmp(memory.sink, model.sink, static_cast<size_t>(model.sunk)) != 0))
            fail("standard output differs from the model", step);
    }

    // What is left of the file must read the same, line by line.
    if (in_step && model.status == 0 && model.open) {
        for (int guard = 0; guard <= length + 1; guard++) {
            Text got = read_text(input, 255);
            ModelText want = model.read_text(255);
            if (memory.fault_fired) break;
            if (got.length != want.length || memcmp(got.bytes, want.bytes, got.length) != 0)
                fail("the rest of the file differs from the model", -1);
            if (model.position == length) break;
            skip_line(input);
            model.skip_line();
            check_bounds(-1);
            if (memory.fault_fired) break;
        }
        const bool at_end = memory.fault_fired || seek_eof(input);
        if (!memory.fault_fired && (!at_end || pending_io_status() != 0))
            fail("the end of the file was not found where the model ends", -1);
    }
    memory.exit_jump = nullptr;
    return 0;
}
