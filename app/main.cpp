#include <cstdio>
#include <cstring>

#include "platform/windows/GuardedApplication.h"
#include "ui/LoginHashCommand.h"
#include "windows/Program.h"

int main(int argc, char* argv[]) {
    // Makes a credential value to store; opens no window.
    if (argc >= 2 && std::strcmp(argv[1], "--login-hash") == 0) return ui::RunLoginHash(stdin, stdout, stderr);
    platform::GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Tessaline");
    return RunProgram();
}
