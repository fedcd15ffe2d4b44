// Ending the program by a signal, but never halfway through a write that has to be whole.
#pragma once

namespace Engine {

/// While one lives, an end that EndAfterWrites asks for waits. They may overlap, on any threads.
class UnbrokenWrite {
public:
    UnbrokenWrite();
    ~UnbrokenWrite();
    UnbrokenWrite(const UnbrokenWrite&) = delete;
    UnbrokenWrite& operator=(const UnbrokenWrite&) = delete;
};

/// Ends the program by the signal's own default action as soon as no UnbrokenWrite is under way, which may be at
/// once. Safe in a signal handler.
void EndAfterWrites(int signal);

} // namespace Engine
