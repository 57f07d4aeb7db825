/*
 * Copies the arguments, masks the secret fields in place and later builds the launch string from
 * the copies. Masking changes bytes, not pointers, so each address in argv still leads to its copy
 * after Qt has removed its own options.
 */
#include "platform/qt/launch_arguments.h"

#include <string.h>

#include <algorithm>

#include "platform/qt/qt_desktop.h"

namespace tandrel {

namespace {

constexpr int kSessionKeyField = 2;
constexpr int kProxyPasswordField = 10;
constexpr char kHidden = '*';

bool IsSecretField(int field) { return field == kSessionKeyField || field == kProxyPasswordField; }

}  // namespace

void HideLaunchSecrets(int argc, char** argv) {
    // The count carries on from one argument to the next, so a secret split over two of them is
    // masked in both. `a$b$c$` becomes `a$*$c$`.
    int field = 1;
    for (int i = 1; i < argc; ++i) {
        for (char* c = argv[i]; *c != '\0'; ++c) {
            if (*c == '$') {
                ++field;
            } else if (IsSecretField(field)) {
                *c = kHidden;
            }
        }
    }
}

LaunchArguments::LaunchArguments(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) originals_.emplace_back(argv[i], argv[i]);
    HideLaunchSecrets(argc, argv);
}

LaunchArguments::~LaunchArguments() { Wipe(); }

std::u16string LaunchArguments::TakeLaunchString(int argc, char** argv) {
    std::vector<const char*> restored;
    for (int i = 0; i < argc; ++i) {
        // Matches by address, not by text; an argument that has no copy is passed through as it
        // stands.
        const auto original = std::ranges::find(originals_, argv[i], [](const auto& entry) { return entry.first; });
        restored.push_back(original != originals_.end() ? original->second.c_str() : argv[i]);
    }
    std::u16string launch = LaunchStringOf(argc, restored.data());
    Wipe();
    return launch;
}

void LaunchArguments::Wipe() {
    // explicit_bzero, because a plain fill of memory about to be freed may be left out by the compiler.
    for (auto& [address, text] : originals_) explicit_bzero(text.data(), text.size());
    originals_.clear();
}

}  // namespace tandrel
