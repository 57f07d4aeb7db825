#include "platform/qt/shell.h"

#include <QPixmap>
#include <QPointer>
#include <utility>

#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"

namespace tandrel {

Shell::Shell(ItemModel& model, ItemEventSink& sink, AttentionCall attention, OwnedWindows owned)
    : model_(model), sink_(sink), attention_(std::move(attention)), owned_(owned) {
    syncSoon_.setSingleShot(true);
    syncSoon_.setInterval(0);
    QObject::connect(&syncSoon_, &QTimer::timeout, &syncSoon_, [this] { SyncIfChanged(); });
    // The notice stays with the model, which may outlive the shell or go before it; the guard makes a notice
    // that comes after the shell is gone do nothing, and leaves the shell's end free of the model.
    model_.SetChangeNotice([timer = QPointer<QTimer>(&syncSoon_)] {
        if (timer) timer->start();
    });
    Sync();
}

Shell::~Shell() {
    // Owned windows come after their owners and are Qt children of them: they go first.
    while (!windows_.empty()) windows_.pop_back();
}

void Shell::SyncIfChanged() {
    if (model_.Revision() != syncedRevision_) Sync();
}

void Shell::Sync() {
    // Seen before the windows read the model, so that a change made while they catch up brings another sync.
    model_.ChangesSeen();
    syncedRevision_ = model_.Revision();
    const std::size_t built = windows_.size();
    for (const Form& form : model_.Forms()) {
        if (form.visible) WindowOf(form.Name());
    }
    bool cameUp = windows_.size() != built;
    // By index: a window synced may not add windows, but the loop stays safe if one ever does.
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        const std::string& owner = windows_[i]->ModelForm().owner;
        cameUp = windows_[i]->Sync(owner.empty() ? nullptr : WindowOf(owner)) || cameUp;
    }
    // Inside their owner, the topmost windows (the bubbles) stay in front of those that came up after them.
    if (!cameUp) return;
    for (auto& window : windows_) {
        if (window->InsideOwner() && window->ModelForm().topmost && window->isVisible()) window->raise();
    }
}

FormWindow* Shell::WindowOf(const std::string& formName) {
    for (auto& window : windows_) {
        if (window->ModelForm().Name() == formName) return window.get();
    }
    Form* form = model_.FindForm(formName);
    return form != nullptr ? &Build(*form) : nullptr;
}

FormWindow& Shell::Build(Form& form) {
    // The owner first, so that an owned window always comes after it and goes before it.
    FormWindow* owner = form.owner.empty() ? nullptr : WindowOf(form.owner);
    windows_.push_back(std::make_unique<FormWindow>(form, pictures_, sink_, attention_, owned_));
    FormWindow& window = *windows_.back();
    window.Sync(owner);
    return window;
}

QImage Shell::RenderForm(const std::string& formName) {
    SyncIfChanged();
    FormWindow* window = WindowOf(formName);
    if (window == nullptr) return {};
    return window->Surface().grab().toImage();
}

bool Shell::RenderFormToPng(const std::string& formName, const QString& path) {
    QImage image = RenderForm(formName);
    return !image.isNull() && image.save(path, "PNG");
}

}  // namespace tandrel
