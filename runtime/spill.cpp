/*
 * Treats the table and the file behind it as one run of bytes: a position below table.size lies in
 * the table, a later one in the file. Appends fill the table until a file is opened, and from then
 * on go to the file alone; one read may cross from the table into the file. Reads and appends
 * share the file's single position, which file_at follows, so each moves it first.
 */
#include "spill.h"

#include "io_status.h"

namespace {

// Puts the file's own position at `offset` unless it is there already: so
// that reads and appends in a row cost no seek.
uint16_t move_file_to(Spill& spill, int64_t offset) {
    if (spill.file_at == offset) return 0;
    const uint16_t code = platform_seek(spill.file, offset);
    spill.file_at = code == 0 ? offset : -1;
    return code;
}

void close_file(Spill& spill) {
    if (spill.file != no_handle) platform_close(spill.file);
    spill.file = no_handle;
    spill.file_size = 0;
    spill.file_at = 0;
}

} // namespace

void spill_open(Spill& spill) {
    spill = Spill{};
    spill.open = true;
    spill_table_take(spill.table);
}

void spill_close(Spill& spill) {
    close_file(spill);
    spill_table_give_back(spill.table);
    spill = Spill{};
}

uint16_t spill_append(Spill& spill, const uint8_t* bytes, int count) {
    // Once bytes went to the file, the table's end is no longer the spill's.
    size_t done = 0;
    if (spill.file == no_handle) done = spill_table_append(spill.table, bytes, static_cast<size_t>(count));
    // An append leaves the next read at the spill's end, so the kept bytes are reached only after
    // spill_seek.
    spill.position = spill.table.size + spill.file_size;
    if (done == static_cast<size_t>(count)) return 0;
    if (spill.file == no_handle) {
        const uint16_t code = platform_open_temporary(&spill.file);
        if (code != 0) {
            spill.file = no_handle;
            return code;
        }
    }
    uint16_t code = move_file_to(spill, spill.file_size);
    while (code == 0 && done < static_cast<size_t>(count)) {
        int accepted = 0;
        code = platform_write(spill.file, bytes + done, count - static_cast<int>(done), &accepted);
        // A write that succeeds but takes nothing would otherwise repeat for ever.
        if (code == 0 && accepted <= 0) code = status_write_failed;
        if (code != 0) break;
        done += static_cast<size_t>(accepted);
        spill.file_size += accepted;
        spill.file_at += accepted;
    }
    // No offset equals -1, so the next use is sure to seek; file_size counts accepted bytes only.
    if (code != 0) spill.file_at = -1;
    spill.position = spill.table.size + spill.file_size;
    return code;
}

uint16_t spill_read(Spill& spill, uint8_t* buffer, int size, int* got) {
    *got = 0;
    if (spill.position < spill.table.size) {
        *got = static_cast<int>(spill_table_read(spill.table, spill.position, buffer, static_cast<size_t>(size)));
        spill.position += *got;
    }
    while (*got < size && spill.file != no_handle && spill.position < spill.table.size + spill.file_size) {
        // With 1000 bytes in the table, position 1100 is offset 100 in the file.
        uint16_t code = move_file_to(spill, spill.position - spill.table.size);
        int n = 0;
        if (code == 0) code = platform_read(spill.file, buffer + *got, size - *got, &n);
        if (code != 0) {
            spill.file_at = -1;
            return code;
        }
        if (n == 0) break; // shorter than written: its end is the spill's
        *got += n;
        spill.file_at += n;
        spill.position += n;
    }
    return 0;
}

void spill_empty(Spill& spill) {
    close_file(spill);
    spill_table_clear(spill.table);
    spill.position = 0;
}
