#include "platform/qt/shell.h"

#include <QPixmap>
#include <utility>

#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"

namespace tandrel {
namespace {

constexpr int kSyncIntervalMs = 16;

}  // namespace

Shell::Shell(const ItemModel& model, ItemEventSink& sink, AttentionCall attention)
    : model_(model), sink_(sink), attention_(std::move(attention)) {
    Sync();
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { SyncIfChanged(); });
    timer_.start(kSyncIntervalMs);
}

Shell::~Shell() = default;

void Shell::SyncIfChanged() {
    if (model_.Revision() != syncedRevision_) Sync();
}

void Shell::Sync() {
    syncedRevision_ = model_.Revision();
    const auto& forms = model_.Forms();
    while (windows_.size() < forms.size()) {
        windows_.push_back(std::make_unique<FormWindow>(forms[windows_.size()], pictures_, sink_, attention_));
    }
    for (auto& window : windows_) window->Sync();
}

FormWindow* Shell::WindowOf(const std::string& formName) {
    for (auto& window : windows_) {
        if (window->ModelForm().Name() == formName) return window.get();
    }
    return nullptr;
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
