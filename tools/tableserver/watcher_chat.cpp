/*
 * Rebuilds a chat line from the given speaker, the marker and the sent words.
 */
#include "tableserver/watcher_chat.h"

#include "wire/chat_message.h"

namespace tandrel::tableserver {

namespace {

constexpr std::u16string_view kSaid = u"说道： ";

}  // namespace

std::u16string WatcherChatText(std::u16string_view sent, std::u16string_view speaker) {
    // The first match splits the line, so a marker repeated within the words stays.
    const std::size_t said = sent.find(kSaid);
    const std::u16string_view words = said == std::u16string_view::npos ? sent : sent.substr(said + kSaid.size());
    std::u16string line = std::u16string(speaker) + std::u16string(kSaid) + std::u16string(words);
    // Counted with the new name, so a longer name can cost the last words.
    if (line.size() > chat_line::kMaxCharacters) line.resize(chat_line::kMaxCharacters);
    return line;
}

}  // namespace tandrel::tableserver
