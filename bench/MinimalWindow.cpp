// The yardstick for start-up: a window of the same size as a step window with
// thirty plain controls, nothing computed and nothing drawn beyond them.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("基准窗口"));
    window.setFixedSize(794, 548);
    for (int i = 0; i < 10; ++i) {
        const int y = 20 + i * 30;
        (new QLabel(QStringLiteral("参数%1").arg(i), &window))->move(20, y);
        (new QLineEdit(&window))->setGeometry(120, y, 80, 21);
        if (i % 2 == 0) {
            (new QComboBox(&window))->setGeometry(240, y, 120, 20);
        } else {
            (new QPushButton(QStringLiteral("按钮%1").arg(i), &window))->setGeometry(240, y, 80, 30);
        }
    }
    window.show();
    return app.exec();
}
