// The yardstick for Tandrel's start-up: a bare Qt program that shows a borderless 1024 x 768 window painting
// one GIF and then connects to a TCP listener. Given a TEXT, it also draws that line in the table's font, so that
// the CJK font a Chinese table needs is loaded as well: the fair floor for a seated table's memory.
// Usage: bench_bare_window HOST PORT GIF [TEXT]
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

namespace {

class Window : public QWidget {
public:
    Window(QImage picture, QString text, QString host, quint16 port)
        : picture_(std::move(picture)), text_(std::move(text)), host_(std::move(host)), port_(port) {
        setWindowFlags(Qt::FramelessWindowHint);
        resize(1024, 768);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
        if (!text_.isEmpty()) {
            // The family the table draws its 宋体 texts in.
            QFont font(QStringLiteral("AR PL UMing CN"));
            font.setPixelSize(12);
            painter.setFont(font);
            painter.drawText(16, 24, text_);
        }
        if (!connecting_) {
            connecting_ = true;
            QTimer::singleShot(0, this, [this] { socket_.connectToHost(host_, port_); });
        }
    }

private:
    QImage picture_;
    QString text_;
    QString host_;
    quint16 port_;
    QTcpSocket socket_;
    bool connecting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5) return 2;
    Window window(QImage(QString::fromLocal8Bit(argv[3]), "GIF"), argc == 5 ? QString::fromUtf8(argv[4]) : QString(),
                  QString::fromLocal8Bit(argv[1]), static_cast<quint16>(QString::fromLocal8Bit(argv[2]).toUShort()));
    window.show();
    return app.exec();
}
