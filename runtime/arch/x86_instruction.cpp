#include "x86_instruction.h"

namespace {

constexpr int longest_instruction = 15;

struct Prefixes {
    int length;        // bytes before the opcode
    bool operand_16;   // 0x66
    bool address_32;   // 0x67
    bool segment;      // fs or gs: an address this decoder cannot form
    uint8_t rex;       // 0 when none
};

Prefixes read_prefixes(X86Mode mode, const uint8_t* code) {
    Prefixes p{0, false, false, false, 0};
    while (p.length < longest_instruction - 1) {
        const uint8_t b = code[p.length];
        if (b == 0x66) p.operand_16 = true;
        else if (b == 0x67) p.address_32 = true;
        else if (b == 0x64 || b == 0x65) p.segment = true;
        else if (b == 0xF0 || b == 0xF2 || b == 0xF3 || b == 0x2E || b == 0x36 || b == 0x3E || b == 0x26) {
        } else
            break;
        ++p.length;
    }
    // A REX prefix counts only right before the opcode.
    if (mode == X86Mode::bits_64 && p.length < longest_instruction - 1 && (code[p.length] & 0xF0) == 0x40)
        p.rex = code[p.length++];
    return p;
}

int32_t read_le32(const uint8_t* at) {
    return static_cast<int32_t>(static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                                static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24);
}

// Where the divisor of a div or idiv instruction lies.
struct DivisorPlace {
    bool in_memory;
    int register_number; // 0 rax ... 15 r15, in the processor's numbering
    bool high_byte;      // ah, ch, dh or bh
    uintptr_t address;   // of a divisor in memory
    int size;            // 1, 2, 4 or 8 bytes
};

// False when the instruction is not a div or idiv whose divisor this
// decoder can place.
bool find_divisor(X86Mode mode, const uint8_t* code, uintptr_t instruction_address, const uint64_t registers[16],
                  DivisorPlace* place) {
    const Prefixes p = read_prefixes(mode, code);
    // 16-bit addressing forms addresses of another kind altogether.
    if (mode == X86Mode::bits_32 && p.address_32) return false;
    const uint8_t opcode = code[p.length];
    if (opcode != 0xF6 && opcode != 0xF7) return false;
    const uint8_t modrm = code[p.length + 1];
    const int reg = (modrm >> 3) & 7;
    if (reg != 6 && reg != 7) return false; // not div or idiv
    const int mod = modrm >> 6;
    const int rm = modrm & 7;
    const bool rex_w = p.rex & 8, rex_x = p.rex & 2, rex_b = p.rex & 1;

    DivisorPlace found{false, 0, false, 0, 0};
    found.size = opcode == 0xF6 ? 1 : rex_w ? 8 : p.operand_16 ? 2 : 4;
    if (mod == 3) {
        found.register_number = rm | (rex_b ? 8 : 0);
        // Without REX, byte registers 4 to 7 are the high bytes of the first four.
        if (found.size == 1 && p.rex == 0 && rm >= 4) {
            found.register_number = rm - 4;
            found.high_byte = true;
        }
        *place = found;
        return true;
    }
    if (p.segment) return false;
    int at = p.length + 2;
    uint64_t address = 0;
    if (rm == 4) {
        const uint8_t sib = code[at++];
        const int scale = sib >> 6;
        const int index = ((sib >> 3) & 7) | (rex_x ? 8 : 0);
        const int base = sib & 7;
        if (index != 4) address += registers[index] << scale;
        if (base == 5 && mod == 0) {
            address += static_cast<uint64_t>(static_cast<int64_t>(read_le32(code + at)));
            at += 4;
        } else {
            address += registers[base | (rex_b ? 8 : 0)];
        }
    } else if (rm == 5 && mod == 0 && mode == X86Mode::bits_32) {
        address = static_cast<uint64_t>(static_cast<uint32_t>(read_le32(code + at)));
        at += 4;
    } else if (rm == 5 && mod == 0) {
        // Relative to the next instruction; div takes no immediate after its
        // displacement.
        address = instruction_address + static_cast<uint64_t>(at + 4) +
                  static_cast<uint64_t>(static_cast<int64_t>(read_le32(code + at)));
        at += 4;
    } else {
        address = registers[rm | (rex_b ? 8 : 0)];
    }
    if (mod == 1) {
        address += static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(code[at])));
        ++at;
    } else if (mod == 2) {
        address += static_cast<uint64_t>(static_cast<int64_t>(read_le32(code + at)));
        at += 4;
    }
    if (at > longest_instruction) return false;
    if (p.address_32 || mode == X86Mode::bits_32) address &= 0xFFFFFFFFu;
    found.in_memory = true;
    found.address = static_cast<uintptr_t>(address);
    *place = found;
    return true;
}

} // namespace

bool divisor_is_zero(X86Mode mode, const uint8_t* code, uintptr_t instruction_address,
                     const uint64_t registers[16], ReadMemory read) {
    DivisorPlace place;
    if (!find_divisor(mode, code, instruction_address, registers, &place)) return true;
    uint64_t divisor = 0;
    if (place.in_memory) {
        uint8_t bytes[8];
        if (!read(place.address, bytes, place.size)) return true;
        for (int k = 0; k < place.size; ++k) divisor |= static_cast<uint64_t>(bytes[k]) << (8 * k);
    } else {
        divisor = registers[place.register_number] >> (place.high_byte ? 8 : 0);
        if (place.size < 8) divisor &= (uint64_t{1} << (8 * place.size)) - 1;
    }
    return divisor == 0;
}

bool is_privileged_instruction(X86Mode mode, const uint8_t* code) {
    const Prefixes p = read_prefixes(mode, code);
    const uint8_t opcode = code[p.length];
    switch (opcode) {
    case 0xF4:                         // hlt
    case 0xFA: case 0xFB:              // cli, sti
    case 0xE4: case 0xE5: case 0xE6: case 0xE7: // in, out with a port number
    case 0xEC: case 0xED: case 0xEE: case 0xEF: // in, out through dx
    case 0x6C: case 0x6D: case 0x6E: case 0x6F: // ins, outs
        return true;
    case 0x0F: break;
    default: return false;
    }
    const uint8_t second = code[p.length + 1];
    const auto reg = [&] { return (code[p.length + 2] >> 3) & 7; };
    switch (second) {
    case 0x06:                         // clts
    case 0x08: case 0x09:              // invd, wbinvd
    case 0x30: case 0x32:              // wrmsr, rdmsr
    case 0x20: case 0x21: case 0x22: case 0x23: // moves to and from control and debug registers
        return true;
    case 0x00: return reg() == 2 || reg() == 3; // lldt, ltr
    case 0x01: // lmsw; lgdt, lidt, invlpg, whose register forms are other instructions
        return reg() == 6 || ((code[p.length + 2] >> 6) != 3 && (reg() == 2 || reg() == 3 || reg() == 7));
    default: return false;
    }
}
