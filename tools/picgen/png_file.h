// Writing a drawn picture as a truecolour PNG with its alpha, for the double-size set and the icons: these are not
// held to a GIF's palette and hard edges, so soft edges stay soft over whatever lies beneath.
#pragma once

#include <string>

#include "drawn.h"

namespace picgen {

// A picture with a backdrop is opaque, its transparent parts taking the backdrop. False, with the reason in error,
// when the file cannot be written.
bool WritePng(const Drawn& drawn, const std::string& path, std::string& error);

}  // namespace picgen
