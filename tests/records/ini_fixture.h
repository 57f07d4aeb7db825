// Each INI test gets a fresh folder under the system's temporary folder, removed afterwards, and puts bytes into
// its files and takes them out again unchanged.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "records/ini_file.h"
#include "text/gbk.h"

namespace tandrel {

// What the tests pass as the default, so that a missing key cannot pass for an empty value.
inline constexpr std::u16string_view kMissing = u"(missing)";

class IniFileTest : public ::testing::Test {
protected:
    IniFileTest() : folder(MakeFolder()) {}
    ~IniFileTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
    IniFile FileNamed(const std::string& name) { return IniFile(PathOf(name), gbk); }

    void PutBytes(const std::string& name, std::string_view bytes) const {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }
    std::string BytesOf(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder / name); }
    // The names in the folder, to see that no temporary file stays behind.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }

    GbkCodec gbk;
    const std::filesystem::path folder;

private:
    static std::filesystem::path MakeFolder() {
        std::random_device random;
        for (;;) {
            const std::filesystem::path candidate =
                std::filesystem::temp_directory_path() / ("tandrel-ini-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) {
                return candidate;
            }
        }
    }
};

}  // namespace tandrel
