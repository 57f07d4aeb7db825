/*
 * Reads three strings from the operator file in the program folder into the client's settings.
 * Each current value is its own fallback, so a repeated load would keep earlier values for missing
 * keys.
 */
#include "launch/operator_settings.h"

#include "launch/client.h"
#include "records/ini_file.h"
#include "state/operator_settings.h"

namespace tandrel {

void LoadOperatorSettings(Client& client) {
    const IniFile file(client.ports.desktop.ProgramFolder() + "/" + kOperatorFile, client.gbk);
    OperatorSettings& settings = client.settings;
    settings.WelcomeAddressA = file.ReadString(u"Operator", u"WelcomeAddressA", settings.WelcomeAddressA);
    settings.WelcomeAddressB = file.ReadString(u"Operator", u"WelcomeAddressB", settings.WelcomeAddressB);
    settings.RulesHost = file.ReadString(u"Operator", u"RulesHost", settings.RulesHost);
}

}  // namespace tandrel
