// The yardstick for Tandrel's start-up: a bare Qt program that shows a borderless 1024 x 768 window painting
// one GIF and then connects to a TCP listener. Usage: bench_bare_window HOST PORT GIF
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

namespace {

class Window : public QWidget {
public:
    Window(QImage picture, QString host, quint16 port)
        : picture_(std::move(picture)), host_(std::move(host)), port_(port) {
        setWindowFlags(Qt::FramelessWindowHint);
        resize(1024, 768);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, picture_);
        if (!connecting_) {
            connecting_ = true;
            QTimer::singleShot(0, this, [this] { socket_.connectToHost(host_, port_); });
        }
    }

private:
    QImage picture_;
    QString host_;
    quint16 port_;
    QTcpSocket socket_;
    bool connecting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) return 2;
    Window window(QImage(QString::fromLocal8Bit(argv[3]), "GIF"), QString::fromLocal8Bit(argv[1]),
                  static_cast<quint16>(QString::fromLocal8Bit(argv[2]).toUShort()));
    window.show();
    return app.exec();
}
