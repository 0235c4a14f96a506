/*
 * Declares a platform::Form window with a parent-taking constructor and global Form9 pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm9 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);
};

extern TForm9* Form9;
