#include "jury_reads.h"

#include "arguments.h"
#include "input_buffer.h"

// Letters outside ASCII are bytes of the console's code page: 0x81
// u-umlaut, 0x84 a-umlaut, 0xE4 o-tilde. Literals are split after each
// escape so that a following letter is never taken as a hex digit.
namespace {

constexpr char input_fault_start[] = "Viga sisendfaili ";
constexpr char at_line[] = ". real: ";

enum class Fault : uint8_t {
    none,
    ends_before,    // the file ends where the quantity should start
    blank_instead,  // a blank or a line end stands where it should start
    not_integer,    // its token is no integer
    not_plain,      // an integer with "+", a leading zero, or "-0"
    out_of_range,   // outside the quantity's range
    space_expected, // the next number of the line does not follow one space
    line_end_expected,
    ends_in_line,   // the last line has no line end
    lf_expected,    // CR LF where the line ends must be LF
    crlf_expected,  // LF where they must be CR LF
    end_expected,   // more after the last line
    empty_name,
    long_name,
    control_in_name,
    blank_at_name_end,
};

// The refusal that waits, and what it names.
struct Refusal {
    Fault fault;
    int64_t line;
    const char* name;
    int32_t low;
    int32_t high;
    uint8_t found; // the byte for blank_instead
    Text token;    // as written, for not_plain and out_of_range
};

LineEndRule rule;
// The line end that the file's first line chose, under lf_or_crlf.
enum class Seen : uint8_t { none, lf, crlf } seen;
int64_t line;
Refusal refusal;

// The quantities read, in the order first read, and the ends of their
// ranges that a value reached. A task reads a handful.
constexpr int max_reached = 16;
QuantityReach reached[max_reached];
int reached_count;

void note_reach(const Quantity& quantity, int64_t value) {
    int k = 0;
    while (k < reached_count && reached[k].quantity != &quantity) ++k;
    if (k == reached_count) {
        if (reached_count == max_reached) return;
        reached[reached_count++] = QuantityReach{&quantity, false, false};
    }
    reached[k].least_reached = reached[k].least_reached || value == quantity.low;
    reached[k].most_reached = reached[k].most_reached || value == quantity.high;
}

void hold_refusal(Fault fault, const Quantity* quantity = nullptr) {
    refusal.fault = fault;
    refusal.line = line;
    refusal.name = quantity != nullptr ? quantity->name : "";
    if (quantity != nullptr) {
        refusal.low = quantity->low;
        refusal.high = quantity->high;
    }
}

bool refused() { return refusal.fault != Fault::none; }

// The byte at the read position, or -1 at the end of the file. A read that
// fails ends the program, as a strict read does.
int peek(TextInput& file) {
    const bool available = byte_available(file);
    require_io_ok();
    return available ? file.buffer[file.position] : -1;
}

bool is_digit(uint8_t byte) { return byte >= '0' && byte <= '9'; }

bool is_control(uint8_t byte) { return byte < 32 || byte == 127; }

} // namespace

namespace jury_reads_detail {

bool validating;

int32_t validated_int(TextInput& file, const Quantity& quantity) {
    if (refused()) return 0;
    const int first = peek(file);
    if (first < 0) {
        hold_refusal(Fault::ends_before, &quantity);
        return 0;
    }
    if (is_token_blank(static_cast<uint8_t>(first))) {
        hold_refusal(Fault::blank_instead, &quantity);
        refusal.found = static_cast<uint8_t>(first);
        return 0;
    }
    // The whole token, up to a blank or the end; its first 255 bytes kept.
    Text& token = refusal.token;
    token.length = 0;
    int64_t length = 0;
    int64_t digits = 0;
    bool numeric = true; // a sign, then digits only
    for (int byte = first; byte >= 0 && !is_token_blank(static_cast<uint8_t>(byte)); byte = peek(file)) {
        const uint8_t b = static_cast<uint8_t>(byte);
        if (token.length < max_text_length) token.bytes[token.length++] = b;
        if (is_digit(b)) {
            ++digits;
        } else if (length != 0 || (b != '-' && b != '+')) {
            numeric = false;
        }
        ++length;
        ++file.position;
    }
    if (!numeric || digits == 0) {
        hold_refusal(Fault::not_integer, &quantity);
        return 0;
    }
    const bool signed_token = token.bytes[0] == '-' || token.bytes[0] == '+';
    const uint8_t lead = token.bytes[signed_token ? 1 : 0];
    if (token.bytes[0] == '+' || (lead == '0' && (digits > 1 || signed_token))) {
        hold_refusal(Fault::not_plain, &quantity);
        return 0;
    }
    // Eleven digits or more lie outside every 32-bit range.
    int64_t value = 0;
    if (digits <= 10) {
        for (int k = signed_token ? 1 : 0; k < token.length; ++k) value = value * 10 + (token.bytes[k] - '0');
        if (token.bytes[0] == '-') value = -value;
    }
    if (digits > 10 || value < quantity.low || value > quantity.high) {
        hold_refusal(Fault::out_of_range, &quantity);
        return 0;
    }
    note_reach(quantity, value);
    return static_cast<int32_t>(value);
}

namespace {

void validated_line_end(TextInput& file) {
    const int byte = peek(file);
    if (byte < 0) {
        hold_refusal(Fault::ends_in_line);
        return;
    }
    Seen found;
    if (byte == 10) {
        found = Seen::lf;
    } else if (byte == 13) {
        ++file.position;
        if (peek(file) != 10) {
            hold_refusal(Fault::line_end_expected);
            return;
        }
        found = Seen::crlf;
    } else {
        hold_refusal(Fault::line_end_expected);
        return;
    }
    const Seen wanted = rule == LineEndRule::lf     ? Seen::lf
                        : rule == LineEndRule::crlf ? Seen::crlf
                                                    : seen;
    if (wanted != Seen::none && wanted != found) {
        hold_refusal(wanted == Seen::lf ? Fault::lf_expected : Fault::crlf_expected);
        return;
    }
    seen = found;
    ++file.position;
    ++line;
}

} // namespace

void validated_separator(TextInput& file, Separator separator) {
    if (refused()) return;
    if (separator == Separator::line_end) {
        validated_line_end(file);
    } else if (peek(file) == ' ') {
        ++file.position;
    } else {
        hold_refusal(Fault::space_expected);
    }
}

Text validated_name(TextInput& file, const Quantity& quantity) {
    Text name;
    name.length = 0;
    if (refused()) return name;
    int byte = peek(file);
    if (byte < 0) {
        hold_refusal(Fault::ends_before, &quantity);
        return name;
    }
    bool long_line = false, control = false;
    for (; byte >= 0 && byte != 10 && byte != 13; byte = peek(file)) {
        const uint8_t b = static_cast<uint8_t>(byte);
        if (name.length == max_text_length) long_line = true;
        else name.bytes[name.length++] = b;
        control = control || is_control(b);
        ++file.position;
    }
    if (name.length == 0) hold_refusal(Fault::empty_name, &quantity);
    else if (long_line) hold_refusal(Fault::long_name, &quantity);
    else if (control) hold_refusal(Fault::control_in_name, &quantity);
    else if (name.bytes[0] == ' ' || name.bytes[name.length - 1] == ' ')
        hold_refusal(Fault::blank_at_name_end, &quantity);
    if (refused()) {
        name.length = 0;
        return name;
    }
    validated_line_end(file);
    return name;
}

} // namespace jury_reads_detail

void validate_jury_files(LineEndRule chosen) {
    jury_reads_detail::validating = true;
    rule = chosen;
}

void check_jury_files() { jury_reads_detail::validating = false; }

void open_jury_file(TextInput& file, int argument) {
    open_input(file, arg(argument));
    require_io_ok();
    line = 1;
    seen = Seen::none;
    refusal = Refusal{};
    reached_count = 0;
}

void close_jury_file(TextInput& file) {
    if (jury_reads_detail::validating && !refused() && peek(file) >= 0) hold_refusal(Fault::end_expected);
    close_input(file);
    require_io_ok();
}

int64_t jury_line() { return line; }

int reached_quantity_count() { return reached_count; }

const QuantityReach& reached_quantity(int index) { return reached[index]; }

int64_t waiting_refusal_line() { return refused() ? refusal.line : INT64_MAX; }

void start_jury_refusal(int64_t line_number) {
    start_message();
    write_text(input_fault_start);
    write_piece(line_number);
    write_text(at_line);
}

namespace {

const char* blank_name(uint8_t byte) {
    return byte == ' ' ? "t\x81" "hik" : byte == 9 ? "tabulaator" : "rea l\xE4" "pp";
}

[[noreturn]] void write_refusal() {
    const Refusal& r = refusal;
    start_jury_refusal(r.line);
    switch (r.fault) {
    case Fault::ends_before: write_text("faili l\xE4" "pp, puudub "); write_text(r.name); break;
    case Fault::blank_instead:
        write_text(r.name);
        write_text(" puudub, selle asemel on ");
        write_text(blank_name(r.found));
        break;
    case Fault::not_integer: write_text(r.name); write_text(" ei ole t\x84" "isarv"); break;
    case Fault::not_plain:
        write_text(r.name);
        write_text(" on kirjutatud lubamatul kujul: ");
        write_text(r.token);
        break;
    case Fault::out_of_range:
        write_text(r.name);
        write_text(" peab olema vahemikus ");
        write_int(r.low);
        write_text(" kuni ");
        write_int(r.high);
        write_text(", aga on ");
        write_text(r.token);
        break;
    case Fault::space_expected: write_text("oodati t\x81" "hikut"); break;
    case Fault::line_end_expected: write_text("oodati rea l\xE4" "ppu"); break;
    case Fault::ends_in_line: write_text("oodati rea l\xE4" "ppu, aga fail l\xE4" "peb"); break;
    case Fault::lf_expected: write_text("rea l\xE4" "pp peab olema LF, aga on CR LF"); break;
    case Fault::crlf_expected: write_text("rea l\xE4" "pp peab olema CR LF, aga on LF"); break;
    case Fault::end_expected: write_text("oodati faili l\xE4" "ppu"); break;
    case Fault::empty_name: write_text(r.name); write_text(" on t\x81" "hi"); break;
    case Fault::long_name: write_text(r.name); write_text(" on \x81" "le 255 m\x84" "rgi pikk"); break;
    case Fault::control_in_name: write_text(r.name); write_text(" sisaldab juhtm\x84" "rki"); break;
    case Fault::blank_at_name_end: write_text(r.name); write_text(" algab v\xE4" "i l\xE4" "peb t\x81" "hikuga"); break;
    case Fault::none: break;
    }
    end_rejection();
}

} // namespace

void require_jury_ok() {
    if (refused()) write_refusal();
}
