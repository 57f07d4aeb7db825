/*
 * Paints push buttons from fixed colour sets. A public function picks a colour set and a word by
 * its index, lets ForState recolour the set where hover or pressed can occur, and hands both to
 * TextButton for a plate or RoundButton for a disc. The state travels twice, once inside the
 * recoloured set and once by itself, because the painters also take the rim width and the shift of
 * the word from it. The phrase button paints its own plate instead.
 */
#include "buttons.h"

#include <QRadialGradient>
#include <array>

#include "paint_kit.h"

namespace picgen {

namespace {

// Looks are filled by position, here and in ForState, so changing the order of the fields would
// silently swap colours.
struct Look {
    QColor top;
    QColor bottom;
    QColor rim;
    QColor text;
    QColor textRim;
};

// Hover lightens a button and gilds its rim; pressed darkens it and turns its gradient over.
Look ForState(Look look, ButtonState state) {
    // QColor::lighter scales the HSV value: the bottom of kSlate, whose strongest channel is 122,
    // rises by 130% to about 159. A colour already at full value, such as the top of kAmber, loses
    // saturation instead and turns paler. The hover rim is one fixed gold whatever the look.
    switch (state) {
        case ButtonState::Normal:
            return look;
        case ButtonState::Hover:
            return {look.top.lighter(122), look.bottom.lighter(130), QColor(255, 232, 140), Shade(look.text, 1.15),
                    look.textRim};
        case ButtonState::Pressed:
            return {Shade(look.bottom, 0.85), Shade(look.top, 0.9), Shade(look.rim, 0.8), look.text, look.textRim};
    }
    // An enum class can hold a value outside its enumerators; the look then comes back unchanged.
    return look;
}

// A rounded button with a word on it. The word keeps the same type size on buttons of one size.
Drawn TextButton(QSize size, const Look& look, ButtonState state, const QString& word, double em, Typeface face,
                 double radius) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    // The half-pixel inset centres a rim one pixel wide on the outermost row and column of pixels,
    // so it is neither cut off nor smeared over two.
    const QRectF box(0.5, 0.5, size.width() - 1, size.height() - 1);
    const double rimWidth = state == ButtonState::Hover ? 1.5 : 1;
    // The dark copy lies one pixel lower than the box and the plate ends one pixel above the box's
    // bottom, which leaves a dark line showing under the button.
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawPath(RoundedBox(box.translated(0, 1), radius));
    DrawGlossPlate(painter, RoundedBox(box.adjusted(0, 0, 0, -1), radius), look.top, look.bottom, look.rim, rimWidth);
    // A pressed button moves its word and not its plate, so neighbouring buttons stay in line.
    const QPointF sink = state == ButtonState::Pressed ? QPointF(0.5, 1) : QPointF(0, 0);
    const QRectF textBox = box.adjusted(4, 3, -4, -4).translated(sink);
    DrawText(painter, TextPath(word, FontOf(face, em, true), textBox, true), look.text, look.textRim, 1);
    painter.end();
    return {image};
}

// A round button: a domed disc with a rim and a word or number across it.
Drawn RoundButton(QSize size, const Look& look, ButtonState state, const QString& word, double wordWidth) {
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    // The smaller side sets the diameter, so the disc stays round on an oblong canvas. For 50 x
    // 44, d is 42 and the centre (25, 21.5); the shadow then reaches down to 21.5 + 1.2 + 21 =
    // 43.7, just inside the image.
    const double d = std::min(size.width(), size.height()) - 2;
    const QPointF centre(size.width() / 2.0, size.height() / 2.0 - 0.5);
    painter.setBrush(QColor(0, 0, 0, 100));
    painter.drawEllipse(centre + QPointF(0, 1.2), d / 2, d / 2);
    // The light sits up and to the left of the centre. For a pressed button ForState has exchanged
    // top and bottom, so the highlight takes its colour from the former bottom and the dome looks
    // pushed in.
    QRadialGradient dome(centre - QPointF(d * 0.18, d * 0.22), d * 0.7);
    dome.setColorAt(0, look.top);
    dome.setColorAt(1, look.bottom);
    painter.setBrush(dome);
    painter.setPen(QPen(look.rim, state == ButtonState::Hover ? 2 : 1.4));
    painter.drawEllipse(centre, d / 2 - 0.7, d / 2 - 0.7);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    // Without a brush the inner ring is a mere line; the gradient brush still set from the dome
    // would fill it again.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, d / 2 - 3, d / 2 - 3);
    painter.setPen(Qt::NoPen);
    const QPointF sink = state == ButtonState::Pressed ? QPointF(0.5, 1) : QPointF(0, 0);
    // wordWidth is a share of the diameter: 0.5 on a disc of 42 gives a box 21 wide and about 18.5
    // high.
    const double textWidth = d * wordWidth;
    const QRectF textBox(centre.x() - textWidth / 2, centre.y() - d * 0.22, textWidth, d * 0.44);
    DrawText(painter, FillingTextPath(word, FontOf(Typeface::Sans, 40, true), textBox.translated(sink)), look.text,
             look.textRim, d > 36 ? 1.2 : 0.9);
    painter.end();
    return {image};
}

// The named looks hold the colours of the normal state; hover and pressed colours are worked out
// from them in ForState and not stored.
const Look kLacquer{QColor(196, 58, 40), QColor(118, 24, 16), QColor(236, 190, 100), QColor(255, 226, 140),
                    QColor(80, 16, 8)};
const Look kAmber{QColor(255, 218, 100), QColor(226, 136, 22), QColor(126, 66, 8), QColor(104, 36, 0),
                  QColor(255, 240, 200)};
const Look kCoinGold{QColor(255, 236, 150), QColor(208, 146, 30), QColor(120, 70, 10), QColor(130, 30, 10),
                     QColor(255, 246, 210)};
const Look kRuby{QColor(246, 96, 80), QColor(160, 20, 24), QColor(255, 214, 110), QColor(255, 244, 200),
                 QColor(110, 10, 10)};
const Look kEmerald{QColor(110, 210, 110), QColor(28, 126, 44), QColor(20, 80, 24), QColor(255, 255, 255),
                    QColor(16, 70, 20)};
const Look kSapphire{QColor(90, 160, 236), QColor(28, 78, 166), QColor(200, 226, 255), QColor(255, 255, 255),
                     QColor(16, 40, 100)};
const Look kSlate{QColor(176, 186, 200), QColor(96, 106, 122), QColor(226, 232, 240), QColor(255, 255, 255),
                  QColor(40, 46, 60)};
const Look kTeal{QColor(90, 214, 200), QColor(18, 124, 120), QColor(210, 255, 246), QColor(255, 255, 255),
                 QColor(10, 70, 66)};
const Look kPurple{QColor(190, 120, 236), QColor(96, 34, 150), QColor(255, 220, 120), QColor(255, 236, 160),
                   QColor(50, 10, 80)};

}  // namespace

// The word's size and the corner radius follow the height: a button 30 high gets type of 15 and
// corners of 6.6. A pair outside 0 to 9 makes at() throw std::out_of_range, and so does a negative
// one, which the cast turns into a huge index.
Drawn DrawActionButton(int pair, ButtonState state, QSize size) {
    static const std::array<QString, 10> kWords{QStringLiteral("发送"), QStringLiteral("聊天"), QStringLiteral("开始"),
                                                QStringLiteral("继续"), QStringLiteral("设置"), QStringLiteral("隐藏"),
                                                QStringLiteral("战绩"), QStringLiteral("历史"), QStringLiteral("规则"),
                                                QStringLiteral("退出")};
    return TextButton(size, ForState(kLacquer, state), state, kWords.at(static_cast<std::size_t>(pair)),
                      size.height() * 0.5, Typeface::Sans, size.height() * 0.22);
}

// The caller passes no state: hover pictures are entries of their own in the table, and only OK
// and Cancel have them. The table's order is therefore what the index means.
Drawn DrawDialogButton(int index, QSize size) {
    struct Choice {
        const char16_t* word;
        Look look;
        ButtonState state;
    };
    static const std::array<Choice, 8> kChoices{{{u"确定", kSapphire, ButtonState::Normal},
                                                 {u"确定", kSapphire, ButtonState::Hover},
                                                 {u"取消", kSlate, ButtonState::Normal},
                                                 {u"取消", kSlate, ButtonState::Hover},
                                                 {u"关闭", kRuby, ButtonState::Normal},
                                                 {u"开启", kEmerald, ButtonState::Normal},
                                                 {u"蓝底", kSapphire, ButtonState::Normal},
                                                 {u"绿底", kEmerald, ButtonState::Normal}}};
    const Choice& choice = kChoices.at(static_cast<std::size_t>(index));
    return TextButton(size, ForState(choice.look, choice.state), choice.state, QString::fromUtf16(choice.word),
                      size.height() * 0.55, Typeface::Sans, size.height() * 0.25);
}

Drawn DrawChoiceButton(int kind, ButtonState state, QSize size) {
    static const std::array<QString, 10> kWords{QStringLiteral("不叫"), QStringLiteral("叫庄"), QStringLiteral("摊牌"),
                                                QStringLiteral("提示"), QStringLiteral("最大"), QStringLiteral("50"),
                                                QStringLiteral("20"),   QStringLiteral("10"),   QStringLiteral("最小"),
                                                QStringLiteral("开牌")};
    // The checked lookup comes before the branches, so a negative kind throws here instead of
    // passing the kind <= 3 test.
    const QString& word = kWords.at(static_cast<std::size_t>(kind));
    if (kind <= 3) {
        return TextButton(size, ForState(kAmber, state), state, word, size.height() * 0.56, Typeface::Sans,
                          size.height() * 0.3);
    }
    if (kind == 9) return RoundButton(size, ForState(kRuby, state), state, word, 0.62);
    // Two digits get a narrower box than two Chinese characters, 20 against 26.4 on a disc of 40,
    // since they would otherwise be drawn too large or too wide beside them.
    const bool number = kind >= 5 && kind <= 7;
    return RoundButton(size, ForState(kCoinGold, state), state, word, number ? 0.5 : 0.66);
}

Drawn DrawBetButton(ButtonState state, QSize size) {
    return TextButton(size, ForState(kEmerald, state), state, QStringLiteral("下注"), size.height() * 0.56,
                      Typeface::Sans, size.height() * 0.3);
}

Drawn DrawRaiseBadge(QSize size) {
    // The look needs no ForState here, as the normal state would return it unchanged.
    return RoundButton(size, kPurple, ButtonState::Normal, QStringLiteral("加注"), 0.64);
}

Drawn DrawCompareButton(bool red, QSize size) {
    return RoundButton(size, red ? kRuby : kTeal, ButtonState::Normal, QStringLiteral("比牌"), 0.64);
}

Drawn DrawPhraseButton(int list, ButtonState state, QSize size) {
    const Look look{QColor(46, 120, 128), QColor(18, 66, 74), QColor(150, 210, 210), QColor(226, 252, 250),
                    QColor(8, 40, 44)};
    // A list other than 0 gets the second label.
    const QString word = list == 0 ? QStringLiteral("常用语1") : QStringLiteral("常用语2");
    QImage image = NewCanvas(size.width(), size.height());
    QPainter painter(&image);
    Prepare(painter);
    // The state changes colours alone on this button; the rim stays 1 wide and the word does not
    // sink.
    const Look shown = ForState(look, state);
    const QRectF box(0.5, 0.5, size.width() - 1, size.height() - 1);
    // A radius of half the height turns both ends into half circles.
    DrawGlossPlate(painter, RoundedBox(box, box.height() / 2), shown.top, shown.bottom, shown.rim, 1);
    // The type size is fixed at 11 here and does not grow with the button.
    DrawText(painter, TextPath(word, FontOf(Typeface::Sans, 11, true), box.adjusted(5, 2, -5, -2), true), shown.text);
    painter.end();
    return {image};
}

Drawn DrawKeypadKey(const QString& label, int style, ButtonState state, QSize size) {
    static const std::array<Look, 3> kStyles{
        Look{QColor(70, 96, 150), QColor(22, 36, 78), QColor(150, 176, 230), QColor(255, 255, 255), QColor(10, 20, 50)},
        Look{QColor(252, 252, 252), QColor(196, 204, 214), QColor(110, 120, 136), QColor(26, 50, 110),
             QColor(255, 255, 255)},
        Look{QColor(255, 226, 120), QColor(200, 132, 24), QColor(110, 64, 10), QColor(90, 34, 0),
             QColor(255, 244, 210)}};
    // Hover can hardly brighten the light style, whose top is already 252 of 255, so there the
    // gilt rim carries most of the change.
    const Look look = ForState(kStyles.at(static_cast<std::size_t>(style)), state);
    return TextButton(size, look, state, label, size.height() * 0.55, Typeface::Sans, 5);
}

}  // namespace picgen
