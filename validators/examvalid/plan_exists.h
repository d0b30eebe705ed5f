// Whether the task's subjects have any plan at all.
#pragma once

namespace examvalid {

// Reads examcheck's subject table. No subject: the empty plan.
bool plan_exists();

} // namespace examvalid
