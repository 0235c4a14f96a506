#include <QApplication>
#include <cstdio>
#include <cstring>

#include "core/FatalError.h"
#include "platform/windows/WidgetSeams.h"
#include "ui/LoginHashCommand.h"
#include "windows/Forms.h"
#include "windows/main/TForm1.h"

int main(int argc, char* argv[]) {
    // Makes a credential value to store; opens no window.
    if (argc >= 2 && std::strcmp(argv[1], "--login-hash") == 0) return ui::RunLoginHash(stdin, stdout, stderr);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessaline");
    // An exception that escapes the loop is told to the operator and on
    // standard error, and ends the program with a failure status.
    const int status = core::RunGuarded([] {
        platform::InstallWidgetSeams();
        CreateForms();
        Form1->show();
        QApplication::exec();
    });
    DestroyForms();
    return status;
}
