// What a listener needs of the loop that drives it: to be told when its descriptors are readable. The Qt event
// loop of the client and the blocking poll loop of the winmsg tool both drive one, and neither need be known here.
#pragma once

namespace tandrel::winmsg {

class FdWatcher {
public:
    virtual ~FdWatcher() = default;
    // Reports the descriptor to the listener's OnReadable whenever it is readable, until Unwatch.
    virtual void Watch(int fd) = 0;
    // Called before the descriptor is closed, as its number may be given to the next one opened.
    virtual void Unwatch(int fd) = 0;
};

}  // namespace tandrel::winmsg
