#include "records/record_file.h"

#include <filesystem>
#include <system_error>

#include "launch/client.h"

namespace tandrel {

std::string RecordFilePath(const Client& client) { return client.ports.desktop.ProgramFolder() + "/info.qz"; }

void DeleteRecordFile(const Client& client) {
    std::error_code ignored;
    std::filesystem::remove(RecordFilePath(client), ignored);
}

}  // namespace tandrel
