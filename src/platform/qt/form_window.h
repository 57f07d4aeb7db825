// The top-level window of one form. It follows the form's window properties (place in twips, shown or minimised,
// caption, topmost, opacity), asks for attention when the form does, and hands the keys pressed on it to the core as
// virtual-key codes.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "platform/qt/attention.h"
#include "view/item_model.h"

namespace tandrel {

class FormSurface;
class PictureSource;

class FormWindow : public QWidget {
public:
    // `attention` must outlive the window.
    FormWindow(Form& form, PictureSource& pictures, ItemEventSink& sink, const AttentionCall& attention);

    const Form& ModelForm() const { return form_; }
    FormSurface& Surface() { return *surface_; }
    // Gives the keyboard to the window's text box where one shows, to the window itself otherwise, so that the keys
    // reach the core.
    void TakeKeyboard();

    // Applies what changed in the form since the last call and repaints the surface. `owner` is the window of the
    // form's owner, null for a window of its own; it owns this window in Qt's sense too, so it must outlive it.
    void Sync(QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The window state last taken from the model. Only the model's changes are applied, so a window the player
    // minimised stays minimised until the core says otherwise.
    struct Applied {
        QRect geometry;
        QString caption;
        Qt::WindowFlags flags;
        QWidget* owner = nullptr;
        int opacity = 255;
        bool visible = false;
        bool minimized = false;
    };

    void SendKey(QKeyEvent& event, bool down);
    void ApplyVisibility(const Applied& wanted);
    void ApplyShape();

    Form& form_;
    ItemEventSink& sink_;
    const AttentionCall& attention_;
    FormSurface* surface_;
    PictureSource& pictures_;
    bool shaped_ = false;
    std::optional<Applied> applied_;
    std::uint64_t attentionAnswered_ = 0;
    std::uint64_t raisesAnswered_ = 0;
};

}  // namespace tandrel
