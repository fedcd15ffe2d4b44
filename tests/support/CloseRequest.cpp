// Apart from the other tests' files, since Xlib's names would clash with the game's.
#include "support/CloseRequest.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Lumbrook {

bool RequestClose(const std::string& display)
{
    ::Display* server = XOpenDisplay(display.c_str());
    if (!server)
        return false;
    const Atom protocols = XInternAtom(server, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(server, "WM_DELETE_WINDOW", False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    bool sent = false;
    if (XQueryTree(server, DefaultRootWindow(server), &root, &parent, &children, &count)) {
        // These are the root's direct children, which are the game's own windows as long as no
        // window manager has wrapped them in frames.
        for (unsigned int i = 0; i < count; ++i) {
            Atom* taken = nullptr;
            int takenCount = 0;
            // Fails for a window without the property, such as a helper window; nothing was
            // allocated for it then.
            if (!XGetWMProtocols(server, children[i], &taken, &takenCount))
                continue;
            for (int j = 0; j < takenCount; ++j) {
                if (taken[j] != deleteWindow)
                    continue;
                XEvent request{};
                request.xclient.type = ClientMessage;
                request.xclient.window = children[i];
                request.xclient.message_type = protocols;
                request.xclient.format = 32;
                request.xclient.data.l[0] = static_cast<long>(deleteWindow);
                request.xclient.data.l[1] = CurrentTime;
                // With an empty mask the event goes to the client that created the window. The
                // call stands left of `||` so that a window is still asked after an earlier one
                // was.
                sent = XSendEvent(server, children[i], False, NoEventMask, &request) != 0 || sent;
            }
            XFree(taken);
        }
        XFree(children);
    }
    // Closing also flushes the queued events, without which they might never leave this process.
    XCloseDisplay(server);
    return sent;
}

} // namespace Lumbrook
