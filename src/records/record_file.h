// The record file "info.qz" beside the program: the rounds played since the table was joined.
#pragma once

#include <string>

namespace tandrel {

class Client;

std::string RecordFilePath(const Client& client);
// Leaving the table forgets its rounds.
void DeleteRecordFile(const Client& client);

}  // namespace tandrel
