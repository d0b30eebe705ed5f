/*
 * Finds the argument that names the overview file, and writes that file through a sink, one line
 * per quantity reached.
 */
#include "test_overview.h"

#include "front_end.h"
#include "jury_reads.h"
#include "message_sink.h"
#include "platform.h"

int overview_argument() {
    // Stops before the last argument, so i + 1 is an argument that exists: with the option second
    // of three the result is 3, with the option last it is 0.
    for (int i = 1; i < system_arg_count(); ++i)
        if (same_text(system_arg(i), text_from("--testOverviewLogFileName"))) return i + 1;
    return 0;
}

uint16_t write_test_overview(const Text& name) {
    PlatformHandle handle = no_handle;
    uint16_t status = platform_create_write(name, &handle);
    if (status != 0) return status;
    static Sink sink;
    sink_start(&sink, handle);
    for (int k = 0; k < reached_quantity_count(); ++k) {
        const QuantityReach& reach = reached_quantity(k);
        // The names are the kit's, in its code page: the sink makes them UTF-8.
        sink_text(&sink, "\"", Charset::utf8);
        sink_text(&sink, reach.quantity->name, Charset::utf8);
        sink_text(&sink, "\":", Charset::utf8);
        if (reach.least_reached) sink_text(&sink, " min-value-hit", Charset::utf8);
        if (reach.most_reached) sink_text(&sink, " max-value-hit", Charset::utf8);
        sink_end_line(&sink);
    }
    // Finished while the handle is still open; its status becomes the result.
    status = sink_finish(&sink);
    platform_close(handle);
    return status;
}
