// Turns hardware and arithmetic faults into the runtime-error report.
#pragma once

// Installs the handler and loads the floating-point start-up settings.
void install_fault_handler();

// Gives faults back to the platform's default handling.
void remove_fault_handler();
