/*
 * Declares a platform::Form window with a parent-taking constructor and global Form28 pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm28 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm28(QWidget* parent = nullptr);
};

extern TForm28* Form28;
