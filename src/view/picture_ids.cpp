/*
 * Maps cards, buttons and choices to picture ids, rewriting every table in full, so a call with
 * another scale leaves nothing of the earlier set behind.
 */
#include "view/picture_ids.h"

namespace tandrel {

namespace {

void InitCardPicIds(PictureIds& ids, bool large) {
    ids.CardPicId.fill(0);
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 3; rank <= 15; ++rank) {
            // Suit 1 with rank 14 is code 30: large picture 30, small picture 300 + 13 + 1 = 314.
            const int code = 16 * suit + rank;
            if (large) {
                ids.CardPicId[code] = code;
            } else {
                // The small set numbers each suit ace first: ace and two follow the king in face codes.
                ids.CardPicId[code] = 300 + 13 * suit + (rank <= 13 ? rank : rank - 13);
            }
        }
    }
    // Codes 16 to 18 are free for these because ranks start at 3, so suit 1 begins at 19.
    ids.CardPicId[16] = large ? 16 : 353;
    ids.CardPicId[17] = large ? 17 : 354;
    ids.CardPicId[18] = 18;  // one back serves both card sizes
}

}  // namespace

void InitPictureIds(PictureIds& ids, float scale) {
    const bool large = scale == 1.0f;
    ids.BankerMarkPicId = 278;
    InitCardPicIds(ids, large);
    for (int i = 0; i < 20; ++i) ids.ButtonPicId[i] = (large || i < 2) ? 150 + i : 281 + i;
    for (int i = 0; i < 8; ++i) ids.DialogButtonPicId[i] = kFirstDialogButtonPicture + i;
    for (int i = 0; i < 20; ++i) ids.FacePicId[i] = 240 + i;
    ids.ReadyPicId = {280, 281, 282, 280};
    for (int i = 0; i < 30; ++i) ids.OperationPicId[i] = (large ? 520 : 550) + i;
    // Carrying on the run would give the large set 550, the small set's first picture, so the last
    // three are set singly.
    if (large) {
        ids.OperationPicId[30] = 590;
        ids.OperationPicId[31] = 591;
        ids.OperationPicId[32] = 592;
    } else {
        ids.OperationPicId[30] = 593;
        ids.OperationPicId[31] = 594;
        ids.OperationPicId[32] = 595;
    }
}

}  // namespace tandrel
