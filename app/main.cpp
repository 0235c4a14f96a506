#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "core/windows/Forms.h"
#include "core/windows/TForm1.h"
#include "platform/windows/WidgetSeams.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessaline");
    try {
        platform::InstallWidgetSeams();
        CreateForms();
        Form1->show();
        QApplication::exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Tessaline", QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, "Tessaline", QString());
    }
    DestroyForms();
    return 0;
}
