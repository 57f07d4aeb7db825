// Push buttons of the table and its dialogs: action buttons, dialog buttons, choice buttons, the bet button and
// its badge, compare buttons, phrase buttons and keypad keys.
#pragma once

#include <QSize>
#include <QString>

#include "drawn.h"

namespace picgen {

enum class ButtonState { Normal, Hover, Pressed };

// pair 0 send, 1 chat, 2 start, 3 continue, 4 settings, 5 hide, 6 record, 7 history, 8 rules, 9 exit.
Drawn DrawActionButton(int pair, ButtonState state, QSize size);
// index 0 OK, 1 OK hover, 2 Cancel, 3 Cancel hover, 4 off, 5 on, 6 blue table, 7 green table.
Drawn DrawDialogButton(int index, QSize size);
// kind 0 cancel, 1 call banker, 2 show hand, 3 hint, 4 max, 5 fifty, 6 twenty, 7 ten, 8 min, 9 open cards.
Drawn DrawChoiceButton(int kind, ButtonState state, QSize size);
Drawn DrawBetButton(ButtonState state, QSize size);
Drawn DrawRaiseBadge(QSize size);
Drawn DrawCompareButton(bool red, QSize size);
// list 0 or 1.
Drawn DrawPhraseButton(int list, ButtonState state, QSize size);
// style 0 dark, 1 light, 2 gold; pressed keys sink.
Drawn DrawKeypadKey(const QString& label, int style, ButtonState state, QSize size);

}  // namespace picgen
