#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tandelo"));
    QApplication::setApplicationName(QStringLiteral("Tandelo"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tandelo"));
    window.resize(1200, 800);
    window.show();
    return app.exec();
}
