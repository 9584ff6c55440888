#pragma once

namespace platform {

/// How many processors this process may run on: those of its affinity mask, as `nproc` counts them, so that a run
/// pinned to three cores makes three threads, not one for each core of the machine. At least 1.
int usableProcessors();

}  // namespace platform
