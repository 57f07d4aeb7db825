// The Qt shell of the item model: one window per form, kept in step with the model; the windows that a form owns
// stand on their own or inside their owner's window, as the platform needs (owned_windows.h). The model tells the
// shell of its first change since the last sync, and the shell syncs and repaints once the event loop has handled
// what is queued, so a burst of changes is drawn once and an unchanged table costs nothing. A window is built the
// first time its form shows or is asked for, so the dialogs, boards and bubbles a table has not opened yet, and
// their pictures, take no memory. Any form can also be rendered offscreen.
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/attention.h"
#include "platform/qt/caret_rest.h"
#include "platform/qt/owned_windows.h"
#include "platform/qt/picture_source.h"
#include "view/item_model.h"

namespace tandrel {

class FormWindow;

class Shell {
public:
    // Takes the model's change notice; a later shell on the same model takes it over. Windows ask for the player's
    // attention through `attention`: the window system's urgency hint unless a test watches instead. Owned windows
    // stand as `owned` says, by default as the platform Qt runs on needs.
    Shell(ItemModel& model, ItemEventSink& sink, AttentionCall attention = WindowSystemAttention(),
          OwnedWindows owned = OwnedWindowsFor(QGuiApplication::platformName()));
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    PictureSource& Pictures() { return pictures_; }

    // Builds the windows of forms shown since the last sync and brings every window up to the model.
    void Sync();
    // The form's window, built now if it was not yet; nullptr for an unknown form.
    FormWindow* WindowOf(const std::string& formName);

    // The form as it is now, drawn by the same code as its window, whether or not the window is shown. A null
    // image or false for an unknown form (or a form without area), or a file that cannot be written.
    QImage RenderForm(const std::string& formName);
    bool RenderFormToPng(const std::string& formName, const QString& path);

private:
    void SyncIfChanged();
    // The form's window, after its owner's, synced to the model.
    FormWindow& Build(Form& form);

    ItemModel& model_;
    ItemEventSink& sink_;
    AttentionCall attention_;
    const OwnedWindows owned_;
    PictureSource pictures_;
    CaretRest caretRest_;
    // In the order they were built, owners before the windows they own; forms are never removed.
    std::vector<std::unique_ptr<FormWindow>> windows_;
    std::uint64_t syncedRevision_ = 0;
    // Started by the model's change notice; a zero timer fires once the events already queued are handled.
    QTimer syncSoon_;
};

}  // namespace tandrel
