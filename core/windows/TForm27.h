/*
 * Declares a platform::Form window with a parent-taking constructor and global Form27 pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm27 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm27(QWidget* parent = nullptr);
};

extern TForm27* Form27;
