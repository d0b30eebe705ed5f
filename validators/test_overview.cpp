#include "test_overview.h"

#include "arguments.h"
#include "code_page_850.h"
#include "io_status.h"
#include "judging.h"
#include "jury_reads.h"
#include "platform.h"
#include "termination.h"

namespace {

// The file being written, through a buffer of its own: a name of the kit's
// code page takes at most 3 bytes of UTF-8 for each of its bytes.
struct OverviewFile {
    PlatformHandle handle;
    uint16_t status; // the first failed write, or 0
    int used;
    uint8_t buffer[512];
};

OverviewFile overview_file;

void hand_over_overview() {
    int done = 0;
    while (done < overview_file.used && overview_file.status == 0) {
        int accepted = 0;
        const uint16_t code =
            platform_write(overview_file.handle, overview_file.buffer + done, overview_file.used - done, &accepted);
        if (code != 0) overview_file.status = code;
        else if (accepted <= 0) overview_file.status = status_write_failed;
        done += accepted;
    }
    overview_file.used = 0;
}

void put_overview_byte(uint8_t byte) {
    if (overview_file.used == static_cast<int>(sizeof overview_file.buffer)) hand_over_overview();
    overview_file.buffer[overview_file.used++] = byte;
}

// A text of the kit's code page, as UTF-8.
void put_overview_text(const char* text) {
    for (const char* at = text; *at != 0; ++at) {
        uint8_t utf8[3];
        const int length = utf8_of_code_page_850(static_cast<uint8_t>(*at), utf8);
        for (int k = 0; k < length; ++k) put_overview_byte(utf8[k]);
    }
}

// The kit's validators: the overview file that the option named.
bool overview_asked;
Text overview_name;

// The files among the arguments, once the option is taken out: one more
// than any validator takes, so that too many still meet the count's check.
constexpr int most_option_files = 3;
Text option_files[most_option_files];

bool starts_as_option(const Text& word) { return word.length >= 2 && word.bytes[0] == '-' && word.bytes[1] == '-'; }

[[noreturn]] void refuse_options(const char* roles) { reject(usage_start, arg(0), roles); }

} // namespace

uint16_t write_test_overview(const Text& name) {
    overview_file.handle = no_handle;
    overview_file.status = 0;
    overview_file.used = 0;
    const uint16_t opened = platform_create_write(name, &overview_file.handle);
    if (opened != 0) return opened;
    for (int k = 0; k < reached_quantity_count(); ++k) {
        const QuantityReach& reach = reached_quantity(k);
        put_overview_text("\"");
        put_overview_text(reach.quantity->name);
        put_overview_text("\":");
        if (reach.least_reached) put_overview_text(" min-value-hit");
        if (reach.most_reached) put_overview_text(" max-value-hit");
        put_overview_byte('\n');
    }
    hand_over_overview();
    platform_close(overview_file.handle);
    return overview_file.status;
}

void take_overview_option(const char* roles) {
    overview_asked = false;
    const Text option = text_from(overview_option);
    int files = 0;
    bool any_option = false;
    for (int i = 1; i <= arg_count(); ++i) {
        const Text word = arg(i);
        if (!starts_as_option(word)) {
            if (files == most_option_files) refuse_options(roles);
            option_files[files++] = word;
            continue;
        }
        any_option = true;
        // The option once, with a name after it.
        if (!same_text(word, option) || overview_asked || i == arg_count() || arg(i + 1).length == 0)
            refuse_options(roles);
        overview_asked = true;
        overview_name = arg(++i);
    }
    if (any_option) supply_arguments(files, option_files);
}

void accept_valid_test() {
    if (overview_asked) {
        const uint16_t status = write_test_overview(overview_name);
        if (status != 0) runtime_error(status, this_place());
    }
    accept_answer();
}
