#pragma once
// Pauses on the interface thread that keep the windows painted, shared by the serial and the
// socket layer.
//
// The scale routines pause on the interface thread: the delay a scale needs before a frame is
// parsed, the pause before a network scale is reconnected, the short polls while a port is probed.
// A pause runs a local event loop so that windows keep repainting and ports and sockets keep
// moving, but:
//  - mouse and keyboard input stays queued until the pause is over, so a click cannot start
//    another scale routine in the middle of one;
//  - data that arrives on a serial port or a socket is held by the port during a pause and handed
//    to the window once the outermost pause is over, in arrival order, so a window's "frame
//    received" handler, which itself pauses, is never re-entered.
#include <functional>
#include <QObject>

namespace zelta::io {

// Pauses for the given time (nothing when it is not positive).
void pause(int milliseconds);

// Whether a pause is in progress.
bool pausing();

// Runs the function once no pause is in progress any more, from the event loop; nothing happens
// when the context object is gone by then.
void whenNotPausing(QObject* context, std::function<void()> action);

}  // namespace zelta::io
