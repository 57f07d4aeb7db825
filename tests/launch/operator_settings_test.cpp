// The welcome line's two addresses come from "tandrel.ini" beside the program when an operator wrote it there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "launch/client.h"
#include "launch/operator_settings.h"
#include "platform/fake/fake_platform.h"

namespace tandrel {
namespace {

// Gives each test a real folder on disk that stands in for the program's own. The test name in the
// path keeps the tests apart, and the destructor deletes the folder with whatever was written to
// it.
class OperatorSettingsTest : public ::testing::Test {
protected:
    OperatorSettingsTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("tandrel-operator-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        fake.desktop.SetProgramFolder(folder.string());
        client = std::make_unique<Client>(fake.Ports());
    }
    ~OperatorSettingsTest() override { std::filesystem::remove_all(folder); }

    // Binary mode keeps the GBK bytes and the \r\n line ends as given. The unnamed stream closes
    // at the end of the statement, so the file is complete before it is loaded.
    void WriteOperatorFile(const std::string& bytes) {
        std::ofstream(folder / kOperatorFile, std::ios::binary) << bytes;
    }

    std::filesystem::path folder;
    FakePlatform fake;
    std::unique_ptr<Client> client;
};

TEST_F(OperatorSettingsTest, WithoutAFileTheBuiltInAddressesStay) {
    // A default-constructed OperatorSettings supplies the expected values, so the tests need not
    // repeat the addresses.
    const OperatorSettings builtIn;
    LoadOperatorSettings(*client);
    EXPECT_EQ(client->settings.WelcomeAddressA, builtIn.WelcomeAddressA);
    EXPECT_EQ(client->settings.WelcomeAddressB, builtIn.WelcomeAddressB);
}

TEST_F(OperatorSettingsTest, TheOperatorFileReplacesWhatItNames) {
    const OperatorSettings builtIn;
    // GBK for 牛牛 in the first address; the second key is missing.
    WriteOperatorFile("[operator]\r\nWelcomeAddressA = www.\xC5\xA3\xC5\xA3.example \r\n");
    LoadOperatorSettings(*client);
    // The spaces around the value and the carriage return are gone, and each byte pair C5 A3 has
    // become one character.
    EXPECT_EQ(client->settings.WelcomeAddressA, u"www.牛牛.example");
    EXPECT_EQ(client->settings.WelcomeAddressB, builtIn.WelcomeAddressB);
}

}  // namespace
}  // namespace tandrel
