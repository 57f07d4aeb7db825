#include "platform/qt/sound_thread.h"

#include <QCoreApplication>
#include <QThread>

namespace tandrel {

namespace {

// Process-wide because the connection it hosts is.
QThread* theSoundThread = nullptr;

// A thread caught for ever inside the sound library is left to the end of the process.
constexpr int kEndMs = 2000;

void EndSoundThread() {
    theSoundThread->quit();
    if (!theSoundThread->wait(kEndMs)) return;
    delete theSoundThread;
    theSoundThread = nullptr;
}

}  // namespace

QThread& SoundThread() {
    if (theSoundThread == nullptr) {
        theSoundThread = new QThread;
        theSoundThread->setObjectName("sound");
        theSoundThread->start();
        qAddPostRoutine(EndSoundThread);
    }
    return *theSoundThread;
}

}  // namespace tandrel
