// Disk files that the runtime opens, and pipes, are taken from the system a
// large block at a time, and the 256-byte reads of a TextInput are served
// from that block: on a virtual machine one system call costs more than the
// work on the bytes it brings. The bytes, their order, the file positions
// and the failures that the caller sees are those of plain reads.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>

// Right after opening a regular file, at its start, or for a pipe or socket
// (not `seekable`): a pipe's bytes arrive as they were written, and one
// read takes up to a block of them. When every block is in use, the file
// is read directly.
void read_ahead_attach(int fd, bool seekable);
// Before closing it.
void read_ahead_release(int fd);

// As read(2), lseek(fd, 0, SEEK_CUR) and lseek(fd, position, SEEK_SET),
// errors included (-1 with errno), for any descriptor.
ssize_t read_ahead_read(int fd, uint8_t* buffer, size_t size);
off_t read_ahead_tell(int fd);
off_t read_ahead_seek(int fd, off_t position);
