// The welcome line's addresses and the rules host come from "tandrel.ini" beside the program and from the one in the
// system's configuration folder, whose keys win over the other's; what neither names stays built in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "launch/client.h"
#include "launch/operator_settings.h"
#include "platform/fake/fake_platform.h"

namespace tandrel {
namespace {

namespace fs = std::filesystem;

// Gives each test a temporary root with two folders, one standing for the program's and one for
// the system's. The program folder reaches the loader through the fake desktop, the system folder
// as an argument of Load.
class OperatorSettingsTest : public ::testing::Test {
protected:
    OperatorSettingsTest() {
        const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
        // The test's name is part of the path, so two tests of this fixture do not share files.
        root = fs::temp_directory_path() /
               ("tandrel-operator-" + std::to_string(unit.random_seed()) + "-" + unit.current_test_info()->name());
        fs::create_directories(programFolder());
        fs::create_directories(systemFolder());
        fake.desktop.SetProgramFolder(programFolder().string());
        client = std::make_unique<Client>(fake.Ports());
    }
    ~OperatorSettingsTest() override { fs::remove_all(root); }

    fs::path programFolder() const { return root / "qorv"; }
    fs::path systemFolder() const { return root / "etc-tandrel"; }

    static void Write(const fs::path& folder, const std::string& bytes) {
        // Empty bytes leave the file uncreated, which is how a case says that a folder has none.
        // Binary mode keeps "\r\n" and GBK bytes as given, and the temporary stream closes at the
        // end of the statement, before a Load can read the file.
        if (!bytes.empty()) std::ofstream(folder / kOperatorFile, std::ios::binary) << bytes;
    }

    void Load() { LoadOperatorSettings(*client, systemFolder().string()); }

    fs::path root;
    FakePlatform fake;
    // Declared after `fake`, so it is destroyed before the platform whose ports it was built with.
    std::unique_ptr<Client> client;
};

TEST_F(OperatorSettingsTest, WithoutAFileTheBuiltInAddressesStay) {
    const OperatorSettings builtIn;
    Load();
    EXPECT_EQ(client->settings.WelcomeAddressA, builtIn.WelcomeAddressA);
    EXPECT_EQ(client->settings.WelcomeAddressB, builtIn.WelcomeAddressB);
    EXPECT_EQ(client->settings.RulesHost, builtIn.RulesHost);
}

TEST_F(OperatorSettingsTest, TheOperatorFileReplacesWhatItNames) {
    // A default-constructed value supplies the expected addresses, so the test need not repeat
    // them.
    const OperatorSettings builtIn;
    // GBK for 牛牛 in the first address; the second key is missing.
    Write(programFolder(), "[operator]\r\nWelcomeAddressA = www.\xC5\xA3\xC5\xA3.example \r\n");
    Load();
    EXPECT_EQ(client->settings.WelcomeAddressA, u"www.牛牛.example");
    EXPECT_EQ(client->settings.WelcomeAddressB, builtIn.WelcomeAddressB);
}

TEST_F(OperatorSettingsTest, TheSystemFolderWinsKeyByKeyOverTheFileBesideTheProgram) {
    const OperatorSettings builtIn;
    struct Case {
        const char* name;
        std::string besideProgram;
        std::string inSystemFolder;
        std::u16string addressA;
        std::u16string addressB;
        std::u16string rulesHost;
    };
    // In "both", address A is named only beside the program and stays a.beside, address B is in
    // both files and becomes b.etc, and the rules host comes from the system file alone.
    const Case cases[] = {
        {"only beside the program", "[Operator]\nWelcomeAddressA=a.beside\nRulesHost=rules.beside\n", "", u"a.beside",
         builtIn.WelcomeAddressB, u"rules.beside"},
        {"only in the system folder", "", "[Operator]\nWelcomeAddressB=b.etc\n", builtIn.WelcomeAddressA, u"b.etc",
         builtIn.RulesHost},
        {"both", "[Operator]\nWelcomeAddressA=a.beside\nWelcomeAddressB=b.beside\n",
         "[Operator]\nWelcomeAddressB=b.etc\nRulesHost=rules.etc\n", u"a.beside", u"b.etc", u"rules.etc"},
        {"a system file without the section", "[Operator]\nWelcomeAddressA=a.beside\n",
         "[Other]\nWelcomeAddressA=a.etc\n", u"a.beside", builtIn.WelcomeAddressB, builtIn.RulesHost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Write skips empty contents, so a file from the previous case would otherwise survive
        // into this one. Removing a file that does not exist is no error.
        fs::remove(programFolder() / kOperatorFile);
        fs::remove(systemFolder() / kOperatorFile);
        Write(programFolder(), c.besideProgram);
        Write(systemFolder(), c.inSystemFolder);
        // The client is shared by all cases, and a key that neither file names keeps its value, so
        // the defaults must be restored before each Load.
        client->settings = OperatorSettings{};
        Load();
        EXPECT_EQ(client->settings.WelcomeAddressA, c.addressA);
        EXPECT_EQ(client->settings.WelcomeAddressB, c.addressB);
        EXPECT_EQ(client->settings.RulesHost, c.rulesHost);
    }
}

}  // namespace
}  // namespace tandrel
