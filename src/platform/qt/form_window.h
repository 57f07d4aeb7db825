// The window of one form: a top-level window, or for a form owned by another where owned windows stand inside their
// owner, a part of the owner's window. It follows the form's window properties (place in twips, shown or minimised,
// caption, topmost, opacity), asks for attention when the form does, and hands the keys pressed on it to the core as
// virtual-key codes.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "platform/qt/attention.h"
#include "platform/qt/owned_windows.h"
#include "view/item_model.h"

namespace tandrel {

class FormSurface;
class PictureSource;

class FormWindow : public QWidget {
public:
    // `attention` must outlive the window.
    FormWindow(Form& form, PictureSource& pictures, ItemEventSink& sink, const AttentionCall& attention,
               OwnedWindows owned = OwnedWindows::TopLevel);

    const Form& ModelForm() const { return form_; }
    FormSurface& Surface() { return *surface_; }
    // Gives the keyboard to the window's text box where one shows, to the window itself otherwise, so that the keys
    // reach the core.
    void TakeKeyboard();

    // Applies what changed in the form since the last call and repaints the surface. `owner` is the window of the
    // form's owner, null for a window of its own; it owns this window in Qt's sense too, so it must outlive it.
    // Answers whether the window came up inside its owner, above the owner's other parts.
    bool Sync(FormWindow* owner);
    // Whether the window is a part of its owner's window.
    bool InsideOwner() const { return inside_; }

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
    // Where the form's place in screen twips puts the window: on the screen, or inside the owner relative to it.
    QRect GeometryIn(const FormWindow* owner) const;
    void ApplyOpacity(int opacity);
    void ApplyVisibility(const Applied& wanted);
    void ApplyShape();

    Form& form_;
    ItemEventSink& sink_;
    const AttentionCall& attention_;
    FormSurface* surface_;
    PictureSource& pictures_;
    const OwnedWindows owned_;
    // Whether the window stands inside its owner: where owned windows do, once the form has an owner.
    bool inside_ = false;
    bool shaped_ = false;
    std::optional<Applied> applied_;
    std::uint64_t attentionAnswered_ = 0;
    std::uint64_t raisesAnswered_ = 0;
};

}  // namespace tandrel
