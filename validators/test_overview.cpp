#include "test_overview.h"

#include "arguments.h"
#include "judging.h"
#include "jury_reads.h"
#include "message_sink.h"
#include "platform.h"
#include "termination.h"

namespace {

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
    PlatformHandle handle = no_handle;
    const uint16_t opened = platform_create_write(name, &handle);
    if (opened != 0) return opened;
    static Sink sink;
    sink_start(&sink, handle);
    for (int k = 0; k < reached_quantity_count(); ++k) {
        const QuantityReach& reach = reached_quantity(k);
        sink_text(&sink, "\"", Charset::utf8);
        sink_text(&sink, reach.quantity->name, Charset::utf8);
        sink_text(&sink, "\":", Charset::utf8);
        if (reach.least_reached) sink_text(&sink, " min-value-hit", Charset::utf8);
        if (reach.most_reached) sink_text(&sink, " max-value-hit", Charset::utf8);
        sink_end_line(&sink);
    }
    const uint16_t status = sink_finish(&sink);
    platform_close(handle);
    return status;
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
