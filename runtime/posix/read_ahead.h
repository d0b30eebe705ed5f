// Disk files that the runtime opens, and pipes, are taken from the system a
// large block at a time, and the 256-byte reads of a TextInput are served
// from that block: on a virtual machine one system call costs more than the
// work on the bytes it brings. The bytes, their order, the file positions
// and the failures that the caller sees are those of plain reads.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>

// How the system's file position of a descriptor relates to the reads.
enum class ReadAheadPosition : uint8_t {
    // A regular file that the runtime opened, at its start: the position is
    // the runtime's alone.
    own,
    // A pipe or socket: there is no position; a pipe's bytes arrive as they
    // were written, and one read takes up to a block of them.
    none,
    // A regular file whose position other processes may share (standard
    // input, inherited): reads start where the position stands, and the
    // system's position is put back where plain reads would have left it
    // before the process ends (read_ahead_settle).
    shared,
    // A regular file read by a position of the runtime's own from its start,
    // through a descriptor whose system position is another's (standard
    // input opened again by its name): the system's position is never moved.
    apart,
};

// Right after opening the file, or at start-up for standard input. When
// every block is in use, the file is read directly: false then.
bool read_ahead_attach(int fd, ReadAheadPosition position);
// Before closing it.
void read_ahead_release(int fd);

// As read(2), lseek(fd, 0, SEEK_CUR) and lseek(fd, position, SEEK_SET),
// errors included (-1 with errno), for any descriptor.
ssize_t read_ahead_read(int fd, uint8_t* buffer, size_t size);
off_t read_ahead_tell(int fd);
off_t read_ahead_seek(int fd, off_t position);

// Puts the system's position of each file with a shared position back by
// the bytes read ahead of the reader, so that whoever reads that file after
// the process finds it where plain reads would have left it: before the
// process ends. Async-signal-safe.
void read_ahead_settle();
