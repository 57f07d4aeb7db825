/*
 * Picks from an incoming frame just the fields the server uses. The readers don't look at the
 * frame's type, so the caller must choose the one that fits.
 */
#include "tableserver/frames_in.h"

#include <utility>

#include "wire/banker_messages.h"
#include "wire/bet_messages.h"
#include "wire/hand_messages.h"
#include "wire/seating_messages.h"
#include "wire/session_messages.h"

namespace tandrel::tableserver {

LoginRequest ReadLogin(const Frame& frame) {
    login::Message request = login::Read(frame);
    // The same bytes are read under both layouts whichever message came, so roundTag has no
    // meaning after a first login.
    const relogin::Message again = relogin::Read(frame);
    return {std::move(request.account), std::move(request.key), again.keptPair, again.roundTag};
}

bool IsAccountName(const std::string& account) {
    if (account.empty() || account.size() > kAccountNameLength) return false;
    for (char c : account) {
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

// Every value other than kCall counts as declining.
bool ReadsBankerCall(const Frame& frame) { return banker_choice::Read(frame).choice == banker_choice::kCall; }

std::uint64_t ReadBetAmount(const Frame& frame) { return bet::Read(frame).amount; }

std::array<std::uint8_t, kHandCards> ReadShownIds(const Frame& frame) { return show_hand::Read(frame).cardIds; }

bool ReadsReady(const Frame& frame) { return ready_or_leave::Read(frame).ready; }

}  // namespace tandrel::tableserver
