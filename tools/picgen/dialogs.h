// Backgrounds of the small windows and boards (exit dialog, message window, phrase window, history board, player
// information, round result, sound settings) and the row labels of the sound settings.
#pragma once

#include <QSize>
#include <QString>

#include "drawn.h"

namespace picgen {

Drawn DrawExitDialog(QSize size);
Drawn DrawMessageWindow(QSize size);
Drawn DrawPhraseWindow(QSize size);
Drawn DrawHistoryBoard(QSize size);
Drawn DrawInformationCard(QSize size);
Drawn DrawResultWindow(QSize size);
Drawn DrawSoundSettings(QSize size);
Drawn DrawSoundLabel(const QString& words, QSize size);

// The light paper of the result window, on which its win and loss marks lie.
inline const QColor kResultPaper(246, 236, 210);
// The panel of the sound settings, on which its row labels lie.
inline const QColor kPanel(92, 40, 22);

}  // namespace picgen
