// Marks and badges laid over the table: hand-type badges, the banker and ready marks, VS, the handshake, the
// brand card and the win and loss marks of the result window.
#pragma once

#include <QSize>

#include "drawn.h"

namespace picgen {

// handType 0 no bull, 1..9 bull one..nine, 10 bull-bull, 11 silver bull, 12 gold bull, 13 bomb.
Drawn DrawHandTypeBadge(int handType, QSize size);
Drawn DrawBankerMark(QSize size);
Drawn DrawReadyMark(QSize size);
Drawn DrawVersus(QSize size);
Drawn DrawHandshake(QSize size);
Drawn DrawBrandCard(QSize size);
Drawn DrawResultMark(bool win, QSize size);

}  // namespace picgen
