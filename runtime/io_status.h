// The one pending I/O fault of the process. The first fault is kept; every
// read and write does nothing while it is set.
#pragma once
#include <cstdint>

using IoStatus = uint16_t;

// Status codes that the runtime itself gives.
constexpr IoStatus status_file_not_found = 2;
constexpr IoStatus status_path_not_found = 3;
constexpr IoStatus status_access_denied = 5;
constexpr IoStatus status_write_failed = 101;
constexpr IoStatus status_not_open = 103;
constexpr IoStatus status_invalid_number = 106;

// The pending code itself; kept here so that the check on every read is a
// plain load. Only the calls below change it.
extern IoStatus io_status;

// The pending code, without clearing it.
inline IoStatus pending_io_status() { return io_status; }

// Stores a fault unless one is already pending.
inline void set_io_status(IoStatus code) {
    if (io_status == 0) io_status = code;
}

// Returns the pending code and clears it.
inline IoStatus take_io_status() {
    IoStatus code = io_status;
    io_status = 0;
    return code;
}
