#include <QApplication>

#include "core/windows/TForm1.h"
#include "platform/windows/WidgetSeams.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessaline");
    platform::InstallWidgetSeams();
    Form1 = new TForm1;
    Form1->show();
    app.exec();
    return 0;
}
