// The server's answers that decide whether the client may stay: the login answer, the re-login answer and the
// notice after which the client leaves.
#pragma once

#include "wire/session_messages.h"

namespace tandrel {

class GbkCodec;
class MessageBox;
struct OperatorSettings;
class ProgramHost;
struct TableState;
struct TableView;
struct Transport;
class Waits;
class WebPaneFactory;

void LoginAnswer(ProgramHost& host, TableView& view, TableState& table, Transport& transport,
                 const OperatorSettings& settings, WebPaneFactory& webPanes, const login_answer::Message& message);
void ReconnectAnswer(ProgramHost& host, TableView& view, TableState& table, MessageBox& messageBox,
                     const reconnect_answer::Message& message);
void ServerNotice(TableView& view, TableState& table, Transport& transport, GbkCodec& gbk, Waits& waits,
                  const server_notice::Message& message);

}  // namespace tandrel
