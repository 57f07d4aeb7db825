/*
 * Fills the operator's addresses in client.settings by running one ini reader over two folders in
 * turn, both passes writing to the same object.
 */
#include "launch/operator_settings.h"

#include "launch/client.h"
#include "records/ini_file.h"
#include "state/operator_settings.h"

namespace tandrel {
namespace {

void ReadOperatorFile(const std::string& folder, GbkCodec& gbk, OperatorSettings& settings) {
    const IniFile file(folder + "/" + kOperatorFile, gbk);
    // Each field's current value is passed as its own default, which is what lets the passes
    // stack.
    settings.WelcomeAddressA = file.ReadString(u"Operator", u"WelcomeAddressA", settings.WelcomeAddressA);
    settings.WelcomeAddressB = file.ReadString(u"Operator", u"WelcomeAddressB", settings.WelcomeAddressB);
    settings.RulesHost = file.ReadString(u"Operator", u"RulesHost", settings.RulesHost);
}

}  // namespace

void LoadOperatorSettings(Client& client) { LoadOperatorSettings(client, kSystemConfigFolder); }

void LoadOperatorSettings(Client& client, const std::string& systemConfigFolder) {
    ReadOperatorFile(client.ports.desktop.ProgramFolder(), client.gbk, client.settings);
    // Must stay second: with RulesHost in both files, this read overwrites the first.
    ReadOperatorFile(systemConfigFolder, client.gbk, client.settings);
}

}  // namespace tandrel
