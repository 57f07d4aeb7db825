// Where the dealing animation and the seat-change banner stand between their timer ticks.
#pragma once

namespace tandrel {

// The deal's progress, driven by TimerDcard, and the seat-change banner's frame.
struct DealState {
    // 1 before the first card lands, one more at every landing, kDealDone when all have landed.
    int DealStep = 1;
    int SeatChangeFrame = 0;
};

}  // namespace tandrel
