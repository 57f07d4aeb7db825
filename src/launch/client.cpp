#include "launch/client.h"

#include "launch/leaving.h"
#include "launch/operator_settings.h"
#include "launch/start_up.h"
#include "launch/window_procedure.h"
#include "net/proxy.h"
#include "net/pump.h"
#include "net/reconnection.h"
#include "net/rings.h"
#include "view/dealing.h"
#include "view/design_pictures.h"
#include "view/picture_sizes.h"
#include "view/table_controls.h"

namespace tandrel {

Client::Client(const Platform& platform)
    : ports(platform),
      MainForm(model.AddForm("MainForm")),
      frmExit(model.AddForm("frmExit")),
      frmOtherExit(model.AddForm("frmOtherExit")),
      TimerBong(ports.timers.CreateTimer()),
      TimerKeepAlive(ports.timers.CreateTimer()),
      TimerDcard(ports.timers.CreateTimer()),
      TimerShuffle(ports.timers.CreateTimer()) {
    AddResourcePictures(model.Pictures());
    AddDesignPictures(model.Pictures());
    CreateTableControls(*this);
    TimerBong->SetInterval(kPumpIntervalMs);
    TimerBong->SetTick([this] { PumpTick(*this); });
    TimerKeepAlive->SetInterval(kKeepAliveIntervalMs);
    TimerKeepAlive->SetTick([this] { KeepAliveTick(*this); });
    InitDealing(*this);
    InitReconnection(*this);
    InitProxy(*this);
    ports.socket.SetEvents(this);
}

Client::~Client() { ports.socket.SetEvents(nullptr); }

void Client::Start() {
    LoadOperatorSettings(*this);
    StartUp(*this);
}

void Client::OnItemEvent(const ItemEvent& event) {
    if (Ended) return;
    RouteItemEvent(*this, event);
}

void Client::OnKey(const KeyEvent& event) {
    if (Ended) return;
    RouteKey(*this, event);
}

void Client::OnTextChanged(const std::string&, const std::string&) {}

void Client::OnFormClose(const std::string& form) {
    if (Ended) return;
    if (form == MainForm.Name()) {
        UnloadMainWindow(*this);
    } else if (Form* closing = model.FindForm(form)) {
        closing->Hide();
    }
}

void Client::OnConnected() {}

void Client::OnDataArrived(std::size_t available) {
    if (Ended) return;
    TakeArrivedBytes(*this, available);
}

void Client::OnClosed() {
    if (Ended) return;
    SocketClosed(*this);
}

std::int32_t Client::OnWindowMessage(const WindowMessage& message) {
    if (Ended) return 0;
    return WindowProcedure(*this, message);
}


}  // namespace tandrel
