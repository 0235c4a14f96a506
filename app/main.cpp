#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstring>
#include <exception>

#include "core/windows/Forms.h"
#include "core/windows/TForm1.h"
#include "platform/windows/WidgetSeams.h"
#include "ui/LoginHashCommand.h"

int main(int argc, char* argv[]) {
    // Makes a credential value to store; opens no window.
    if (argc >= 2 && std::strcmp(argv[1], "--login-hash") == 0) return ui::RunLoginHash(stdin, stdout, stderr);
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
