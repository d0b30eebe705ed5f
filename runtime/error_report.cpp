#include "error_report.h"

#include "decimal.h"
#include "host.h"
#include "output.h"
#include "platform.h"

namespace {

void* const* main_frame;

// The most frames a report shows; fewer on a console, which shows fewer
// lines.
constexpr int report_frames_max = 257;
constexpr int console_frames = 9;

int report_frame_limit() { return host_output_is_console() ? console_frames : report_frames_max; }

// A small line builder on the stack: the report is also written from the
// fault handler, where nothing may be allocated and the stream may be busy.
struct ReportLine {
    uint8_t bytes[64];
    int length;
    void text(const char* s) {
        while (*s) bytes[length++] = static_cast<uint8_t>(*s++);
    }
    void decimal(uint32_t value) {
        uint8_t digits[max_decimal_length];
        const int n = put_decimal(value, digits + sizeof digits);
        for (int k = max_decimal_length - n; k < max_decimal_length; ++k) bytes[length++] = digits[k];
    }
    // Eight upper-case hex digits of the address's offset in the program.
    void address(const void* location) {
        uint32_t value = location == nullptr
                             ? 0
                             : static_cast<uint32_t>(reinterpret_cast<uintptr_t>(location) -
                                                     platform_code_base());
        static const char hex[] = "0123456789ABCDEF";
        for (int shift = 28; shift >= 0; shift -= 4) bytes[length++] = hex[(value >> shift) & 15];
    }
    void hand_over() {
        bytes[length++] = 13;
        bytes[length++] = 10;
        int done = 0;
        while (done < length) {
            int accepted = 0;
            if (host_write(bytes + done, length - done, &accepted) != 0 || accepted <= 0)
                break;
            done += accepted;
        }
        length = 0;
    }
};

// Follows the frame-pointer chain outwards from `frame`: each frame holds the
// caller's frame and then the return address. The walk stays on the stack
// between `low` and main's frame, so no word it reads lies outside it.
int walk_frame_pointers(void* const* frame, uintptr_t low, const void** addresses, int limit) {
    const uintptr_t high = reinterpret_cast<uintptr_t>(main_frame);
    int count = 0;
    while (count < limit) {
        uintptr_t at = reinterpret_cast<uintptr_t>(frame);
        if (at < low || at > high || at % sizeof(void*) != 0) break;
        addresses[count++] = frame[1];
        if (at == high) break;
        void* const* next = static_cast<void* const*>(frame[0]);
        if (reinterpret_cast<uintptr_t>(next) <= at) break;
        frame = next;
    }
    return count;
}

// The return addresses already found, innermost first; a null address is
// counted but shows no line.
void write_report_of(uint16_t number, const void* location, const void* const* return_addresses, int count) {
    flush_output();
    ReportLine line{};
    line.text(report_start);
    line.decimal(number);
    line.text(" at 0x");
    line.address(location);
    line.hand_over();
    line.text("  0x");
    line.address(location);
    line.hand_over();
    for (int k = 0; k < count; ++k) {
        if (return_addresses[k] == nullptr) continue;
        line.text("  0x");
        line.address(return_addresses[k]);
        line.hand_over();
    }
    line.hand_over();
}

} // namespace

void record_main_frame(void* const* frame) { main_frame = frame; }

void write_report(uint16_t number, const void* location, void* const* frame, uintptr_t stack_low) {
    const int limit = report_frame_limit();
    const void* found[report_frames_max];
    int found_count = platform_return_addresses(frame, main_frame, found, limit);
    if (found_count < 0) {
        uintptr_t low = stack_low != 0 ? stack_low : reinterpret_cast<uintptr_t>(&found);
        found_count = walk_frame_pointers(frame, low, found, limit);
    }
    write_report_of(number, location, found, found_count);
}

void write_fault_report(const CaughtFault& fault) {
    if (fault.walk == nullptr) {
        write_report(fault.number, fault.location, fault.frame, fault.stack_low);
        return;
    }
    const void* found[report_frames_max];
    const int count = fault.walk(fault.state, main_frame, found, report_frame_limit());
    write_report_of(fault.number, fault.location, found, count);
}
