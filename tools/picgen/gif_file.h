// Writing an indexed picture as a one-frame GIF89a file.
#pragma once

#include <string>

#include "palette.h"

namespace picgen {

// False, with the reason in error, when the file cannot be written.
bool WriteGif(const IndexedPicture& picture, const std::string& path, std::string& error);

}  // namespace picgen
