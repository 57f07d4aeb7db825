// The natural size of every picture by its resource id. The core knows these sizes without decoding a picture,
// so a picture item without stretch takes its size the moment the picture is set.
#pragma once

#include <optional>
#include <unordered_map>

namespace tandrel {

struct PictureSize {
    int width = 0;
    int height = 0;
};

class PictureCatalogue {
public:
    void Add(int id, PictureSize size) { sizes_[id] = size; }
    std::optional<PictureSize> SizeOf(int id) const {
        auto found = sizes_.find(id);
        if (found == sizes_.end()) return std::nullopt;
        return found->second;
    }

private:
    std::unordered_map<int, PictureSize> sizes_;
};

}  // namespace tandrel
