// The one thread of the process on which sound devices are opened and fed. Qt's sound library keeps a single
// connection to the sound server for the whole process, on the thread that first opened a device, and it
// reconnects after losing the server through that thread's events. So every sound adapter of the process shares
// this thread, which runs until the application object goes.
#pragma once

class QThread;

namespace tandrel {

QThread& SoundThread();

}  // namespace tandrel
