#include "platform/windows/Form.h"

namespace platform {

Form::Form(const QString& name, const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    setModal(false);
}

}  // namespace platform
