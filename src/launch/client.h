// The root object of the client: it owns every record, flag, ring, timer and window of one table client and
// reaches the world only through the ports it is given. A test builds one over the fake platform; the program
// builds one over the Qt adapters. The modules' operations are free functions over this object.
#pragma once

#include <memory>
#include <string>

#include "launch/launch_parameters.h"
#include "net/net_state.h"
#include "net/proxy.h"
#include "net/reconnection.h"
#include "platform/gbk.h"
#include "platform/ports/platform.h"
#include "rules/action_buttons.h"
#include "rules/betting.h"
#include "rules/bull_picking.h"
#include "table/table_state.h"
#include "view/dealing.h"
#include "view/item_model.h"
#include "view/picture_ids.h"
#include "view/resource_paths.h"

namespace tandrel {

// Settings an operator may change without rebuilding.
struct OperatorSettings {
    std::u16string WelcomeAddressA = u"www.tandrel.net";
    std::u16string WelcomeAddressB = u"bbs.tandrel.net";
    // Serves the rules page under /gameinfo/qorv/index.php.
    std::u16string RulesHost = u"www.tandrel.net";
};

class Client : public ItemEventSink, public SocketEvents {
public:
    explicit Client(const Platform& ports);
    ~Client() override;
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Start-up; the only entry besides the events below.
    void Start();

    // Events from the shell and the ports.
    void OnItemEvent(const ItemEvent& event) override;
    void OnKey(const KeyEvent& event) override;
    void OnTextChanged(const std::string& form, const std::string& name) override;
    void OnFormClose(const std::string& form) override;
    void OnConnected() override;
    void OnDataArrived(std::size_t available) override;
    void OnClosed() override;
    std::int32_t OnWindowMessage(const WindowMessage& message);

    Platform ports;
    GbkCodec gbk;
    ItemModel model;
    Form& MainForm;
    Form& frmExit;
    Form& frmOtherExit;

    LaunchParameters launch;
    float ScaleX = 1;
    float ScaleY = 1;
    OperatorSettings settings;

    NetState net;
    PumpState pump;
    TableState table;

    PictureIds pictureIds;
    ResourcePaths resourcePaths;
    DealState deal;
    PickState pick;
    BetState bet;
    ActionButtonState buttons;

    std::unique_ptr<Timer> TimerBong;
    std::unique_ptr<Timer> TimerKeepAlive;
    std::unique_ptr<Timer> TimerDcard;
    std::unique_ptr<Timer> TimerShuffle;
    // The hidden reconnection controller and the proxy handshake, each with its own timers.
    ReconnectController reconnect;
    ProxyHandshake proxy;
    // Browser panes are heavy: created only when a page is to be shown.
    std::unique_ptr<WebPane> WebBrowser1;
    std::unique_ptr<WebPane> WebBrowser2;

    // Set once the program was told to end; every handler returns at once after it.
    bool Ended = false;
};

}  // namespace tandrel
