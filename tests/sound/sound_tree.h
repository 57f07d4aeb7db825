// The runnable tree that the build wrote, found through TANDREL_DIST, with the sound paths the client builds
// for its program folder there.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "view/resource_paths.h"

namespace tandrel {

class SoundTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dist = std::getenv("TANDREL_DIST");
        ASSERT_NE(dist, nullptr) << "TANDREL_DIST names the runnable tree";
        programFolder = std::filesystem::path(dist) / "qorv";
        InitResourcePaths(paths, programFolder.string());
    }

    std::filesystem::path programFolder;
    ResourcePaths paths;
};

}  // namespace tandrel
