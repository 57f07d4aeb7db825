// Replays stored inputs through one fuzz target without libFuzzer, so that the ordinary build and the test command
// check what the fuzzers once found. Usage: TARGET_replay FOLDER...; every file of each folder is fed to the target
// once, in name order, its name printed first so that a crash names its input. A folder that is missing or holds
// no file fails the run: a lost corpus must not pass as a clean one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The regular files of `folder`, sorted; empty when there are none or the folder cannot be read.
std::vector<fs::path> InputsOf(const fs::path& folder) {
    std::vector<fs::path> inputs;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) inputs.push_back(it->path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

// Feeds the file's bytes to the target from a buffer of exactly their size, as libFuzzer does, so that the
// sanitizers see a read past the end of the input; false when the file cannot be read whole.
bool Replay(const fs::path& input) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(input, error);
    if (error) return false;
    const std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
    std::ifstream in(input, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.get()), static_cast<std::streamsize>(size))) return false;
    LLVMFuzzerTestOneInput(bytes.get(), static_cast<std::size_t>(size));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER...\n";
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const fs::path folder = argv[i];
        const std::vector<fs::path> inputs = InputsOf(folder);
        if (inputs.empty()) {
            std::cerr << "no inputs in " << folder.string() << " (missing, unreadable or empty)\n";
            return 1;
        }
        for (const fs::path& input : inputs) {
            // Flushed before the run, so the name is out even if the target takes the process down.
            std::cout << "replaying " << input.string() << std::endl;
            if (!Replay(input)) {
                std::cerr << "cannot read " << input.string() << '\n';
                return 1;
            }
        }
        std::cout << "replayed " << inputs.size() << " inputs from " << folder.string() << '\n';
    }
    return 0;
}
